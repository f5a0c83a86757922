#pragma once
#include <cstdint>

#include "engine/assets/EventList.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays a configured sequence of effects: the editor-wired calls of
/// `feedbacks`, in order, at each `PlayFeedbacks`.
class FeedbackPlayer : public Component {
 public:
  EventList feedbacks;

  void Visit(FieldVisitor& v) override { Field(v, "feedbacks", feedbacks); }

  /// Readies the player; owners call it once before the first play.
  void Initialization() { initialized_ = true; }
  /// Runs every call of `feedbacks` (see `Invoke`); the first play
  /// initialises a player that was not.
  void PlayFeedbacks();

  bool isInitialized() const { return initialized_; }
  /// Plays since creation.
  std::int32_t playCount() const { return playCount_; }

 private:
  bool initialized_ = false;
  std::int32_t playCount_ = 0;
};

}  // namespace engine
