#pragma once
#include <memory>

#include "core/storage/IDocumentDB.h"
#include "engine/scene/Component.h"

namespace Quenvar::Sdk::Tools {

class IRateDialog {
 public:
  virtual ~IRateDialog() = default;
  virtual void Display() = 0;
};

/// Shows the rate dialog each time its object becomes active.
class OpenRateDialogOnActivate : public engine::Component {
 public:
  void Construct(IRateDialog& rateDialog) { _RateDialog = &rateDialog; }
  void OnEnable() override;

 private:
  IRateDialog* _RateDialog = nullptr;
};

}  // namespace Quenvar::Sdk::Tools

namespace Quenvar::Vendor {

/// Passes `Display` to the platform's rate dialog; does nothing while there
/// is none (this program supplies none).
class RateDialog : public ::Quenvar::Sdk::Tools::IRateDialog {
 public:
  explicit RateDialog(::Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB&) {}
  void Display() override {
    if (_rateDialog) _rateDialog->Display();
  }
  void SetPlatform(std::shared_ptr<::Quenvar::Sdk::Tools::IRateDialog> platform) { _rateDialog = std::move(platform); }

 private:
  std::shared_ptr<::Quenvar::Sdk::Tools::IRateDialog> _rateDialog;
};

}  // namespace Quenvar::Vendor
