#pragma once
#include <string>

#include "engine/assets/EventList.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/scene/Component.h"

namespace engine::ui {
class Text;
}

namespace Quenvar::SDK {

/// Reveals its text a few characters per second (engine clock).
class TextTapping : public engine::Component {
 public:
  using RequiredComponents = engine::Requires<engine::ui::Text>;
  float speed = 1;  ///< characters per second
  engine::EventList evOnStart;
  engine::EventList evShowFull;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "speed", speed);
    engine::Field(v, "evOnStart", evOnStart);
    engine::Field(v, "evShowFull", evShowFull);
  }
  void Construct();
  void Update() override;

  const std::string& text() const;
  /// Shows nothing of the new text, then reveals it; runs evOnStart.
  void text(const std::string& value);
  bool isTapping() const { return _isTapping; }

 private:
  engine::ui::Text* _tmpText = nullptr;
  float _characterCount = 0;
  bool _isTapping = false;
  int _targetCharacterCount = 0;
};

}  // namespace Quenvar::SDK
