// SPDX-License-Identifier: GPL-3.0-or-later
// Line-level checks of a DXF text before dxflib reads it.
#include "cad/DxfText.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

namespace {

constexpr int DxfErrorCode = 1000; // not an errno: the file was read, its contents are bad

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

bool ParseLong(std::string_view s, long& value) {
  if (s.empty() || s.size() > 20) return false;
  const std::string text(s);
  char* end = nullptr;
  errno = 0;
  value = std::strtol(text.c_str(), &end, 10);
  return errno == 0 && end != text.c_str();
}

bool IsGroupCode(std::string_view s, long& code) {
  if (s.empty() || s.size() > 6) return false;
  for (size_t i = 0; i < s.size(); ++i)
    if (!(s[i] >= '0' && s[i] <= '9') && !(i == 0 && s[i] == '-' && s.size() > 1)) return false;
  return ParseLong(s, code);
}

std::string Line(size_t index) {
  return "строка " + std::to_string(index + 1);
}

// Splits on "\n", "\r\n" and a lone "\r".
std::vector<std::string_view> SplitLines(std::string_view data) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t i = 0; i < data.size(); ++i) {
    if (data[i] != '\n' && data[i] != '\r') continue;
    lines.push_back(data.substr(start, i - start));
    if (data[i] == '\r' && i + 1 < data.size() && data[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < data.size()) lines.push_back(data.substr(start));
  return lines;
}

} // namespace

EInOutError DxfError(const std::string& reason) {
  return EInOutError(reason, DxfErrorCode);
}

std::string PrepareDxfText(std::string_view data) {
  if (data.size() > DxfMaxFileSize)
    throw DxfError("файл больше " + std::to_string(DxfMaxFileSize >> 20) + " МБ");
  if (data.substr(0, 3) == "\xEF\xBB\xBF") data.remove_prefix(3);
  if (data.substr(0, 18) == "AutoCAD Binary DXF")
    throw DxfError("двоичный DXF не поддерживается, нужен текстовый (ASCII) DXF");
  if (data.size() >= 6 && data.substr(0, 4) == "AC10" && data[4] >= '0' && data[4] <= '9' &&
      data[5] >= '0' && data[5] <= '9')
    throw DxfError("это чертеж DWG, а не DXF; сохраните его в формате DXF");
  if (data.find('\0') != std::string_view::npos) throw DxfError("это не текстовый файл DXF");
  if (Trim(data).empty()) throw DxfError("файл пуст");

  const std::vector<std::string_view> lines = SplitLines(data);
  const size_t pairs = lines.size() / 2;
  std::string out;
  out.reserve(data.size() + 16);

  std::string_view entity;
  bool counted = false; // the current LWPOLYLINE has had its code 90
  long declared = 0;    // its vertex count
  long vertices = 0;    // its code 10 lines so far
  for (size_t p = 0; p < pairs; ++p) {
    const size_t index = 2 * p;
    long code = 0;
    if (!IsGroupCode(Trim(lines[index]), code))
      throw DxfError(Line(index) + ": ожидался код группы, а стоит «" +
                     std::string(Trim(lines[index]).substr(0, 40)) + "»");
    std::string_view value = Trim(lines[index + 1]);
    if (value.size() > DxfMaxLine) value = value.substr(0, DxfMaxLine);

    if (code == 0) {
      entity = value;
      counted = false;
      vertices = 0;
    } else {
      const bool allocates = (entity == "LWPOLYLINE" && code == 90) ||
                             (entity == "SPLINE" && (code == 72 || code == 73 || code == 74)) ||
                             (entity == "LEADER" && code == 76);
      long count = 0;
      if (allocates) {
        if (!ParseLong(value, count) || count < INT_MIN || count > INT_MAX ||
            count > static_cast<long>(pairs - p))
          throw DxfError(Line(index + 1) + ": число вершин " + std::string(value.substr(0, 40)) +
                         " больше, чем может быть в файле");
        if (entity == "LWPOLYLINE") {
          counted = true;
          declared = count;
          vertices = 0;
        }
      } else if (entity == "LWPOLYLINE" && code == 10) {
        if (!counted) throw DxfError(Line(index) + ": у полилинии не указано число вершин");
        if (++vertices > declared)
          throw DxfError(Line(index) + ": у полилинии больше вершин, чем указано (" +
                         std::to_string(declared) + ")");
      } else if (entity == "LWPOLYLINE" && code == 42 && vertices == 0) {
        throw DxfError(Line(index) + ": выпуклость полилинии стоит перед ее первой вершиной");
      }
    }
    out.append(Trim(lines[index]));
    out.push_back('\n');
    out.append(value);
    out.push_back('\n');
    if (code == 0 && value == "EOF") return out;
  }
  throw DxfError("файл обрывается: нет завершающей строки EOF");
}
