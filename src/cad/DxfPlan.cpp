// SPDX-License-Identifier: GPL-3.0-or-later
// Placing a drawing's outlines on the plan, and the summary of what was left out.
#include "cad/DxfPlan.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "cad/DxfExport.h"
#include "cad/DxfGeometry.h"
#include "cad/DxfText.h"
#include "platform/Translate.h"

namespace {

// Each noun in its three Russian forms and as the counted text a translation gives.
const TCountedNoun SkipNouns[DxfSkipKinds] = {
    {"незамкнутая линия", "незамкнутые линии", "незамкнутых линий",
     KV_TRANSLATE_N_NOOP("TDxfPlan", "%n незамкнутых линий")},
    {"самопересекающийся контур", "самопересекающихся контура", "самопересекающихся контуров",
     KV_TRANSLATE_N_NOOP("TDxfPlan", "%n самопересекающихся контуров")},
    {"вырожденный контур", "вырожденных контура", "вырожденных контуров",
     KV_TRANSLATE_N_NOOP("TDxfPlan", "%n вырожденных контуров")},
    {"текст", "текста", "текстов",
     KV_TRANSLATE_N_NOOP("TDxfPlan", "%n текстов")},
    {"штриховка", "штриховки", "штриховок",
     KV_TRANSLATE_N_NOOP("TDxfPlan", "%n штриховок")},
    {"размер", "размера", "размеров",
     KV_TRANSLATE_N_NOOP("TDxfPlan", "%n размеров")},
    {"прочий объект", "прочих объекта", "прочих объектов",
     KV_TRANSLATE_N_NOOP("TDxfPlan", "%n прочих объектов")},
    {"блок, вставленный в самого себя", "блока, вставленных в самих себя", "блоков, вставленных в самих себя",
     KV_TRANSLATE_N_NOOP("TDxfPlan", "%n блоков, вставленных в самих себя")},
    {"блок глубже 16 уровней вложения", "блока глубже 16 уровней вложения", "блоков глубже 16 уровней вложения",
     KV_TRANSLATE_N_NOOP("TDxfPlan", "%n блоков глубже 16 уровней вложения")},
};

const TCountedNoun ContourNoun{"контур", "контура", "контуров", KV_TRANSLATE_N_NOOP("TDxfPlan", "%n контуров")};
const TCountedNoun RoomNoun{"комната", "комнаты", "комнат", KV_TRANSLATE_N_NOOP("TDxfPlan", "%n комнат")};
const TCountedNoun EntityNoun{"объект", "объекта", "объектов", KV_TRANSLATE_N_NOOP("TDxfPlan", "%n объектов")};

std::string Counted(int32_t n, const TCountedNoun& noun) {
  return TrCount("TDxfPlan", noun, n);
}

std::string Metres(double mm) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", mm / 1000);
  std::string s = text;
  while (s.back() == '0')
    s.pop_back();
  if (s.back() == '.') s.pop_back();
  if (const size_t point = s.find('.'); point != std::string::npos)
    s.replace(point, 1, LabelDecimalSeparator());
  return s;
}

// The units as "in ...".
const char* UnitsName(TDxfUnits u) {
  switch (u) {
  case TDxfUnits::Millimetres:
    return KV_TRANSLATE_NOOP("TDxfPlan", "миллиметрах");
  case TDxfUnits::Centimetres:
    return KV_TRANSLATE_NOOP("TDxfPlan", "сантиметрах");
  case TDxfUnits::Metres:
    return KV_TRANSLATE_NOOP("TDxfPlan", "метрах");
  case TDxfUnits::Inches:
    return KV_TRANSLATE_NOOP("TDxfPlan", "дюймах");
  case TDxfUnits::Feet:
    return KV_TRANSLATE_NOOP("TDxfPlan", "футах");
  }
  return "";
}

// Units a building could be drawn in, the likelier first.
constexpr TDxfUnits Candidates[] = {TDxfUnits::Millimetres, TDxfUnits::Metres,
                                    TDxfUnits::Centimetres, TDxfUnits::Inches, TDxfUnits::Feet};
constexpr double SmallestBuilding = 2000, LargestBuilding = 300000; // mm

const char* UnitsCode(TDxfUnits u) {
  switch (u) {
  case TDxfUnits::Millimetres:
    return "mm";
  case TDxfUnits::Centimetres:
    return "cm";
  case TDxfUnits::Metres:
    return "m";
  case TDxfUnits::Inches:
    return "in";
  case TDxfUnits::Feet:
    return "ft";
  }
  return "";
}

// "похоже, он начерчен в метрах (m)", or nothing.
std::string UnitsHint(const TDxfDrawing& d, double size) {
  const std::optional<TDxfUnits> u = LikelyUnits(d, size);
  if (!u) return "";
  return std::string(size < SmallestBuilding ? Tr("TDxfPlan", "Для здания чертеж мал") : Tr("TDxfPlan", "Для здания чертеж велик")) +
         Tr("TDxfPlan", ": похоже, он начерчен в ") + Tr("TDxfPlan", UnitsName(*u)) + " (" + UnitsCode(*u) + ").";
}

std::string Size(double width, double height) {
  return Metres(width) + " × " + Metres(height) + Tr("TDxfPlan", " м");
}

// The parts of a summary after what was imported: units, skipped things, refused numbers.
std::string Notes(const TDxfDrawing& d, const std::vector<bool>& chosen, double size) {
  std::string summary;
  if (d.UnitsAssumed)
    summary = d.InsUnits == 0 ? Tr("TDxfPlan", "Единицы чертежа не указаны, он взят в миллиметрах.")
                              : Tr("TDxfPlan", "Единицы чертежа ($INSUNITS = ") + std::to_string(d.InsUnits) +
                                    Tr("TDxfPlan", ") не поддерживаются, он взят в миллиметрах.");
  else if (d.Units != TDxfUnits::Millimetres)
    summary = Tr("TDxfPlan", "Чертеж взят в ") + Tr("TDxfPlan", UnitsName(d.Units)) + ".";
  const std::string hint = UnitsHint(d, size);
  if (!hint.empty()) summary += (summary.empty() ? "" : " ") + hint;
  std::string skipped;
  for (size_t l = 0; l < d.Layers.size(); ++l) {
    if (!chosen[l]) continue;
    std::string parts;
    for (size_t k = 0; k < DxfSkipKinds; ++k)
      if (const int32_t n = d.Layers[l].Skipped[k]; n > 0) {
        if (!parts.empty()) parts += ", ";
        parts += Counted(n, SkipNouns[k]);
      }
    if (parts.empty()) continue;
    if (!skipped.empty()) skipped += "; ";
    skipped += parts;
    skipped += Tr("TDxfPlan", " на слое «");
    skipped += d.Layers[l].Name;
    skipped += "»";
  }
  if (!d.Refused.empty()) {
    if (!skipped.empty()) skipped += "; ";
    const TDxfRefused& first = d.Refused.front();
    skipped += Counted(static_cast<int32_t>(d.Refused.size()), EntityNoun) +
               Tr("TDxfPlan", " с неверным числом (строка ") + std::to_string(first.Line) + ": «" + first.Value +
               "»" + (d.Refused.size() > 1 ? Tr("TDxfPlan", " и другие") : "") + ")";
  }
  if (!skipped.empty()) {
    if (!summary.empty()) summary += " ";
    summary += Tr("TDxfPlan", "Пропущено: ") + skipped + ".";
  }
  return summary;
}

struct TExtent {
  double MinX = HUGE_VAL, MaxX = -HUGE_VAL, MinY = HUGE_VAL, MaxY = -HUGE_VAL;
  void Add(const TDxfPoint& p) {
    MinX = std::min(MinX, p.X), MaxX = std::max(MaxX, p.X);
    MinY = std::min(MinY, p.Y), MaxY = std::max(MaxY, p.Y);
  }
};

// Closed plan contour of drawing points; empty when rounding leaves no area or a fold.
std::vector<TPlanPoint> Contour(const std::vector<TDxfPoint>& outline, const TDxfPlacement& at) {
  std::vector<TPlanPoint> points;
  points.reserve(outline.size() + 1);
  for (const TDxfPoint& p : outline) {
    const TPlanPoint q = at.Apply(p);
    if (points.empty() || !(points.back() == q)) points.push_back(q);
  }
  while (points.size() > 1 && points.back() == points.front())
    points.pop_back();
  if (points.size() < 3) return {}; // rounding left no area
  // A thin outline can fold onto itself once rounded to whole millimetres; the plan would get
  // a contour that touches itself, so it goes like one drawn that way.
  std::vector<TDxfPoint> rounded;
  rounded.reserve(points.size());
  for (const TPlanPoint& q : points)
    rounded.push_back({double(q.X), double(q.Y)});
  if (CheckLoop(rounded) != TLoopFault::None) return {};
  points.push_back(points.front());
  return points;
}

// Thrown when no closed contour is left where the outlines were looked for; tooSmall when
// they were there but under a millimetre in a drawing whose units were guessed.
[[noreturn]] void NoContours(const std::string& where, bool tooSmall) {
  if (tooSmall)
    throw DxfError(Tr("TDxfPlan", "замкнутые контуры ") + where +
                   Tr("TDxfPlan", " меньше 1 мм: единицы в чертеже не указаны, "
                                  "и он взят в миллиметрах; укажите его единицы"));
  throw DxfError(where + Tr("TDxfPlan", " нет замкнутых контуров"));
}

TExtent ExtentOf(const std::vector<const std::vector<TDxfPoint>*>& outlines) {
  TExtent e;
  for (const auto* o : outlines)
    for (const TDxfPoint& p : *o)
      e.Add(p);
  return e;
}

// The outlines as plan contours, those that rounding leaves nothing of left out.
std::vector<std::vector<TPlanPoint>>
PlacedContours(const std::vector<const std::vector<TDxfPoint>*>& outlines,
               const TDxfPlacement& at) {
  std::vector<std::vector<TPlanPoint>> contours;
  for (const auto* o : outlines)
    if (auto points = Contour(*o, at); !points.empty()) contours.push_back(std::move(points));
  return contours;
}

// Whether the plan's contour set takes the contours' coordinates.
bool FitsContourSet(const TDxfPlan& plan) {
  TContours check;
  PutContours(plan, check);
  return CoordinatesInRange(check);
}

// The outlines placed one margin from the plan's top left, checked against the plan's limits.
TDxfPlan Place(const TDxfDrawing& d, const std::vector<const std::vector<TDxfPoint>*>& outlines,
               int32_t margin, const std::string& where, const std::vector<bool>& chosen) {
  const TExtent e = ExtentOf(outlines);
  const double width = e.MaxX - e.MinX, height = e.MaxY - e.MinY;
  if (const std::string fault = PlanLimitFault(outlines.size(), width, height, margin, where, d);
      !fault.empty())
    throw DxfError(fault);
  TDxfPlan plan;
  plan.Placement = {margin - e.MinX, e.MaxY + margin};
  plan.Contours = PlacedContours(outlines, plan.Placement);
  if (plan.Contours.empty()) NoContours(where, d.UnitsAssumed);
  if (!FitsContourSet(plan))
    throw DxfError(Tr("TDxfPlan", "координаты чертежа вне допустимых пределов"));
  plan.Imported = Tr("TDxfPlan", "Взято ") + Counted(static_cast<int32_t>(plan.Contours.size()), ContourNoun) +
                  ", " + Size(width, height) + ".";
  plan.Summary = Notes(d, chosen, std::max(width, height));
  return plan;
}

} // namespace

TPlanPoint TDxfPlacement::Apply(TDxfPoint p) const {
  return {static_cast<int32_t>(std::nearbyint(p.X + DX)),
          static_cast<int32_t>(std::nearbyint(DY - p.Y))};
}

const char* DxfUnitsName(TDxfUnits u) {
  switch (u) {
  case TDxfUnits::Millimetres:
    return KV_TRANSLATE_NOOP("TDxfPlan", "миллиметры");
  case TDxfUnits::Centimetres:
    return KV_TRANSLATE_NOOP("TDxfPlan", "сантиметры");
  case TDxfUnits::Metres:
    return KV_TRANSLATE_NOOP("TDxfPlan", "метры");
  case TDxfUnits::Inches:
    return KV_TRANSLATE_NOOP("TDxfPlan", "дюймы");
  case TDxfUnits::Feet:
    return KV_TRANSLATE_NOOP("TDxfPlan", "футы");
  }
  return "";
}

std::optional<TDxfUnits> LikelyUnits(const TDxfDrawing& d, double size) {
  if (!(size > 0) || (size >= SmallestBuilding && size <= LargestBuilding)) return std::nullopt;
  const double drawn = size / MillimetresPer(d.Units);
  for (TDxfUnits u : Candidates) {
    const double mm = drawn * MillimetresPer(u);
    if (mm >= SmallestBuilding && mm <= LargestBuilding) return u;
  }
  return std::nullopt;
}

std::string PlanLimitFault(size_t outlines, double width, double height, int32_t margin,
                           const std::string& where, const TDxfDrawing& d) {
  if (outlines > static_cast<size_t>(DxfMaxOutlines))
    return where + " " + std::to_string(outlines) +
           Tr("TDxfPlan", " замкнутых контуров, а план вмещает не больше ") + std::to_string(DxfMaxOutlines);
  // With its margin the drawing has to lie on the largest plan.
  const double room = DxfPlanLimit - margin;
  if (width > room || height > room) {
    std::string fault = Tr("TDxfPlan", "чертеж ") + Size(width, height) + Tr("TDxfPlan", " больше плана ") +
                        Metres(DxfPlanLimit) + " × " + Metres(DxfPlanLimit) + Tr("TDxfPlan", " м (с полем ") +
                        Metres(margin) + Tr("TDxfPlan", " м)");
    if (const std::string hint = UnitsHint(d, std::max(width, height)); !hint.empty())
      fault += ". " + hint;
    return fault;
  }
  return "";
}

std::vector<std::string> VisibleLayers(const TDxfDrawing& d) {
  std::vector<std::string> names;
  for (const TDxfLayer& l : d.Layers)
    if (!l.Off && !l.Frozen) names.push_back(l.Name);
  return names;
}

std::vector<std::string> LayersWithOutlines(const TDxfDrawing& d) {
  if (d.FromKavelund) return {DxfContourLayer};
  std::vector<std::string> names;
  for (const TDxfLayer& l : d.Layers)
    if (l.Outlines > 0 && !l.Off && !l.Frozen) names.push_back(l.Name);
  return names;
}

std::vector<bool> ChosenLayers(const TDxfDrawing& d, const std::vector<std::string>& layers) {
  std::vector<bool> chosen(d.Layers.size(), false);
  for (const std::string& name : layers) {
    auto it = std::find_if(d.Layers.begin(), d.Layers.end(),
                           [&](const TDxfLayer& l) { return l.Name == name; });
    if (it == d.Layers.end()) throw DxfError(Tr("TDxfPlan", "в чертеже нет слоя «") + name + "»");
    chosen[static_cast<size_t>(it - d.Layers.begin())] = true;
  }
  return chosen;
}

namespace {

// The layers whose outlines are placed: the named ones; with none named, every layer shown
// that has outlines, or the contour layer of a drawing of ours; every layer when that leaves
// none.
std::vector<bool> OutlineLayers(const TDxfDrawing& d, const std::vector<std::string>& layers) {
  const std::vector<std::string> names = layers.empty() ? LayersWithOutlines(d) : layers;
  if (names.empty()) return std::vector<bool>(d.Layers.size(), true);
  return ChosenLayers(d, names);
}

std::vector<const std::vector<TDxfPoint>*> OutlinesOn(const TDxfDrawing& d,
                                                      const std::vector<bool>& chosen) {
  std::vector<const std::vector<TDxfPoint>*> outlines;
  for (const TDxfOutline& o : d.Outlines)
    if (chosen[static_cast<size_t>(o.Layer)]) outlines.push_back(&o.Points);
  return outlines;
}

// Whether a chosen layer had outlines left out for having no area.
bool DegenerateOn(const TDxfDrawing& d, const std::vector<bool>& chosen) {
  for (size_t l = 0; l < d.Layers.size(); ++l)
    if (chosen[l] && d.Layers[l].Skipped[static_cast<size_t>(TDxfSkip::Degenerate)] > 0)
      return true;
  return false;
}

} // namespace

TDxfPlan PlaceDxf(const TDxfDrawing& d, const std::vector<std::string>& layers, int32_t margin) {
  const std::vector<bool> chosen = OutlineLayers(d, layers);
  const std::string where =
      layers.empty() ? Tr("TDxfPlan", "в чертеже") : Tr("TDxfPlan", "на выбранных слоях");
  const std::vector<const std::vector<TDxfPoint>*> outlines = OutlinesOn(d, chosen);
  if (outlines.empty()) NoContours(where, d.UnitsAssumed && DegenerateOn(d, chosen));
  // With no layer named, the notes tell of every layer shown but a drawing of ours.
  const std::vector<bool> noted =
      layers.empty() && !d.FromKavelund ? ChosenLayers(d, VisibleLayers(d)) : chosen;
  return Place(d, outlines, margin, where, noted);
}

TDxfPlan PlaceRooms(const TDxfDrawing& d, const std::vector<TDxfRoom>& rooms, int32_t margin) {
  if (rooms.empty()) throw DxfError(Tr("TDxfPlan", "в чертеже не найдено замкнутых комнат"));
  std::vector<const std::vector<TDxfPoint>*> outlines;
  for (const TDxfRoom& r : rooms) {
    outlines.push_back(&r.Outline);
    for (const auto& c : r.Columns)
      outlines.push_back(&c);
  }
  TDxfPlan plan = Place(d, outlines, margin, Tr("TDxfPlan", "в чертеже"), std::vector<bool>(d.Layers.size()));
  plan.Imported = Tr("TDxfPlan", "Найдено ") + Counted(static_cast<int32_t>(rooms.size()), RoomNoun) + ", " +
                  plan.Imported.substr(plan.Imported.find(' ') + 1);
  return plan;
}

std::vector<std::vector<TPlanPoint>> RoomContours(const TDxfRoom& room, const TDxfPlacement& at) {
  std::vector<std::vector<TPlanPoint>> contours;
  auto add = [&](const std::vector<TDxfPoint>& outline) {
    std::vector<TPlanPoint> points = Contour(outline, at);
    for (const TPlanPoint& p : points)
      if (std::abs(p.X) > CoordinateRange || std::abs(p.Y) > CoordinateRange) return;
    if (!points.empty()) contours.push_back(std::move(points));
  };
  add(room.Outline);
  if (contours.empty()) return {};
  for (const auto& c : room.Columns)
    add(c);
  return contours;
}

namespace {

bool OnPlan(TDxfPoint p, const TDxfPlacement& at) {
  return std::fabs(p.X + at.DX) <= CoordinateRange && std::fabs(at.DY - p.Y) <= CoordinateRange;
}

} // namespace

TDxfBackdrop BackdropOf(const TDxfDrawing& d, const std::vector<bool>& layers,
                        const TDxfPlacement& at) {
  TDxfBackdrop b;
  for (const TDxfPath& path : d.Paths) {
    if (!layers.empty() && !layers[static_cast<size_t>(path.Layer)]) continue;
    std::vector<TPlanPoint> line;
    line.reserve(path.Points.size() + 1);
    bool inside = true;
    for (const TDxfPoint& p : path.Points) {
      if (!(inside = OnPlan(p, at))) break;
      const TPlanPoint q = at.Apply(p);
      if (line.empty() || !(line.back() == q)) line.push_back(q);
    }
    if (!inside || line.size() < 2) continue;
    if (path.Closed) line.push_back(line.front());
    b.Lines.push_back(std::move(line));
  }
  for (const TDxfPoint& p : LinePoints(d, layers))
    if (OnPlan(p, at)) b.Points.push_back(at.Apply(p));
  return b;
}

TDxfPlacement LinePlacement(const TDxfDrawing& d, const std::vector<bool>& layers,
                            int32_t margin) {
  TExtent e;
  for (const TDxfPath& path : d.Paths)
    if (layers.empty() || layers[static_cast<size_t>(path.Layer)])
      for (const TDxfPoint& p : path.Points)
        e.Add(p);
  if (!(e.MinX <= e.MaxX)) return {double(margin), double(margin)};
  return {margin - e.MinX, e.MaxY + margin};
}

TDxfPlan ImportDxfFile(const std::string& fileName, const TDxfReadOptions& options,
                       const std::vector<std::string>& layers, int32_t margin) {
  const TDxfDrawing drawing = ReadDxfFile(fileName, options);
  try {
    return PlaceDxf(drawing, layers, margin);
  } catch (const EInOutError& e) {
    throw EInOutError(fileName + ": " + e.what(), e.ErrorCode);
  }
}

TDxfPlan ImportDxfRooms(const std::string& fileName, const TDxfReadOptions& options,
                        const std::vector<std::string>& layers, int32_t margin,
                        const TDxfRoomOptions& roomOptions) {
  const TDxfDrawing drawing = ReadDxfFile(fileName, options);
  try {
    const std::vector<bool> chosen =
        ChosenLayers(drawing, layers.empty() ? VisibleLayers(drawing) : layers);
    return PlaceRooms(drawing, FindRooms(drawing, chosen, roomOptions), margin);
  } catch (const EInOutError& e) {
    throw EInOutError(fileName + ": " + e.what(), e.ErrorCode);
  }
}

void PutContours(const TDxfPlan& plan, TContours& c) {
  TKeepCurrentContour keep(c);
  int32_t n = 0;
  for (const auto& points : plan.Contours) {
    c.SelectContour(++n);
    for (const TPlanPoint& p : points)
      c.AddPoint(p);
  }
}
