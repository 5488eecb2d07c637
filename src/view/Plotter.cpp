// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the model: whole tiles, cut tiles cell by cell, contours with nodes, runners.
#include "view/FixturePlot.h"
#include "view/Plotter.h"

#include <cstdlib>

#include "model/TypesDef.h"
#include "view/PlotDraw.h"

// Paints the model on the plan box in layers, and moves the contour highlight between paints.
// Paint goes through the layers that FObjects turns on, taking the data from the storage and the
// scale from the plan box; fixtures are drawn whatever FObjects holds. Activate ties the contour
// set's two active-contour events to this object, and FBoundContours remembers which set that is.
// The handlers hold this object's address, so they are taken off when the storage changes or the
// plotter is destroyed.
TPlotter::TPlotter() {
  FHooks = HookBit(TToolHook::thPaint);
  auto redraw = [this](TObject*) {
    if (PlanBox()) PlanBox()->Redraw();
  };
  for (TStyleBase* s :
       std::initializer_list<TStyleBase*>{&FContourStyle, &FBind1Style, &FBind2Style, &FBind3Style,
                                          &FSlab1Style, &FSlab2Style, &FSlab3Style})
    s->OnChange = redraw;
}

TPlotter::~TPlotter() {
  UnbindContours();
}

void TPlotter::UnbindContours() {
  if (!FBoundContours) return;
  FBoundContours->OnActiveChanging = nullptr;
  FBoundContours->OnActiveChanged = nullptr;
  FBoundContours = nullptr;
}

void TPlotter::SetStorage(TStorage* Storage) {
  // Compared before the base call, while Storage() still gives the old document. Setting the same
  // storage again keeps the events bound.
  if (Storage != this->Storage()) UnbindContours();
  TToolItem::SetStorage(Storage);
}

void TPlotter::Notification(TComponent* AComponent, TOperation Operation) {
  // The contour set dies with its document.
  if (Operation == TOperation::opRemove && AComponent == Storage()) FBoundContours = nullptr;
  TToolItem::Notification(AComponent, Operation);
}

void TPlotter::Activate() {
  TToolItem::Activate();
  // Without a document there is no set to bind; the events are then bound only by a later
  // Activate.
  if (!Storage()) return;
  FBoundContours = &Storage()->Contours();
  FBoundContours->OnActiveChanging = [this](TObject*) { ActiveChanging(); };
  FBoundContours->OnActiveChanged = [this](TObject*) { ActiveChanged(); };
}

void TPlotter::Paint(TObject* Sender, TCanvas& Canvas) {
  TToolItem::Paint(Sender, Canvas);
  if (!PlanBox() || !Storage()) return;
  TContours& contours = Storage()->Contours();
  // DrawContour changes which contour is current, so the guard is set up before the first layer.
  TKeepCurrentContour keep(contours);
  // Later layers cover earlier ones: tiles lie at the bottom, contours run over them and the binds
  // come last.
  if (FObjects & poFullSlabs) DrawFullSlabs(Canvas);
  if (FObjects & poCutSlabs) DrawCutSlabs(Canvas);
  DrawFixtures(Canvas, *Storage(), PlanBox()->PixPerMetre());
  if (FObjects & poContours) DrawContours(Canvas);
  if (FObjects & poBind1) DrawBinds(Canvas, Storage()->Binds1(), FBind1Style);
  if (FObjects & poBind2) DrawBinds(Canvas, Storage()->Binds2(), FBind2Style);
  if (FObjects & poBind3) DrawBinds(Canvas, Storage()->Binds3(), FBind3Style);
}

// The records lie 1 mm inside the grid lines; the outline falls back on the lines, and two
// neighbours share the pixels of their common line.
void TPlotter::SlabRectangle(TCanvas& Canvas, int32_t Left, int32_t Top, int32_t Right,
                             int32_t Bottom) {
  const int32_t ppm = PlanBox()->PixPerMetre();
  // The extra pixel is there because a rectangle's right and bottom edges are exclusive. At 100
  // pixels per metre a record from 1 to 299 mm covers pixels 0 to 30, and its neighbour from 301
  // mm starts at pixel 30 again.
  Canvas.Rectangle(MmToPixels(Left - 1, ppm), MmToPixels(Top - 1, ppm),
                   MmToPixels(Right + 1, ppm) + 1, MmToPixels(Bottom + 1, ppm) + 1);
}

// A floor has tens of thousands: those in sight, in one batch.
void TPlotter::DrawFullSlabs(TCanvas& Canvas) {
  CopyPen(FSlab1Style.Pen(), Canvas.Pen());
  UseBrush(Canvas, FSlab1Style.Brush());
  const TRect clip = Canvas.ClipRect();
  const int32_t ppm = PlanBox()->PixPerMetre();
  // Emptying the vector keeps its memory, so repeated paints seldom allocate.
  FBoxes.clear();
  for (const TSlabRect& r : Storage()->FullSlabs().Items()) {
    const TRect b{MmToPixels(r.Left - 1, ppm), MmToPixels(r.Top - 1, ppm),
                  MmToPixels(r.Right + 1, ppm) + 1, MmToPixels(r.Bottom + 1, ppm) + 1};
    // Right and Bottom are exclusive, so a box that ends exactly at the clip's left edge has no
    // pixel in it and is left out.
    if (b.Right <= clip.Left || b.Left >= clip.Right || b.Bottom <= clip.Top ||
        b.Top >= clip.Bottom)
      continue;
    FBoxes.push_back(b);
  }
  Canvas.Rectangles(FBoxes);
}

void TPlotter::DrawCutSlabs(TCanvas& Canvas) {
  const TCutSlabs& slabs = Storage()->CutSlabs();
  const int32_t n = slabs.Intervals();
  const int32_t gw = Storage()->GridWidth(), gh = Storage()->GridHeight();
  auto cells = [&](const TCutSlab& s, bool inside) {
    // A tile of a room whose mains run the other way lies turned, and its cells with it.
    const int32_t w = s.Right - s.Left;
    // With a grid of 300 x 600 mm, a tile 598 mm wide is 2 mm off the height and 298 mm off the
    // width, so it counts as turned. On a tie it does not.
    const bool turned = gw != gh && std::abs(w - gh) < std::abs(w - gw);
    // The division drops the remainder: 333 mm in 10 intervals gives cells of 33 mm.
    const int32_t cw = (turned ? gh : gw) / n, ch = (turned ? gw : gh) / n;
    for (int32_t j = 0; j < n; ++j)
      for (int32_t k = 0; k < n; ++k) {
        // The first index is the column, the second the row.
        if ((s.Cells[k][j] != 0) != inside) continue;
        const int32_t x1 = s.Left + k * cw;
        const int32_t y1 = s.Top + j * ch;
        // The last column runs to the tile's edge and takes up what the division left over.
        const int32_t x2 = k == n - 1 ? s.Right : x1 + cw;
        const int32_t y2 = j == n - 1 ? s.Bottom : y1 + ch;
        SlabRectangle(Canvas, x1, y1, x2, y2);
      }
  };
  // A hundred cells a tile: the tiles out of sight are passed over. Their cells lie inside them.
  const TRect clip = Canvas.ClipRect();
  const int32_t ppm = PlanBox()->PixPerMetre();
  for (const TCutSlab& s : slabs.Items()) {
    if (MmToPixels(s.Right + 1, ppm) + 1 <= clip.Left ||
        MmToPixels(s.Left - 1, ppm) >= clip.Right ||
        MmToPixels(s.Bottom + 1, ppm) + 1 <= clip.Top || MmToPixels(s.Top - 1, ppm) >= clip.Bottom)
      continue;
    CopyPen(FSlab2Style.Pen(), Canvas.Pen());
    UseBrush(Canvas, FSlab2Style.Brush());
    cells(s, true);
    CopyPen(FSlab3Style.Pen(), Canvas.Pen());
    UseBrush(Canvas, FSlab3Style.Brush());
    cells(s, false);
    CopyPen(FSlab1Style.Pen(), Canvas.Pen());
    // With a filled brush the outline would paint over the cells just drawn.
    Canvas.Brush().SetStyle(TBrushStyle::bsClear);
    SlabRectangle(Canvas, s.Left, s.Top, s.Right, s.Bottom);
  }
}

void TPlotter::DrawContours(TCanvas& Canvas) {
  TContours& contours = Storage()->Contours();
  TKeepCurrentContour keep(contours);
  contours.SelectContour(0);
  if (contours.PointCount() > 0)
    for (int32_t n = 1; n <= contours.LastContour(); ++n)
      DrawContour(Canvas, n, n == contours.ActiveContour());
}

void TPlotter::DrawContour(TCanvas& Canvas, int32_t N, bool Highlighted) {
  TContours& contours = Storage()->Contours();
  contours.SelectContour(N);
  const int32_t count = contours.PointCount();
  if (count <= 0) return;
  size_t start = 0;
  // The points of all contours stand in one array, one contour after another. With counts of 5 and
  // 4, contour 3 starts at index 9.
  for (int32_t m = 1; m < N; ++m)
    start += static_cast<size_t>(contours.ContourCount(m));
  const TPlanPoint* p = contours.Points().data() + start;
  const int32_t ppm = PlanBox()->PixPerMetre();
  const TPen& pen = Highlighted ? FContourStyle.SelectedStyle() : FContourStyle.LineStyle();
  // Contours are stored closed, so no edge goes back from the last point to the first.
  for (int32_t i = 0; i + 1 < count; ++i)
    DrawLine(Canvas, p[i].X, p[i].Y, p[i + 1].X, p[i + 1].Y, ppm, pen);
  // Markers come after the lines so that they cover the line ends. A single point gets the first
  // marker only.
  DrawNode(Canvas, p[0].X, p[0].Y, ppm, FContourStyle.FirstNode());
  for (int32_t i = 1; i + 1 < count; ++i)
    DrawNode(Canvas, p[i].X, p[i].Y, ppm, FContourStyle.MidNode());
  if (count >= 2) DrawNode(Canvas, p[count - 1].X, p[count - 1].Y, ppm, FContourStyle.LastNode());
}

void TPlotter::DrawBinds(TCanvas& Canvas, const TBinds& Binds, TBindStyle& Style) {
  const int32_t ppm = PlanBox()->PixPerMetre();
  const bool full = (FObjects & poFullBind) != 0;
  for (const TBind& b : Binds.Items()) {
    // Binds marked Full are shown only when poFullBind is among the objects.
    if (!full && b.Full) continue;
    DrawLine(Canvas, b.X1, b.Y1, b.X2, b.Y2, ppm, Style.LineStyle());
    DrawNode(Canvas, b.X1, b.Y1, ppm, Style.NodeStyle());
    DrawNode(Canvas, b.X2, b.Y2, ppm, Style.NodeStyle());
  }
}

// The highlight moves at once, drawn straight on the plan box without repainting the rest.
void TPlotter::ActiveChanging() {
  if (!PlanBox() || !Storage() || !FBoundContours) return;
  // The contour that is still active is drawn again in the plain line style; 0 means that none is.
  const int32_t active = FBoundContours->ActiveContour();
  if (active > 0) DrawContour(PlanBox()->Canvas(), active, false);
}

void TPlotter::ActiveChanged() {
  // DrawContour reads the storage's set, which is the bound one, since SetStorage unbinds on a
  // change.
  if (!PlanBox() || !Storage() || !FBoundContours) return;
  const int32_t active = FBoundContours->ActiveContour();
  if (active > 0) DrawContour(PlanBox()->Canvas(), active, true);
}
