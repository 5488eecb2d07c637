// SPDX-License-Identifier: GPL-3.0-or-later
// Counted nouns: the Russian form by the count, a translation's own plural forms when it has them.
#include <gtest/gtest.h>

#include <string>

#include "platform/Translate.h"

namespace {

const TCountedNoun Contour{"контур", "контура", "контуров", "%n контуров"};

// 1 and 21 take the first form, 2-4 and 22-24 the second, the teens and the rest the third.
TEST(Translate, RussianCountsTakeTheirForm) {
  const struct {
    int64_t Count;
    const char* Want;
  } cases[] = {{0, "0 контуров"},     {1, "1 контур"},      {2, "2 контура"},
               {4, "4 контура"},      {5, "5 контуров"},    {11, "11 контуров"},
               {12, "12 контуров"},   {14, "14 контуров"},  {21, "21 контур"},
               {22, "22 контура"},    {25, "25 контуров"},  {111, "111 контуров"},
               {112, "112 контуров"}, {121, "121 контур"},  {1001, "1001 контур"}};
  for (const auto& c : cases)
    EXPECT_EQ(TrCount("T", Contour, c.Count), c.Want) << c.Count;
}

std::string English(const char*, const char* text, int64_t n) {
  if (std::string(text) != "%n контуров") return {}; // no translation of it
  return std::to_string(n) + (n == 1 ? " contour" : " contours");
}

// A translation's plural form wins; a text it lacks keeps the Russian form.
TEST(Translate, ATranslationGivesItsOwnPlurals) {
  SetTranslateFunc(nullptr, English);
  EXPECT_EQ(TrCount("T", Contour, 21), "21 contours");
  EXPECT_EQ(TrCount("T", Contour, 1), "1 contour");
  EXPECT_EQ(TrCount("T", {"комната", "комнаты", "комнат", "%n комнат"}, 21), "21 комната");
  SetTranslateFunc(nullptr);
  EXPECT_EQ(TrCount("T", Contour, 21), "21 контур");
}

} // namespace
