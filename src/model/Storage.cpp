// SPDX-License-Identifier: GPL-3.0-or-later
// The plan document and the plan file: offsets, then 255 blocks of a count and its points.
#include "model/Storage.h"

#include "platform/BinaryFile.h"

namespace {

// Opens the tile system record after the contour blocks: "KVTS".
constexpr uint32_t SystemRecordTag = 0x5354564B;
constexpr size_t MaxTail = 1u << 20;

} // namespace

TStorage::TStorage() {
  FContours.OnChange = [this](TObject*) { ClearResults(); };
  // The print styles as the main window gives them.
  FSlab2Style.Brush().SetColor(clRed);
  FSlab2Style.Brush().SetStyle(TBrushStyle::bsDiagCross);
  FRulerBrush.SetColor(13761788);
}

TStorage::~TStorage() {
  FContours.OnChange = nullptr;
  SetReportBox(nullptr);
}

void TStorage::Notification(TComponent* AComponent, TOperation Operation) {
  if (Operation == TOperation::opRemove && AComponent == FReportBox) FReportBox = nullptr;
}

static int32_t ClampGrid(int32_t v) {
  return v < 10 ? 10 : (v > 2000 ? 2000 : v);
}

void TStorage::SetGridWidth(int32_t v) {
  v = ClampGrid(v);
  if (v != FGridWidth) ++FRevision;
  FGridWidth = v;
}
void TStorage::SetGridHeight(int32_t v) {
  v = ClampGrid(v);
  if (v != FGridHeight) ++FRevision;
  FGridHeight = v;
}

void TStorage::SetXOffset(int32_t v) {
  if (v == FXOffset) return;
  FXOffset = v;
  ++FRevision;
  Saved = false;
}

void TStorage::SetYOffset(int32_t v) {
  if (v == FYOffset) return;
  FYOffset = v;
  ++FRevision;
  Saved = false;
}

void TStorage::SetTileSystem(TTileSystem v) {
  if (v == TileSystem()) return;
  FBindsLength.SetSystem(v);
  FGridWidth = FGridHeight = FBindsLength.Tile();
  ClearResults();
}

void TStorage::SetIntervals(int32_t v) {
  if (v < 2 || v > 10 || v == FIntervals) return;
  FIntervals = v;
  ++FRevision;
}

void TStorage::ClearResults() {
  FFullSlabs.Clear();
  FCutSlabs.Clear();
  FBinds1.Clear();
  FBinds2.Clear();
  FBinds3.Clear();
  FResults.Clear();
  FMainStretches.clear();
  ++FRevision;
  Saved = false;
}

void TStorage::ClearLayout() {
  FResults.SlabCount = 0;
  FResults.PerimeterLength = 0;
  for (int32_t i = 1; i <= 3; ++i)
    FResults.SetBindCount(i, 0);
  FCutSlabs.Clear();
  FFullSlabs.Clear();
  FBinds1.Clear();
  FBinds2.Clear();
  FBinds3.Clear();
  FMainStretches.clear();
  ++FRevision;
}

void TStorage::SaveToFile(const std::string& FileName) {
  TKeepCurrentContour keep(FContours);
  TFileWriter w(FileName);
  w.WriteInt32(FXOffset);
  w.WriteInt32(FYOffset);
  for (int32_t n = 1; n <= TContours::MaxContour; ++n) {
    FContours.SelectContour(n);
    w.WriteInt32(FContours.PointCount());
    for (int32_t i = 0; i < FContours.PointCount(); ++i) {
      TPlanPoint p;
      FContours.GetPoint(i, p);
      w.WriteInt32(p.X);
      w.WriteInt32(p.Y);
    }
  }
  // Plans of 610 stay as they always were; readers that stop after the contours ignore this.
  if (TileSystem() != TTileSystem::ts610) {
    w.WriteInt32(static_cast<int32_t>(SystemRecordTag));
    w.WriteInt32(static_cast<int32_t>(TileSystem()));
  }
  if (!Background.Empty()) {
    const std::vector<uint8_t> payload = BackgroundPayload(Background);
    w.WriteInt32(static_cast<int32_t>(BackgroundRecordTag));
    w.WriteInt32(static_cast<int32_t>(payload.size()));
    w.WriteBytes(payload.data(), payload.size());
  }
  w.Commit();
  Saved = true;
}

void TStorage::LoadFromFile(const std::string& FileName) {
  TFileReader r(FileName);
  ++FRevision;
  FXOffset = r.ReadInt32();
  FYOffset = r.ReadInt32();
  for (int32_t n = 1; n <= TContours::MaxContour; ++n) {
    FContours.SelectContour(n);
    // The count comes from outside: points are read one by one, never reserved by it.
    const int32_t count = r.ReadInt32();
    for (int32_t i = 0; i < count; ++i) {
      TPlanPoint p;
      p.X = r.ReadInt32();
      p.Y = r.ReadInt32();
      FContours.AddPoint(p);
    }
  }
  // The records after the contours; a tail larger than any record set is damage.
  std::vector<uint8_t> tail;
  uint8_t chunk[4096];
  for (size_t got = 0; tail.size() <= MaxTail && (got = r.ReadUpTo(chunk, sizeof chunk)) > 0;)
    tail.insert(tail.end(), chunk, chunk + got);
  auto at = [&tail](size_t i) {
    return uint32_t(tail[i]) | uint32_t(tail[i + 1]) << 8 | uint32_t(tail[i + 2]) << 16 |
           uint32_t(tail[i + 3]) << 24;
  };
  TTileSystem system = TTileSystem::ts610;
  LoadWarning.clear();
  Background = {};
  size_t pos = 0;
  if (tail.size() >= 4 && at(0) == SystemRecordTag) {
    if (tail.size() >= 8 && TileSystemValid(int32_t(at(4)))) {
      system = static_cast<TTileSystem>(int32_t(at(4)));
      pos = 8;
    } else {
      LoadWarning = "Запись системы плитки не прочитана; план открыт с плиткой 610 мм";
      pos = tail.size();
    }
  }
  if (pos + 4 <= tail.size() && at(pos) == BackgroundRecordTag) {
    const bool read = tail.size() - pos >= 8 && at(pos + 4) <= tail.size() - pos - 8 &&
                      ReadBackgroundPayload(tail.data() + pos + 8, at(pos + 4), Background);
    if (!read) LoadWarning = "Запись чертежа подложки не прочитана; план открыт без подложки";
  } else if (pos == 0 && !tail.empty()) {
    LoadWarning = "Запись системы плитки не прочитана; план открыт с плиткой 610 мм";
  }
  SetTileSystem(system);
  Saved = true;
}
