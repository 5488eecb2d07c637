// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target of the parameters file: read, write, read the written file again, build the table
// with the prices read.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "ParamsSet.h"
#include "layout/ReportTable.h"
#include "model/Records.h"
#include "model/Storage.h"
#include "platform/BinaryFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  static const std::string in = ScratchPath("in.kpm"), out = ScratchPath("out.kpm");
  WriteScratch(in, Data, Size);
  TParamsSet set;
  bool complete = true;
  try {
    ReadParamsFile(in, set.Targets());
  } catch (const EInOutError&) {
    complete = false;
  }
  // Records are skipped, never refused: only a file shorter than its fixed part fails.
  if (complete != (Size >= static_cast<size_t>(ParamsFileSize)))
    Finding("a file was read beyond its end or refused before it");

  try {
    WriteParamsFile(out, set.Targets());
    const std::vector<uint8_t> first = ReadScratch(out);
    // The placement settings' record of 16 bytes follows only when they are not the defaults.
    const size_t placement = set.Placement.Default() ? 0 : 16;
    if (first.size() != static_cast<size_t>(ParamsFileSize + ParamsTailSize) + placement)
      Finding("written size");
    TParamsSet again;
    ReadParamsFile(out, again.Targets());
    WriteParamsFile(out, again.Targets());
    if (ReadScratch(out) != first) Finding("a second write wrote other bytes");
  } catch (const EInOutError& e) {
    Finding(e.what());
  }

  // The report table of a small laid-out plan, priced as the file says.
  TStorage s;
  TPrices& p = s.Prices();
  for (int32_t i = 0; i < TPrices::PriceCount; ++i)
    p.SetPrice(i, set.Prices.Price(i));
  p.CeilingCost = set.Prices.CeilingCost;
  p.CornerCost = set.Prices.CornerCost;
  TResultStorage& r = s.Results();
  r.SlabCount = 61;
  r.RealArea = 20000000;
  r.PerimeterLength = 18300;
  r.SetBindCount(1, 4);
  r.SetBindCount(2, 20);
  r.SetBindCount(3, 30);
  const TReportTable t = ReportTable(s);
  if (t.O < 0) Finding("negative runner overrun");
  ReportRows(t, ",");
  return 0;
}
