# The secret that usr.bin is encrypted with. A build with another cannot read earlier builds' files.

set(MARKSFIELD_SHARED_SECRET "QHVZKWRNTD" CACHE STRING "Ten upper-case letters")
string(LENGTH "${MARKSFIELD_SHARED_SECRET}" secret_length)
if(NOT MARKSFIELD_SHARED_SECRET MATCHES "^[A-Z]+$" OR NOT secret_length EQUAL 10)
  message(FATAL_ERROR "MARKSFIELD_SHARED_SECRET must be ten upper-case letters")
endif()

# A header, and not a compiler option, keeps it out of the build's log.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/shared_secret.h CONTENT [[
#pragma once
inline constexpr char SharedSecret[] = "@MARKSFIELD_SHARED_SECRET@";
]] @ONLY)
