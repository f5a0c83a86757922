# Tries device-identifier allow lists against the configure-time check
# (CHECK_SCRIPT), then one bad entry against a real configure of the project
# (SOURCE_DIR, in WORK_DIR). Run with cmake -P.

set(failures 0)

# Each case: the expected outcome, then the value (may hold ';').
function(try_ids expect value)
  execute_process(COMMAND "${CMAKE_COMMAND}" "-DANTWALL_DEBUG_DEVICE_IDS=${value}" -P "${CHECK_SCRIPT}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(rc EQUAL 0)
    set(got accept)
  else()
    set(got refuse)
  endif()
  if(NOT got STREQUAL expect)
    message(SEND_ERROR "allow list \"${value}\": expected ${expect}, got ${got}: ${out}")
  elseif(got STREQUAL refuse AND NOT out MATCHES "ANTWALL_DEBUG_DEVICE_IDS")
    message(SEND_ERROR "allow list \"${value}\": the message does not name the setting: ${out}")
  endif()
endfunction()

try_ids(accept "")
try_ids(accept "0f3a9c2e7b1d4e5fa6b7c8d9e0f1a2b3")
try_ids(accept "0f3a9c2e7b1d4e5fa6b7c8d9e0f1a2b3;0F3A9C2E-7B1D-4E5F-A6B7-C8D9E0F1A2B3")
try_ids(accept " 0f3a ; ;0f3b ")
try_ids(refuse "\"; int injected = 1; //")
try_ids(refuse "0f3a\\")
try_ids(refuse "0f3a\n")
try_ids(refuse "0f3a;0f3g")
try_ids(refuse "0f3a 0f3b")
try_ids(refuse "-0f3a")
try_ids(refuse "0f3a-")
try_ids(refuse "0f3a--0f3b")
try_ids(refuse "0f3a[;]0f3b")

# The real configure stops at the bad entry, before anything is generated.
file(REMOVE_RECURSE "${WORK_DIR}")
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${WORK_DIR}" "-DANTWALL_DEBUG_DEVICE_IDS=0f3a\"x"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(rc EQUAL 0 OR NOT out MATCHES "ANTWALL_DEBUG_DEVICE_IDS")
  message(SEND_ERROR "configuring with a bad allow list: status ${rc}: ${out}")
endif()
if(EXISTS "${WORK_DIR}/generated/BuildSettings.h")
  message(SEND_ERROR "configuring with a bad allow list generated BuildSettings.h")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
