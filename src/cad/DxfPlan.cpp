// SPDX-License-Identifier: GPL-3.0-or-later
// Placing a drawing's outlines on the plan, and the summary of what was left out.
#include "cad/DxfPlan.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "cad/DxfGeometry.h"
#include "cad/DxfText.h"

namespace {

// Russian plural forms: one, few (2-4), many.
struct TNoun {
  const char *One, *Few, *Many;
};

const TNoun SkipNouns[DxfSkipKinds] = {
    {"незамкнутая линия", "незамкнутые линии", "незамкнутых линий"},
    {"самопересекающийся контур", "самопересекающихся контура", "самопересекающихся контуров"},
    {"вырожденный контур", "вырожденных контура", "вырожденных контуров"},
    {"текст", "текста", "текстов"},
    {"штриховка", "штриховки", "штриховок"},
    {"размер", "размера", "размеров"},
    {"прочий объект", "прочих объекта", "прочих объектов"},
};

std::string Counted(int32_t n, const TNoun& noun) {
  const int32_t tens = n % 100, units = n % 10;
  const char* word = noun.Many;
  if (tens < 11 || tens > 14) {
    if (units == 1)
      word = noun.One;
    else if (units >= 2 && units <= 4)
      word = noun.Few;
  }
  return std::to_string(n) + " " + word;
}

std::string Metres(double mm) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", mm / 1000);
  std::string s = text;
  while (s.back() == '0')
    s.pop_back();
  if (s.back() == '.') s.pop_back();
  std::replace(s.begin(), s.end(), '.', ',');
  return s;
}

const char* UnitsName(TDxfUnits u) {
  switch (u) {
  case TDxfUnits::Millimetres:
    return "миллиметрах";
  case TDxfUnits::Centimetres:
    return "сантиметрах";
  case TDxfUnits::Metres:
    return "метрах";
  case TDxfUnits::Inches:
    return "дюймах";
  case TDxfUnits::Feet:
    return "футах";
  }
  return "";
}

} // namespace

std::vector<std::string> LayersWithOutlines(const TDxfDrawing& d) {
  std::vector<std::string> names;
  for (const TDxfLayer& l : d.Layers)
    if (l.Outlines > 0) names.push_back(l.Name);
  return names;
}

TDxfPlan PlaceDxf(const TDxfDrawing& d, const std::vector<std::string>& layers, int32_t margin) {
  std::vector<bool> chosen(d.Layers.size(), layers.empty());
  for (const std::string& name : layers) {
    auto it = std::find_if(d.Layers.begin(), d.Layers.end(),
                           [&](const TDxfLayer& l) { return l.Name == name; });
    if (it == d.Layers.end()) throw DxfError("в чертеже нет слоя «" + name + "»");
    chosen[static_cast<size_t>(it - d.Layers.begin())] = true;
  }
  std::vector<const TDxfOutline*> outlines;
  for (const TDxfOutline& o : d.Outlines)
    if (chosen[static_cast<size_t>(o.Layer)]) outlines.push_back(&o);
  if (outlines.empty())
    throw DxfError(layers.empty() ? "в чертеже нет замкнутых контуров"
                                  : "на выбранных слоях нет замкнутых контуров");
  if (outlines.size() > static_cast<size_t>(DxfMaxOutlines))
    throw DxfError("в чертеже " + std::to_string(outlines.size()) +
                   " замкнутых контуров, а план вмещает не больше " +
                   std::to_string(DxfMaxOutlines));

  double minX = HUGE_VAL, maxX = -HUGE_VAL, minY = HUGE_VAL, maxY = -HUGE_VAL;
  for (const TDxfOutline* o : outlines)
    for (const TDxfPoint& p : o->Points) {
      minX = std::min(minX, p.X), maxX = std::max(maxX, p.X);
      minY = std::min(minY, p.Y), maxY = std::max(maxY, p.Y);
    }
  // With its margin the drawing has to lie on the largest plan.
  const double room = DxfPlanLimit - margin;
  if (maxX - minX > room || maxY - minY > room)
    throw DxfError("чертеж " + Metres(maxX - minX) + " × " + Metres(maxY - minY) +
                   " м больше плана 30 × 30 м (с полем " + Metres(margin) + " м)");

  TDxfPlan plan;
  for (const TDxfOutline* o : outlines) {
    std::vector<TPlanPoint> points;
    points.reserve(o->Points.size() + 1);
    for (const TDxfPoint& p : o->Points) {
      const TPlanPoint q{static_cast<int32_t>(std::nearbyint(p.X - minX + margin)),
                         static_cast<int32_t>(std::nearbyint(maxY - p.Y + margin))};
      if (points.empty() || !(points.back() == q)) points.push_back(q);
    }
    while (points.size() > 1 && points.back() == points.front())
      points.pop_back();
    if (points.size() < 3) continue; // rounding left no area
    // A thin outline can fold onto itself once rounded to whole millimetres; the plan would get
    // a contour that touches itself, so it goes like one drawn that way.
    std::vector<TDxfPoint> rounded;
    rounded.reserve(points.size());
    for (const TPlanPoint& q : points)
      rounded.push_back({double(q.X), double(q.Y)});
    if (CheckLoop(rounded) != TLoopFault::None) continue;
    points.push_back(points.front());
    plan.Contours.push_back(std::move(points));
  }
  if (plan.Contours.empty()) throw DxfError("в чертеже нет замкнутых контуров");

  TContours check;
  PutContours(plan, check);
  if (!CoordinatesInRange(check)) throw DxfError("координаты чертежа вне допустимых пределов");

  std::string summary;
  if (d.UnitsAssumed)
    summary = d.InsUnits == 0 ? "Единицы чертежа не указаны, он взят в миллиметрах."
                              : "Единицы чертежа ($INSUNITS = " + std::to_string(d.InsUnits) +
                                    ") не поддерживаются, он взят в миллиметрах.";
  else if (d.Units != TDxfUnits::Millimetres)
    summary = std::string("Чертеж взят в ") + UnitsName(d.Units) + ".";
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
    skipped += " на слое «";
    skipped += d.Layers[l].Name;
    skipped += "»";
  }
  if (!skipped.empty()) {
    if (!summary.empty()) summary += " ";
    summary += "Пропущено: ";
    summary += skipped;
    summary += ".";
  }
  plan.Summary = summary;
  return plan;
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

void PutContours(const TDxfPlan& plan, TContours& c) {
  TKeepCurrentContour keep(c);
  int32_t n = 0;
  for (const auto& points : plan.Contours) {
    c.SelectContour(++n);
    for (const TPlanPoint& p : points)
      c.AddPoint(p);
  }
}
