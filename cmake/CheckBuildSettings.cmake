# Checks the build settings that configure_file pastes into the generated
# BuildSettings.h, so that a bad value stops the configure with a message
# instead of becoming code. Included by the top-level CMakeLists.txt; also
# runs as a script (cmake -DANTWALL_DEBUG_DEVICE_IDS=... -P this file), which
# is how the tests try values.

function(antwall_check_integer name)
  if(NOT "${${name}}" MATCHES "^-?[0-9]+$")
    message(FATAL_ERROR "${name} must be a decimal 64-bit integer, not \"${${name}}\"")
  endif()
endfunction()

# Device identifiers: hex digits, optionally in groups joined by '-' (a GUID),
# separated by ';'; spaces around an entry and empty entries are allowed.
function(antwall_check_device_ids value)
  if(NOT "${value}" MATCHES "^[0-9A-Fa-f; -]*$")
    message(FATAL_ERROR "ANTWALL_DEBUG_DEVICE_IDS may hold only hex digits, '-' inside an identifier, "
                        "and ';' between identifiers, not \"${value}\"")
  endif()
  foreach(id IN LISTS value)
    string(STRIP "${id}" id)
    if(NOT id STREQUAL "" AND NOT id MATCHES "^[0-9A-Fa-f]+(-[0-9A-Fa-f]+)*$")
      message(FATAL_ERROR "ANTWALL_DEBUG_DEVICE_IDS: \"${id}\" is not a device identifier "
                          "(hex digits, optionally in groups joined by '-')")
    endif()
  endforeach()
endfunction()

function(antwall_check_build_settings)
  antwall_check_integer(ANTWALL_DOCUMENT_HASH_KEY)
  antwall_check_integer(ANTWALL_SELFTEST_HASH_KEY)
  antwall_check_device_ids("${ANTWALL_DEBUG_DEVICE_IDS}")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT DEFINED ANTWALL_DOCUMENT_HASH_KEY)
    set(ANTWALL_DOCUMENT_HASH_KEY 0)
  endif()
  if(NOT DEFINED ANTWALL_SELFTEST_HASH_KEY)
    set(ANTWALL_SELFTEST_HASH_KEY 0)
  endif()
  antwall_check_build_settings()
endif()
