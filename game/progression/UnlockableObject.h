#pragma once
#include <cstdint>

#include "core/economy/IWallet.h"
#include "core/signal/ISignal.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/progression/UnlockableSpriteInfo.h"

namespace engine {
class GameObject;
}

namespace Quenvar::Game {

/// A piece of a world bought with wall material during the level: its price
/// tag shows once the level's kill count reaches `visibleAfterAntKillCount`,
/// and a purchase spends `price` of `Ham`, hides the tag and shows `content`.
/// Nothing is stored: the object lives and dies with its world.
class UnlockableObject : public engine::Component {
 public:
  /// The kill count of the running level at which the tag shows.
  std::int32_t visibleAfterAntKillCount = 0;
  /// The price in wall material.
  std::int32_t price = 0;
  /// The price tag; its object is hidden until the threshold.
  engine::Handle<UnlockableSpriteInfo> spriteInfo;
  /// What a purchase reveals; hidden until then.
  engine::Handle<engine::GameObject> content;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "visibleAfterAntKillCount", visibleAfterAntKillCount, 0, 1000000);
    engine::Field(v, "price", price, 0, 1000000000);
    engine::Field(v, "spriteInfo", spriteInfo);
    engine::Field(v, "content", content);
  }
  /// Hides the tag and the content, writes the price on the tag and watches
  /// the kill count (`Current` of progressions with a `Total` above 0) until
  /// the threshold or the object's destruction. The channel's current value
  /// is checked at once, so a count already at the threshold shows the tag
  /// here and leaves no watch. Throws NullReferenceException without a tag
  /// or a content.
  void Construct(::Quenvar::SDK::ISignal& signal, ::Quenvar::SDK::IWallet& wallet);
  /// At or above the threshold: shows the tag and ends the watch.
  void RxKillUpdate(std::int32_t killCount);
  /// Buys when the `Ham` balance covers the price: spends it, hides the tag
  /// and shows the content; otherwise nothing. Meant to be reached only
  /// while the tag shows (a tap on it): it checks neither the tag nor an
  /// earlier purchase.
  void TryToBuy();
  /// Hides the content.
  void Prepare();
  /// Shows the content.
  void Open();

  /// True while the kill count is watched.
  bool IsWatching() const { return !_dispoKillCheck.IsDisposed(); }

 private:
  engine::rx::Disposable _dispoKillCheck;
  ::Quenvar::SDK::IWallet* _wallet = nullptr;
  bool _watchEnded = false;  // set when the threshold is met inside the subscribing call
};

}  // namespace Quenvar::Game
