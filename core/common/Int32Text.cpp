#include "core/common/Int32Text.h"

#include <string>

#include "engine/Exceptions.h"

namespace Quenvar::SDK {

namespace {

enum class ParseResult { Ok, Format, Overflow };

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

ParseResult ParseInt32(std::string_view text, std::int32_t& value) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsSpace(text[begin])) ++begin;
  while (end > begin && IsSpace(text[end - 1])) --end;
  bool negative = false;
  if (begin < end && (text[begin] == '+' || text[begin] == '-')) negative = text[begin++] == '-';
  if (begin == end) return ParseResult::Format;
  // Accumulated as a magnitude in 64 bits, so the check below never overflows.
  std::int64_t magnitude = 0;
  bool overflow = false;
  for (std::size_t i = begin; i < end; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return ParseResult::Format;
    if (!overflow) {
      magnitude = magnitude * 10 + (c - '0');
      if (magnitude > 2147483648LL) overflow = true;
    }
  }
  if (overflow || (!negative && magnitude > 2147483647LL)) return ParseResult::Overflow;
  value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
  return ParseResult::Ok;
}

}  // namespace

bool Int32Text::TryParse(std::string_view text, std::int32_t& value) {
  std::int32_t parsed = 0;
  if (ParseInt32(text, parsed) != ParseResult::Ok) return false;
  value = parsed;
  return true;
}

std::int32_t Int32Text::Parse(std::string_view text) {
  std::int32_t value = 0;
  switch (ParseInt32(text, value)) {
    case ParseResult::Ok:
      return value;
    case ParseResult::Overflow:
      throw engine::OverflowException("\"" + std::string(text) + "\" is outside the 32-bit integer range");
    case ParseResult::Format:
      break;
  }
  throw engine::SystemException("\"" + std::string(text) + "\" is not an integer");
}

}  // namespace Quenvar::SDK
