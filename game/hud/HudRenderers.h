#pragma once
#include <memory>
#include <string>

#include "core/common/Level.h"
#include "core/signal/ISignal.h"
#include "core/storage/Dao.h"
#include "core/storage/IDocumentDB.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/GameStatus.h"
#include "kit/ui/UIButton.h"
#include "kit/ui/UIPanelName.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace Quenvar::Game {

/// One tab of the bottom bar: shows its panel when clicked (locked or not)
/// and, while unlocked, highlights itself when its panel shows.
class UIBottomBarItemRenderer : public ::Quenvar::SDK::UIButton {
 public:
  bool startLocked = false;
  ::Quenvar::IDS::UIPanelName panelName{};
  engine::Handle<engine::ui::Image> target;
  engine::Handle<engine::ui::Image> icon;
  engine::Handle<engine::RectTransform> targetRect;
  engine::AssetRef<engine::Sprite> selecte;
  engine::AssetRef<engine::Sprite> normal;
  engine::AssetRef<engine::Sprite> lockSprite;
  engine::AssetRef<engine::Sprite> iconSprite;
  engine::Handle<engine::GameObject> disableOnActive;
  float selectedHeight = 0;
  float noramlHeight = 0;

  void Visit(engine::FieldVisitor& v) override;
  void Construct(::Quenvar::SDK::ISignal& signal);
  void OnEnable() override;
  void SyncUnlock();
  void RxHighlight(::Quenvar::IDS::UIPanelName panel);
  void SetUnlock(bool unlock);
  bool isLocked() const { return _isLocked; }

 protected:
  void OnClick() override;

 private:
  ::Quenvar::SDK::ISignalDispatcher<::Quenvar::IDS::UIPanelName>* _uiPanelNameDispatcher = nullptr;
  bool _isLocked = false;
};

/// Unlocks a tab for good once the game reaches a status, remembering it in
/// the store.
class UIBottomUnlockWhenGameStatus : public engine::Component {
 public:
  engine::Handle<UIBottomBarItemRenderer> itemBar;
  GameStatus gameStatus = GameStatus::Waiting;
  std::string daoKey;

  void Visit(engine::FieldVisitor& v) override;
  void Construct(::Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB& documentDB, ::Quenvar::SDK::ISignal& signal);

 private:
  std::unique_ptr<::Quenvar::SDK::Dao<bool>> _daoUnlock;
};

/// Shows the current and the next level number after the "Level" term.
class UICurrentAndNextLevelRenderer : public engine::Component {
 public:
  engine::Handle<engine::ui::Text> current;
  engine::Handle<engine::ui::Text> next;

  void Visit(engine::FieldVisitor& v) override;
  void Construct(::Quenvar::SDK::ISignal& signal);
  void RxSync(const ::Quenvar::SDK::Level& level);
  static void Set(std::int64_t number, engine::ui::Text& text);
};

}  // namespace Quenvar::Game
