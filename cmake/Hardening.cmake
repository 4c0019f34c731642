# The flags Debian's dpkg-buildflags gives with hardening=+all, for every build
# the package can be made from.  Sanitized and fuzzing builds keep their own
# instrumentation instead, and fortification needs the optimizer, so a Debug
# build goes without it.
if(NOT RXLINE_SANITIZE AND NOT RXLINE_FUZZ)
  add_compile_options(-fstack-protector-strong -fstack-clash-protection -fcf-protection
                      -Wformat -Werror=format-security)
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
