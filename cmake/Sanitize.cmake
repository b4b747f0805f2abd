# KORVANE_SANITIZE builds everything with AddressSanitizer (LeakSanitizer comes with it on Linux) and
# UndefinedBehaviorSanitizer, for ./check --sanitize, which keeps that tree in build/sanitize.
# Every report stops the program: undefined behaviour is never only printed and carried on past.
option(KORVANE_SANITIZE "Build with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer" OFF)
if(KORVANE_SANITIZE)
  # The frame pointers keep the reports' stacks whole (the leak checker's fast unwinder walks them).
  set(korvane_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
  add_compile_options(${korvane_sanitizers} -fno-omit-frame-pointer)
  add_link_options(${korvane_sanitizers})
endif()
