// SPDX-License-Identifier: GPL-3.0-or-later
// Offcut stock counted on lengths: the pairing takes the longest piece and the longest partner
// that fits each stock option, which only the lengths decide.
#include "layout/OffcutCount.h"

#include <algorithm>
#include <bit>
#include <cmath>

TOffcutCount::TOffcutCount(int32_t Bind1, int32_t Bind2, int32_t Bind3, int32_t ScrapLength)
    : FBind1(Bind1), FBind2(Bind2), FBind3(Bind3), FScrapLength(std::max(0, ScrapLength)),
      FCount(static_cast<size_t>(std::max({Bind1, Bind2, Bind3})) + 1),
      FBits((FCount.size() + 63) / 64), FSummary((FBits.size() + 63) / 64),
      FScraps(static_cast<size_t>(FScrapLength) + 1) {
  Clear();
}

void TOffcutCount::Clear() {
  for (int32_t v : FAdded)
    FCount[v] = 0;
  FAdded.clear();
  std::fill(FBits.begin(), FBits.end(), 0);
  std::fill(FSummary.begin(), FSummary.end(), 0);
  std::fill(FScraps.begin(), FScraps.end(), 0);
  FCount[0] = 1;
  List(0);
  FPieces = FScrapCount = 0;
  FTotalLength = 0;
}

int32_t TOffcutCount::Longest(int32_t atMost) {
  if (atMost < 0) return -1;
  if (atMost >= static_cast<int32_t>(FCount.size()))
    atMost = static_cast<int32_t>(FCount.size()) - 1;
  auto highest = [](uint64_t bits) { return 63 - std::countl_zero(bits); };
  int32_t word = atMost >> 6;
  const uint64_t below = FBits[word] & (~uint64_t(0) >> (63 - (atMost & 63)));
  if (below) return word * 64 + highest(below);
  // The highest word below with a length in it.
  for (int32_t s = word >> 6; s >= 0; --s) {
    uint64_t words = FSummary[s];
    if (s == word >> 6) words &= (uint64_t(1) << (word & 63)) - 1;
    if (words) {
      word = s * 64 + highest(words);
      return word * 64 + highest(FBits[word]);
    }
  }
  return -1;
}

void TOffcutCount::Take(int32_t length, int32_t pieces) {
  FCount[length] -= pieces;
  FPieces -= pieces;
  if (FCount[length] > 0) return;
  uint64_t& bits = FBits[length >> 6];
  bits &= ~(uint64_t(1) << (length & 63));
  if (!bits) FSummary[length >> 12] &= ~(uint64_t(1) << ((length >> 6) & 63));
}

std::array<int32_t, 3> TOffcutCount::Stock() {
  std::array<int32_t, 3> bought{};
  // Stage 1: the longest piece with the partner that wastes least, the earlier option on a tie.
  const int32_t stock[4] = {FBind1, 2 * FBind2, FBind2, FBind3};
  const int32_t runners[4] = {1, 2, 1, 1};
  const int32_t kinds[4] = {0, 1, 1, 2};
  std::vector<int32_t> remainders;
  int32_t top = static_cast<int32_t>(FCount.size()) - 1;
  while (FPieces > 0) {
    const int32_t j = top = Longest(top);
    Take(j, 1);
    int32_t best = FBind1 + 10, partner = 0, option = -1;
    for (int32_t o = 0; o < 4; ++o) {
      const int32_t p = Longest(stock[o] - j);
      if (p < 0) continue;
      const int32_t w = stock[o] - j - p;
      if (w < best) {
        best = w;
        partner = p;
        option = o;
      }
    }
    if (option < 0) break; // a piece longer than every stock; the lengths rule it out
    // The same choice repeats while pieces of both lengths are left: the longest stays the
    // longest, the chosen partner stays the best of its option, and the other options can only
    // lose their partners to shorter ones, which wastes more.
    const int32_t pieces = FCount[j] + 1;
    int32_t times;
    if (partner == 0)
      times = pieces;
    else if (partner == j)
      times = pieces / 2;
    else
      times = std::min(pieces, FCount[partner]);
    // j was taken once above; put it back so that Take sees its whole count go.
    FCount[j] += 1;
    FPieces += 1;
    Take(j, partner == j ? 2 * times : times);
    if (partner > 0 && partner != j) Take(partner, times);
    if (best > 0) remainders.insert(remainders.end(), static_cast<size_t>(times), best);
    bought[kinds[option]] += runners[option] * times;
  }
  // Stage 2: each remainder, shortest first, takes the longest scrap that nearly fills it, and
  // the rest of it is tried next.
  std::sort(remainders.begin(), remainders.end());
  const int32_t limit = FScrapLength + 10;
  size_t next = 0;
  int32_t current = -1; // the rest being tried, -1 for none
  while (FScrapCount > 0 && (current >= 0 || next < remainders.size())) {
    int32_t j;
    if (current >= 0) {
      j = current;
      current = -1;
    } else {
      j = remainders[next++];
      // Sorted: no later remainder is short enough for a scrap either.
      if (j >= limit + FScrapLength) break;
    }
    int32_t len = std::min(j, FScrapLength);
    while (len > 0 && FScraps[len] == 0)
      --len;
    if (len <= 0 || FScraps[len] == 0 || j - len >= limit) continue;
    --FScraps[len];
    --FScrapCount;
    if (j - len > 0) current = j - len;
  }
  // Stage 3: stock for the scraps that are left, by their total length.
  int64_t total = 0;
  for (size_t v = 0; v < FScraps.size(); ++v)
    total += int64_t(v) * FScraps[v];
  const int64_t n1 = total / FBind1;
  total -= n1 * FBind1;
  const int64_t n2 = total / FBind2;
  total -= n2 * FBind2;
  const int64_t n3 = (total + FBind3 - 1) / FBind3;
  bought[0] += static_cast<int32_t>(n1);
  bought[1] += static_cast<int32_t>(n2);
  bought[2] += static_cast<int32_t>(n3);
  return bought;
}
