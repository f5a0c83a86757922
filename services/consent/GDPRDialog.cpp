#include "services/consent/GDPRDialog.h"

#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/AddTo.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace Quenvar::Sdk::GDPR {

void GDPRDialog::Construct(::Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB&) {
  _daoAccept = engine::PlayerPrefs::GetInt(KEY, 0);
  _listOfAction.clear();
  engine::AddTo(acceptButton->onClick().Subscribe([this](engine::rx::Unit) { OnAccept(); }), *this);
  gameObject().SetActive(false);
}

void GDPRDialog::AskForAdConsent(std::function<void()> action) {
  if (_daoAccept == 1) {
    if (action) action();
    return;
  }
  gameObject().SetActive(true);
  _listOfAction.push_back(std::move(action));
}

void GDPRDialog::OnAccept() {
  _daoAccept = 1;
  engine::PlayerPrefs::SetInt(KEY, 1);
  // Taken out first: an action may ask for consent again.
  auto pending = std::move(_listOfAction);
  _listOfAction.clear();
  for (auto& a : pending)
    if (a) a();
  gameObject().SetActive(false);
}

void GDRPOpenLink::OnClick() { engine::Application::OpenURL(url); }

}  // namespace Quenvar::Sdk::GDPR
