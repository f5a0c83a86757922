#include "kit/ui/TextTapping.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

namespace Quenvar::SDK {

namespace {
/// Characters of a text, tags included, counted in code points.
int CodePoints(const std::string& s) {
  int n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}
}  // namespace

void TextTapping::Construct() { _tmpText = &GetRequiredComponent<engine::ui::Text>(); }

const std::string& TextTapping::text() const { return _tmpText->text; }

void TextTapping::text(const std::string& value) {
  _tmpText->text = value;
  _tmpText->maxVisibleCharacters = 0;
  _characterCount = 0;
  _targetCharacterCount = CodePoints(value);  // markup counts toward the target
  _isTapping = true;
  engine::Invoke(evOnStart);
}

void TextTapping::Update() {
  if (!_isTapping) return;
  _characterCount += engine::Time::deltaTime() * speed;
  _tmpText->maxVisibleCharacters = static_cast<int>(_characterCount);
  if (static_cast<int>(_characterCount) >= _targetCharacterCount) {
    _isTapping = false;
    engine::Invoke(evShowFull);
  }
}

}  // namespace Quenvar::SDK
