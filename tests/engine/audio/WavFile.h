/*
 * Writes a minimal WAV file in one pass, a 44-byte header and then the raw samples, in the byte
 * order of the host.
 */
#pragma once
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace audiotest {

/// Writes a 16-bit PCM WAV file of the given mono samples (−32768 to 32767).
inline void WriteWav(const std::string& path, int rate, const std::vector<std::int16_t>& samples) {
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 3 samples give 36 + 6 = 42 in a 50-byte file.
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(static_cast<std::uint32_t>(rate));
  u32(static_cast<std::uint32_t>(rate) * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  out.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

}  // namespace audiotest
