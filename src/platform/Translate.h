// SPDX-License-Identifier: GPL-3.0-or-later
// The user's language for the texts of the platform-free layers: one function the program sets.
#pragma once

#include <string>

// Marks a text for the translation tools where it is only named; Tr translates it where shown.
#define KV_TRANSLATE_NOOP(Context, Text) Text

// Returns Text (UTF-8, Russian as written in the code) in the program's language.
using TTranslateFunc = std::string (*)(const char* Context, const char* Text);

// Set once at start by the program; until then, and in the tests, every text stays as written.
void SetTranslateFunc(TTranslateFunc Func);

// Text in the program's language; Context names the class that shows it.
std::string Tr(const char* Context, const char* Text);
