// What the contour editing tools share: edge distances, angles, the drawing area, grips,
// status panels, circle marks and scrolling the view while a drag leaves it.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>

#include "model/Contours.h"
#include "model/TypesDef.h"
#include "platform/Canvas.h"
#include "platform/StatusBar.h"
#include "platform/Timer.h"
#include "view/PlanBox.h"

// The points of the current contour, in order.
std::span<const TPlanPoint> CurrentPoints(const TContours& Contours);

// Distance from Q to the segment A-B in whole mm, from the rounded distances: the projection
// of Q measured from A, rounded, decides whether the segment or its nearer end counts.
int32_t EdgeDistance(TPlanPoint A, TPlanPoint B, TPlanPoint Q);

// The middle of A-B, halves rounded to even.
TPlanPoint Midpoint(TPlanPoint A, TPlanPoint B);

// The angle at P between P-L and P-R (0..pi) by the cosine rule on rounded distances;
// 0 when either edge has no length.
double CornerAngle(TPlanPoint P, TPlanPoint L, TPlanPoint R);

// "Угол: 90°0'": whole degrees and minutes, cut off.
std::string AngleText(double Radians);
inline const char* const ZeroAngleText = "Угол: 0°0'";

// Smallest and largest X and Y of the points, the maxima starting at 0 as the contour set's
// bounds do, and the middle of that box, halves rounded to even.
TPlanPoint BoxCentre(std::span<const TPlanPoint> Points);

// The plan less a margin of Border mm along each edge, bounds included.
bool InDrawingArea(const TPlanBox& Box, int32_t Border, int32_t X, int32_t Y);

// The first of the points within 10 pixels of Q at the box's scale; -1 when none is.
int32_t FindGrip(std::span<const TPlanPoint> Points, TPlanPoint Q, int32_t PixPerMetre);

// An inverting circle of the given radius in pixels around P; drawn twice it vanishes.
void DrawCircleMark(TCanvas& Canvas, TPlanPoint P, int32_t PixPerMetre, int32_t Radius);

// A tool's panels at the end of the status bar, each as wide as its template text.
struct TPanelText {
  const char* Template;
  const char* Text;
};
// Appends the panels and returns the index of the first.
int32_t AddPanels(TStatusBar& Bar, std::initializer_list<TPanelText> Panels);
void DeletePanels(TStatusBar& Bar, int32_t First, int32_t Count);

// Whether the cursor lies in the plan box's client rectangle, its bounds included.
bool CursorInView(const TPlanBox& Box);

// One tick of a drag's scroll timer: back in the view, the timer stops and the box is
// redrawn; outside it, the view scrolls twice the distance to the edge it passed.
void AutoScrollStep(TPlanBox& Box, TTimer& Timer, bool Scrolling);

// A timer as the drawing tools use it: 50 ms, off, calling Tick.
std::unique_ptr<TTimer> NewScrollTimer(TNotifyEvent Tick);
