#pragma once
#include <string>

#include "engine/Exceptions.h"

namespace engine {

/// A data file that cannot be used: names the file, the JSON pointer of the
/// offending value and the reason. Text: "<file>: <pointer>: <reason>".
class AssetLoadException : public SystemException {
 public:
  AssetLoadException(std::string file, std::string pointer, std::string reason)
      : SystemException(file + ": " + (pointer.empty() ? std::string("/") : pointer) + ": " + reason),
        file_(std::move(file)), pointer_(std::move(pointer)), reason_(std::move(reason)) {}
  const std::string& file() const { return file_; }
  const std::string& pointer() const { return pointer_; }
  const std::string& reason() const { return reason_; }

 private:
  std::string file_, pointer_, reason_;
};

}  // namespace engine
