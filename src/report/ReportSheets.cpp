// SPDX-License-Identifier: GPL-3.0-or-later
// Paper sizes, the sheet frame, the split of a plan into sheets and clipping to a sheet.
#include "report/ReportSheets.h"

#include <algorithm>
#include <utility>

#include "model/TypesDef.h"

TPaperSize PaperSize(TPaper Paper) {
  return Paper == TPaper::A3 ? TPaperSize{2970, 4200} : TPaperSize{2100, 2970};
}

TSheetFrame SheetFrame(TPaperSize p) {
  // Above the drawing: the title (to 170) and the sheet's line (to 240), and the vertical
  // ruler's first 50. On the right the vertical ruler, 50 off and 120 wide, inside the margin;
  // below, the horizontal ruler (50 off, 110 high) and the key plan beside it, over the margin.
  TSheetFrame f;
  f.Drawing = {140, 320, p.Width - 280, p.Height - 520};
  const int32_t middle = (f.Drawing.Left + f.Drawing.Right) / 2;
  f.Key = {middle + 50, f.Drawing.Bottom + 50, f.Drawing.Right, p.Height - 130};
  return f;
}

TSheetGrid SplitPlan(int64_t MinX, int64_t MinY, int64_t MaxX, int64_t MaxY, int32_t Scale,
                     const TSheetFrame& Frame) {
  TSheetGrid g;
  const int64_t scale = std::max(Scale, 1);
  // Page units are tenths of a millimetre of paper: a sheet shows units x Scale / 10 mm.
  g.SheetWidth =
      std::max<int64_t>(1, int64_t{Frame.Drawing.Right - Frame.Drawing.Left} * scale / 10);
  g.SheetHeight =
      std::max<int64_t>(1, int64_t{Frame.Drawing.Bottom - Frame.Drawing.Top} * scale / 10);
  const int64_t w = std::max<int64_t>(MaxX - MinX, 0), h = std::max<int64_t>(MaxY - MinY, 0);
  const int64_t columns = std::max<int64_t>(1, (w + g.SheetWidth - 1) / g.SheetWidth);
  const int64_t rows = std::max<int64_t>(1, (h + g.SheetHeight - 1) / g.SheetHeight);
  // Counts beyond any sensible report are kept from overflowing; the caller refuses them.
  g.Columns = static_cast<int32_t>(std::min<int64_t>(columns, 1 << 20));
  g.Rows = static_cast<int32_t>(std::min<int64_t>(rows, 1 << 20));
  g.Left = MinX - (g.Columns * g.SheetWidth - w) / 2;
  g.Top = MinY - (g.Rows * g.SheetHeight - h) / 2;
  return g;
}

bool ClipLine(const TPageWindow& W, int32_t& X1, int32_t& Y1, int32_t& X2, int32_t& Y2) {
  // Liang and Barsky: the part of the segment's parameter range inside all four edges.
  const double dx = double(X2) - X1, dy = double(Y2) - Y1;
  double t0 = 0, t1 = 1;
  const auto edge = [&](double p, double q) {
    if (p == 0) return q >= 0;
    const double r = q / p;
    if (p < 0) {
      if (r > t1) return false;
      t0 = std::max(t0, r);
    } else {
      if (r < t0) return false;
      t1 = std::min(t1, r);
    }
    return true;
  };
  if (!edge(-dx, double(X1) - W.Left) || !edge(dx, double(W.Right) - X1) ||
      !edge(-dy, double(Y1) - W.Top) || !edge(dy, double(W.Bottom) - Y1))
    return false;
  const int32_t x1 = X1, y1 = Y1;
  const auto at = [](int32_t v, double d, double t) { return RoundHalfEven(v + d * t); };
  if (t1 < 1) {
    X2 = std::clamp(at(x1, dx, t1), W.Left, W.Right);
    Y2 = std::clamp(at(y1, dy, t1), W.Top, W.Bottom);
  }
  if (t0 > 0) {
    X1 = std::clamp(at(x1, dx, t0), W.Left, W.Right);
    Y1 = std::clamp(at(y1, dy, t0), W.Top, W.Bottom);
  }
  return true;
}

bool ClipRect(const TPageWindow& W, int32_t& X1, int32_t& Y1, int32_t& X2, int32_t& Y2) {
  if (X1 > X2) std::swap(X1, X2);
  if (Y1 > Y2) std::swap(Y1, Y2);
  X1 = std::max(X1, W.Left);
  Y1 = std::max(Y1, W.Top);
  X2 = std::min(X2, W.Right);
  Y2 = std::min(Y2, W.Bottom);
  return X1 <= X2 && Y1 <= Y2;
}
