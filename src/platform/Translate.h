// SPDX-License-Identifier: GPL-3.0-or-later
// The user's language for the texts of the platform-free layers: one function the program sets.
#pragma once

#include <cstdint>
#include <string>

// Marks a text for the translation tools where it is only named; Tr translates it where shown.
#define KV_TRANSLATE_NOOP(Context, Text) Text
// The same for a text with "%n" in it that a translation gives in its own plural forms.
#define KV_TRANSLATE_N_NOOP(Context, Text) Text

// Returns Text (UTF-8, Russian as written in the code) in the program's language.
using TTranslateFunc = std::string (*)(const char* Context, const char* Text);
// Returns the plural form of Text for Count, with "%n" replaced by Count, or nothing when the
// program's language has no translation of Text.
using TTranslateCountFunc = std::string (*)(const char* Context, const char* Text, int64_t Count);

// Set once at start by the program; until then, and in the tests, every text stays as written.
void SetTranslateFunc(TTranslateFunc Func, TTranslateCountFunc CountFunc = nullptr);

// Text in the program's language; Context names the class that shows it.
std::string Tr(const char* Context, const char* Text);

// A number and its noun. Russian picks one of its three forms (1, 21: One; 2-4, 22-24: Few;
// else Many); a translation has Counted, "%n" and the noun, in its own plural forms.
struct TCountedNoun {
  const char *One, *Few, *Many;
  const char* Counted; // KV_TRANSLATE_N_NOOP(Context, "%n " Many)
};
std::string TrCount(const char* Context, const TCountedNoun& Noun, int64_t Count);

// The decimal separator of the texts that name a length inside a label ("Направляющие 3,65 м."):
// a comma in Russian whatever the locale, as those labels always were; a point in English.
std::string LabelDecimalSeparator();
