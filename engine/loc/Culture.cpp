/*
 * Keeps one process-wide culture, built on first use from the numeric locale name in the
 * environment and dropped by a reset. A locale name becomes a separator through the C library's
 * data for that locale. Wherever that data is absent or its separator could not be used as UTF-8
 * text, the default point stays.
 */
#include "engine/loc/Culture.h"

#include <langinfo.h>
#include <locale.h>

#include <cstring>
#include <optional>

#include "engine/loc/CategoryLocale.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
std::optional<Culture>& Instance() {
  static std::optional<Culture> instance;
  return instance;
}
}  // namespace

const Culture& Culture::Current() {
  auto& inst = Instance();
  if (!inst) {
    inst = OfLocale(ProcessCategoryLocale("LC_NUMERIC"));
    if (!inst->known())
      Log::Warning("the locale \"" + inst->locale() + "\" is not installed; numbers show a decimal point");
  }
  return *inst;
}

// References handed out by `Current` dangle after this call.
void Culture::Reset() { Instance().reset(); }

std::string Culture::NumericLocale(const char* lcAll, const char* lcNumeric, const char* lang) {
  return CategoryLocale(lcAll, lcNumeric, lang);
}

Culture Culture::OfLocale(const std::string& locale) {
  Culture culture;
  culture.locale_ = locale;
  const std::string name = locale.substr(0, locale.find_first_of(".@"));
  if (name.empty() || name == "C" || name == "POSIX") return culture;
  // Only the numeric category is asked for; the process's own locale stays "C".
  locale_t data = newlocale(LC_NUMERIC_MASK, locale.c_str(), static_cast<locale_t>(nullptr));
  if (!data) {
    culture.known_ = false;
    return culture;
  }
  // Both strings belong to `data`, so the separator has to be copied before `freelocale`.
  const char* separator = nl_langinfo_l(RADIXCHAR, data);
  const char* codeset = nl_langinfo_l(CODESET, data);
  // The cast matters where char is signed: a byte such as 0xC2 would be negative and pass as below
  // 0x80.
  const bool ascii =
      separator && separator[0] != 0 && static_cast<unsigned char>(separator[0]) < 0x80 && separator[1] == 0;
  // A separator beyond ASCII is text only in a UTF-8 locale; the game draws UTF-8.
  const bool utf8 = codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
  if (separator && separator[0] != 0 && (ascii || utf8)) culture.decimalSeparator_ = separator;
  freelocale(data);
  return culture;
}

}  // namespace engine
