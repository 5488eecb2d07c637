// SPDX-License-Identifier: GPL-3.0-or-later
// The translation seam: no function set means the texts as written.
#include "platform/Translate.h"

#include <atomic>

namespace {
// Atomic: the placement search's threads read texts while the window runs.
std::atomic<TTranslateFunc> Translator{nullptr};
} // namespace

void SetTranslateFunc(TTranslateFunc Func) {
  Translator.store(Func);
}

std::string Tr(const char* Context, const char* Text) {
  if (!Text) return {};
  const TTranslateFunc f = Translator.load();
  return f ? f(Context, Text) : std::string(Text);
}
