// SPDX-License-Identifier: GPL-3.0-or-later
// The translation seam: no function set means the texts as written.
#include "platform/Translate.h"

#include <atomic>

namespace {
// Atomic: the placement search's threads read texts while the window runs.
std::atomic<TTranslateFunc> Translator{nullptr};
std::atomic<TTranslateCountFunc> CountTranslator{nullptr};
} // namespace

void SetTranslateFunc(TTranslateFunc Func, TTranslateCountFunc CountFunc) {
  Translator.store(Func);
  CountTranslator.store(CountFunc);
}

std::string Tr(const char* Context, const char* Text) {
  if (!Text) return {};
  const TTranslateFunc f = Translator.load();
  return f ? f(Context, Text) : std::string(Text);
}

std::string TrCount(const char* Context, const TCountedNoun& Noun, int64_t Count) {
  if (const TTranslateCountFunc f = CountTranslator.load(); f && Noun.Counted) {
    std::string t = f(Context, Noun.Counted, Count);
    if (!t.empty()) return t;
  }
  const int64_t n = Count < 0 ? -Count : Count;
  const int64_t tens = n % 100, units = n % 10;
  const char* word = Noun.Many;
  if (tens < 11 || tens > 14) {
    if (units == 1)
      word = Noun.One;
    else if (units >= 2 && units <= 4)
      word = Noun.Few;
  }
  return std::to_string(Count) + " " + word;
}

std::string LabelDecimalSeparator() {
  // The separator is a text of the language, so that a translation sets its own.
  return Tr("TLabel", ",");
}
