// SPDX-License-Identifier: GPL-3.0-or-later
// Line-level checks of a DXF text before dxflib reads it.
#include "cad/DxfText.h"

#include "platform/Translate.h"

#include <charconv>
#include <cerrno>
#include <cmath>
#include <climits>
#include <cstdlib>
#include <optional>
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
  return Tr("TDxfText", "строка ") + std::to_string(index + 1);
}

// The lines one after the other, split on "\n", "\r\n" and a lone "\r"; no list of them is
// made, so a large drawing costs no more than its text.
class TLines {
public:
  explicit TLines(std::string_view data) : FData(data) {}
  bool Next(std::string_view& line) {
    if (FAt >= FData.size()) return false;
    size_t i = FAt;
    while (i < FData.size() && FData[i] != '\n' && FData[i] != '\r')
      ++i;
    line = FData.substr(FAt, i - FAt);
    if (i < FData.size() && FData[i] == '\r' && i + 1 < FData.size() && FData[i + 1] == '\n') ++i;
    FAt = i + 1;
    return true;
  }
  // What is left, for a count that has to fit in the file.
  size_t Left() const { return FAt >= FData.size() ? 0 : FData.size() - FAt; }

private:
  std::string_view FData;
  size_t FAt = 0;
};

// Group codes of real numbers: coordinates, distances, angles, scales.
bool IsRealCode(long code) {
  return (code >= 10 && code <= 59) || (code >= 110 && code <= 149) ||
         (code >= 210 && code <= 239) || (code >= 460 && code <= 469) ||
         (code >= 1010 && code <= 1059);
}

// A finite number written whole; the library takes a comma for the point, so it is one here too.
bool IsNumber(std::string_view s) {
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty() || s.size() > 64) return false;
  std::string text(s);
  for (char& c : text)
    if (c == ',') c = '.';
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

} // namespace

EInOutError DxfError(const std::string& reason) {
  return EInOutError(reason, DxfErrorCode);
}

std::string PrepareDxfText(std::string_view data, std::vector<TDxfRefused>* refused) {
  if (data.size() > DxfMaxFileSize)
    throw DxfError(Tr("TDxfText", "файл больше ") + std::to_string(DxfMaxFileSize >> 20) + Tr("TDxfText", " МБ"));
  if (data.substr(0, 3) == "\xEF\xBB\xBF") data.remove_prefix(3);
  if (data.substr(0, 18) == "AutoCAD Binary DXF")
    throw DxfError(Tr("TDxfText", "двоичный DXF не поддерживается, нужен текстовый (ASCII) DXF"));
  if (data.size() >= 6 && data.substr(0, 4) == "AC10" && data[4] >= '0' && data[4] <= '9' &&
      data[5] >= '0' && data[5] <= '9')
    throw DxfError(Tr("TDxfText", "это чертеж DWG, а не DXF; сохраните его в формате DXF"));
  if (data.find('\0') != std::string_view::npos) throw DxfError(Tr("TDxfText", "это не текстовый файл DXF"));
  if (Trim(data).empty()) throw DxfError(Tr("TDxfText", "файл пуст"));

  TLines lines(data);
  std::string out;
  out.reserve(data.size() + 16);

  std::string_view entity, section;
  bool counted = false; // the current LWPOLYLINE has had its code 90
  long declared = 0;    // its vertex count
  long vertices = 0;    // its code 10 lines so far
  // Where the entity being read began in the output (a polyline's vertices belong to it), and
  // its first bad number.
  size_t entityStart = 0;
  std::optional<TDxfRefused> bad;
  bool section2 = false; // the next code 2 names a section
  std::string_view codeLine, value;
  for (size_t index = 0; lines.Next(codeLine); index += 2) {
    if (!lines.Next(value)) break;
    long code = 0;
    if (!IsGroupCode(Trim(codeLine), code))
      throw DxfError(Line(index) + Tr("TDxfText", ": ожидался код группы, а стоит «") +
                     std::string(Trim(codeLine).substr(0, 40)) + "»");
    value = Trim(value);
    if (value.size() > DxfMaxLine) value = value.substr(0, DxfMaxLine);

    if (code == 0) {
      const bool continues = (value == "VERTEX" || value == "SEQEND") && entity == "POLYLINE";
      if (!continues) {
        if (bad) {
          out.resize(entityStart); // the entity goes, the rest of the drawing stays
          if (refused) refused->push_back(*bad);
          bad.reset();
        }
        entity = value;
        entityStart = out.size();
      }
      section2 = value == "SECTION";
      if (value == "ENDSEC") section = {};
      counted = false;
      vertices = 0;
    } else {
      if (code == 2 && section2) section = value;
      section2 = false;
      const bool allocates = (entity == "LWPOLYLINE" && code == 90) ||
                             (entity == "SPLINE" && (code == 72 || code == 73 || code == 74)) ||
                             (entity == "LEADER" && code == 76);
      long count = 0;
      if (allocates) {
        if (!ParseLong(value, count) || count < INT_MIN || count > INT_MAX ||
            static_cast<unsigned long>(std::max(count, 0L)) > lines.Left() / 4 + 1)
          throw DxfError(Line(index + 1) + Tr("TDxfText", ": число вершин ") + std::string(value.substr(0, 40)) +
                         Tr("TDxfText", " больше, чем может быть в файле"));
        if (entity == "LWPOLYLINE") {
          counted = true;
          declared = count;
          vertices = 0;
        }
      } else if (entity == "LWPOLYLINE" && code == 10) {
        if (!counted) throw DxfError(Line(index) + Tr("TDxfText", ": у полилинии не указано число вершин"));
        if (++vertices > declared)
          throw DxfError(Line(index) + Tr("TDxfText", ": у полилинии больше вершин, чем указано (") +
                         std::to_string(declared) + ")");
      } else if (entity == "LWPOLYLINE" && code == 42 && vertices == 0) {
        throw DxfError(Line(index) + Tr("TDxfText", ": выпуклость полилинии стоит перед ее первой вершиной"));
      }
      if (!bad && IsRealCode(code) && (section == "ENTITIES" || section == "BLOCKS") &&
          entity != "BLOCK" && entity != "ENDBLK" && !IsNumber(value))
        bad = TDxfRefused{index + 2, std::string(value.substr(0, 20))};
    }
    out.append(Trim(codeLine));
    out.push_back('\n');
    out.append(value);
    out.push_back('\n');
    if (code == 0 && value == "EOF") return out;
  }
  throw DxfError(Tr("TDxfText", "файл обрывается: нет завершающей строки EOF"));
}
