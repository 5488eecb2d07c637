// SPDX-License-Identifier: GPL-3.0-or-later
// Poppler's command-line tools for the tests of PDF files: text, fonts, images, rasterising.
#pragma once

#include <cstdio>
#include <string>

// Whether a program is on the path.
inline bool HaveProgram(const std::string& name) {
  return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

inline bool HavePoppler() {
  return HaveProgram("pdftotext") && HaveProgram("pdffonts") && HaveProgram("pdfimages") &&
         HaveProgram("pdftoppm") && HaveProgram("pdfinfo");
}

// What the shell command writes to standard output.
inline std::string CommandOutput(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, p)) > 0;)
      out.append(buffer, n);
    pclose(p);
  }
  return out;
}

inline std::string Quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s)
    q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}
