#include "services/consent/RateDialog.h"

namespace Quenvar::Sdk::Tools {

// Injection comes before the first enable of a scene object.
void OpenRateDialogOnActivate::OnEnable() {
  if (_RateDialog) _RateDialog->Display();
}

}  // namespace Quenvar::Sdk::Tools
