// SPDX-License-Identifier: GPL-3.0-or-later
// The language chosen under "Параметры → Язык": kept with the window places, never in a .kpm.
#pragma once

#include <QString>
#include <functional>

class QMenu;

// "ru", "en", or empty for the locale's choice.
QString StoredLanguage();
void StoreLanguage(const QString& Language);

// Adds "Язык" with its three choices to Menu; Note is told that the choice takes effect at the
// next start (the window's texts are set when it is built).
void AddLanguageMenu(QMenu* Menu, const std::function<void(const QString&)>& Note);
