#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The engine's log. Lines go to stderr unless a sink is installed (tests
/// install one to read what was logged).
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);

  /// Replaces the sink; an empty function restores stderr. Returns the old one.
  static Sink SetSink(Sink sink);

 private:
  static void Write(LogLevel level, std::string_view message);
};

}  // namespace engine
