// SPDX-License-Identifier: GPL-3.0-or-later
// Leaks inside system libraries that the tests cannot free, known to every test program,
// so a plain ctest run needs no LSAN_OPTIONS.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:libdbus\nleak:libglib\n";
}
