#pragma once
#include <string>

namespace engine {

/// The locale that decides one category (numbers, messages), by POSIX
/// precedence: the first set and non-empty of `lcAll`, the category's own
/// variable and `lang` (null for unset); "" when none is.
std::string CategoryLocale(const char* lcAll, const char* lcCategory, const char* lang);

/// CategoryLocale over this process's `LC_ALL`, the variable named
/// `categoryVariable` (such as "LC_NUMERIC") and `LANG`.
std::string ProcessCategoryLocale(const char* categoryVariable);

}  // namespace engine
