#pragma once
#include <string>
#include <typeindex>
#include <typeinfo>

namespace engine {

/// Readable name of a C++ type, for error messages and logs.
std::string TypeName(const char* mangled);
inline std::string TypeName(const std::type_info& type) { return TypeName(type.name()); }
inline std::string TypeName(std::type_index type) { return TypeName(type.name()); }

}  // namespace engine
