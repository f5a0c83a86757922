#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/storage/IDocumentDB.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "kit/ui/UIButton.h"


namespace Quenvar::Sdk::GDPR {

class IGDPRDialog {
 public:
  virtual ~IGDPRDialog() = default;
  /// Runs `action` once the player has accepted ad consent.
  virtual void AskForAdConsent(std::function<void()> action) = 0;
};

/// Holds ad-related actions back until the player accepts; the acceptance
/// is remembered in the preference store under "gdrp_ok".
class GDPRDialog : public engine::Component, public IGDPRDialog {
 public:
  static constexpr const char* KEY = "gdrp_ok";
  engine::Handle<engine::ui::Button> acceptButton;

  void Visit(engine::FieldVisitor& v) override { engine::Field(v, "acceptButton", acceptButton); }
  /// The store is received and not used: the flag lives in the preferences.
  void Construct(::Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB& documentDB);
  void AskForAdConsent(std::function<void()> action) override;

 private:
  void OnAccept();

  std::vector<std::function<void()>> _listOfAction;
  int _daoAccept = 0;
};

/// A button that opens `url`.
class GDRPOpenLink : public ::Quenvar::SDK::UIButton {
 public:
  std::string url;
  void Visit(engine::FieldVisitor& v) override {
    UIButton::Visit(v);
    engine::Field(v, "url", url);
  }

 protected:
  void OnClick() override;
};

}  // namespace Quenvar::Sdk::GDPR
