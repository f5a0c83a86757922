#pragma once
#include <string>
#include <string_view>

namespace Quenvar::SDK {

/// This device's identifier for the debug allow list: 32 lower-case
/// hexadecimal digits, the same on every run of the game on this machine,
/// or empty when the machine has no identifier to read. The raw machine
/// identifier is never handed out (it is confidential to the system): this
/// is an identifier derived from it for this game alone.
std::string DeviceUniqueIdentifier();

/// The game's identifier derived from a machine identifier: the first 128
/// bits of HMAC-SHA-256 keyed by the machine identifier over the game's own
/// name, in lower-case hexadecimal. Empty for an empty machine identifier.
std::string AppSpecificDeviceId(std::string_view machineId);

/// HMAC-SHA-256 of `message` under `key`, as 64 lower-case hexadecimal digits.
std::string HmacSha256Hex(std::string_view key, std::string_view message);

}  // namespace Quenvar::SDK
