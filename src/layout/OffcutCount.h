// SPDX-License-Identifier: GPL-3.0-or-later
// The stock runners that the offcut optimisation buys for a set of cut pieces, from their lengths
// alone: the counts of TRunnerOffcuts without the lists, for the placement search.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

class TOffcutCount {
public:
  // Bind1, Bind2, Bind3 as the document's nominal lengths, ScrapLength as its scrap limit.
  TOffcutCount(int32_t Bind1, int32_t Bind2, int32_t Bind3, int32_t ScrapLength);

  void Clear();
  // A head or tail piece of a runner stretch.
  void Add(int32_t Length) {
    FTotalLength += Length;
    if (Length > FScrapLength) {
      if (FCount[Length]++ == 0) {
        FAdded.push_back(Length);
        List(Length);
      }
      ++FPieces;
    } else {
      ++FScraps[Length];
      ++FScrapCount;
    }
  }
  // The stock runners of each length the three stages buy for the pieces added since Clear.
  std::array<int32_t, 3> Stock();
  // The length of all pieces added since Clear.
  int64_t TotalLength() const { return FTotalLength; }

private:
  int32_t Longest(int32_t AtMost); // the longest listed length not above AtMost, -1 for none
  void Take(int32_t Length, int32_t Pieces); // Pieces of that length are bought
  void List(int32_t Length) {
    FBits[Length >> 6] |= uint64_t(1) << (Length & 63);
    FSummary[Length >> 12] |= uint64_t(1) << ((Length >> 6) & 63);
  }

  int32_t FBind1, FBind2, FBind3, FScrapLength;
  std::vector<int32_t> FCount; // pieces by length; length 0 is the placeholder, always there
  // The lengths listed, a bit each, and the words of them that have a bit set.
  std::vector<uint64_t> FBits, FSummary;
  std::vector<int32_t> FScraps; // scraps by length
  int32_t FPieces = 0, FScrapCount = 0;
  int64_t FTotalLength = 0;
  std::vector<int32_t> FAdded; // lengths listed since Clear
};
