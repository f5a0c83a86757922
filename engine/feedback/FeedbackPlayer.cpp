#include "engine/feedback/FeedbackPlayer.h"

namespace engine {

void FeedbackPlayer::PlayFeedbacks() {
  initialized_ = true;
  ++playCount_;
  Invoke(feedbacks);
}

}  // namespace engine
