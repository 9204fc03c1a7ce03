# The protections Debian builds its packages with (dpkg-buildflags with hardening=+all),
# for builds outside a package: VORNIX_HARDENING, on in the release preset. A package
# build leaves it off and gets the same flags from dpkg-buildflags.
option(VORNIX_HARDENING
  "Fortify, stack protector, stack clash and control-flow protection, full RELRO" OFF)

# With CMAKE_POSITION_INDEPENDENT_CODE on, executables are linked as PIE once CMake has
# checked that the linker can (policy CMP0083).
if(CMAKE_POSITION_INDEPENDENT_CODE)
  include(CheckPIESupported)
  check_pie_supported(OUTPUT_VARIABLE pie_output LANGUAGES CXX)
  if(NOT CMAKE_CXX_LINK_PIE_SUPPORTED)
    message(FATAL_ERROR "The linker cannot make position-independent executables: ${pie_output}")
  endif()
endif()

if(VORNIX_HARDENING)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    message(FATAL_ERROR "VORNIX_HARDENING needs GCC or clang")
  endif()
  include(CheckCXXCompilerFlag)
  # _FORTIFY_SOURCE works only where the code is optimised; flags given from outside
  # (CXXFLAGS) may define it already.
  if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
    add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  endif()
  add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
  # Stack clash protection and CET exist on some targets only (x86 for -fcf-protection).
  foreach(flag -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "vornix_has${flag}" has_flag)
    check_cxx_compiler_flag(${flag} ${has_flag})
    if(${has_flag})
      add_compile_options(${flag})
    endif()
  endforeach()
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
