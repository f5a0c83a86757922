#pragma once
#include <string>

#include "engine/Exceptions.h"

namespace engine {

/// `text` with each control character but line feeds and tabs (a NUL
/// included) written as \xNN, so a message shows the whole of a path taken
/// from data: printed as C text, a NUL would end it.
inline std::string PrintablePath(const std::string& text) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if ((u < 0x20 && c != '\n' && c != '\t') || u == 0x7f) {
      out += "\\x";
      out += kHex[u >> 4];
      out += kHex[u & 15];
    } else {
      out += c;
    }
  }
  return out;
}

/// A data file that cannot be used: names the file, the JSON pointer of the
/// offending value and the reason. Text: "<file>: <pointer>: <reason>".
class AssetLoadException : public SystemException {
 public:
  AssetLoadException(std::string file, std::string pointer, std::string reason)
      : SystemException(
            PrintablePath(file + ": " + (pointer.empty() ? std::string("/") : pointer) + ": " + reason)),
        file_(std::move(file)),
        pointer_(std::move(pointer)),
        reason_(std::move(reason)) {}
  const std::string& file() const { return file_; }
  const std::string& pointer() const { return pointer_; }
  const std::string& reason() const { return reason_; }

 private:
  std::string file_, pointer_, reason_;
};

}  // namespace engine
