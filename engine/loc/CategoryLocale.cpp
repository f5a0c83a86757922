/*
 * Picks the locale name for one category by taking the first non-empty candidate in order, with
 * the process environment supplying the candidates.
 */
#include "engine/loc/CategoryLocale.h"

#include <cstdlib>

namespace engine {

std::string CategoryLocale(const char* lcAll, const char* lcCategory, const char* lang) {
  for (const char* v : {lcAll, lcCategory, lang})
    if (v && *v) return v;
  return {};
}

std::string ProcessCategoryLocale(const char* categoryVariable) {
  return CategoryLocale(std::getenv("LC_ALL"), std::getenv(categoryVariable), std::getenv("LANG"));
}

}  // namespace engine
