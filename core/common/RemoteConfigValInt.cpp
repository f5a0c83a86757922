/*
 * Updates an integer setting from text.
 */
#include "core/common/RemoteConfigValInt.h"

#include "core/common/Int32Text.h"

namespace Quenvar::Sdk {

void RemoteConfigValInt::Update(const std::string& val) {
  std::int32_t parsed = 0;
  // Parsing into a local keeps failed text from touching _value.
  if (::Quenvar::SDK::Int32Text::TryParse(val, parsed)) _value = parsed;
}

}  // namespace Quenvar::Sdk
