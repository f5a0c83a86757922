#include "game/hud/HudRenderers.h"

#include "engine/scene/AddTo.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/hud/LocalizationTerms.h"

namespace Quenvar::Game {

using ::Quenvar::IDS::UIPanelName;

void UIBottomBarItemRenderer::Visit(engine::FieldVisitor& v) {
  UIButton::Visit(v);
  engine::Field(v, "startLocked", startLocked);
  engine::Field(v, "panelName", panelName);
  engine::Field(v, "target", target);
  engine::Field(v, "icon", icon);
  engine::Field(v, "targetRect", targetRect);
  engine::Field(v, "selecte", selecte);
  engine::Field(v, "normal", normal);
  engine::Field(v, "lockSprite", lockSprite);
  engine::Field(v, "iconSprite", iconSprite);
  engine::Field(v, "disableOnActive", disableOnActive);
  engine::Field(v, "selectedHeight", selectedHeight);
  engine::Field(v, "noramlHeight", noramlHeight);
}

void UIBottomBarItemRenderer::Construct(::Quenvar::SDK::ISignal& signal) {
  _isLocked = startLocked;
  _uiPanelNameDispatcher = &signal.GetDispatcher<UIPanelName>();
  engine::AddTo(signal.GetObservable<UIPanelName>().Subscribe([this](UIPanelName p) { RxHighlight(p); }), *this);
}

void UIBottomBarItemRenderer::OnEnable() { SyncUnlock(); }

void UIBottomBarItemRenderer::OnClick() {
  if (_uiPanelNameDispatcher) _uiPanelNameDispatcher->Value(panelName);
}

void UIBottomBarItemRenderer::RxHighlight(UIPanelName p) {
  if (_isLocked) return;
  bool selected = p == panelName;
  target->sprite = selected ? selecte : normal;
  targetRect->sizeDelta.y = selected ? selectedHeight : noramlHeight;
  if (auto* go = disableOnActive.get()) go->SetActive(!selected);
}

void UIBottomBarItemRenderer::SyncUnlock() {
  icon->sprite = _isLocked ? lockSprite : iconSprite;
  icon->SetNativeSize();
}

void UIBottomBarItemRenderer::SetUnlock(bool unlock) {
  _isLocked = !unlock;
  SyncUnlock();
}

void UIBottomUnlockWhenGameStatus::Visit(engine::FieldVisitor& v) {
  engine::Field(v, "itemBar", itemBar);
  engine::Field(v, "gameStatus", gameStatus);
  engine::Field(v, "daoKey", daoKey);
}

void UIBottomUnlockWhenGameStatus::Construct(::Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB& documentDB,
                                             ::Quenvar::SDK::ISignal& signal) {
  _daoUnlock = std::make_unique<::Quenvar::SDK::Dao<bool>>(documentDB, daoKey, false);
  itemBar->SetUnlock(_daoUnlock->Value());
  engine::AddTo(signal.GetObservable<GameStatus>()
                    .Where([this](GameStatus s) { return s == gameStatus; })
                    .Subscribe([this](GameStatus) {
                      _daoUnlock->Value(true);
                      itemBar->SetUnlock(true);
                    }),
                *this);
}

void UICurrentAndNextLevelRenderer::Visit(engine::FieldVisitor& v) {
  engine::Field(v, "current", current);
  engine::Field(v, "next", next);
}

void UICurrentAndNextLevelRenderer::Construct(::Quenvar::SDK::ISignal& signal) {
  engine::AddTo(signal.GetObservable<::Quenvar::SDK::Level>().Subscribe(
                    [this](const ::Quenvar::SDK::Level& l) { RxSync(l); }),
                *this);
}

void UICurrentAndNextLevelRenderer::RxSync(const ::Quenvar::SDK::Level& level) {
  Set(level.Number, *current);
  Set(static_cast<std::int64_t>(level.Number) + 1, *next);
}

void UICurrentAndNextLevelRenderer::Set(std::int64_t number, engine::ui::Text& text) {
  text.text = LocalizationTerms::Level() + " " + std::to_string(number);
}

}  // namespace Quenvar::Game
