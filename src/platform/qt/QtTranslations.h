// SPDX-License-Identifier: GPL-3.0-or-later
// The program's language: Russian as written, or English from the built-in translation.
#pragma once

#include <QString>
#include <QStringList>
#include <string>

class QCoreApplication;

// "en" or "ru": Setting when it names one of them, else English for an English locale (the
// first of UiLanguages, as QLocale::system() lists LANGUAGE, LC_ALL, LC_MESSAGES, LANG) and
// Russian for every other.
QString ProgramLanguage(const QString& Setting, const QStringList& UiLanguages);

// Loads the texts of Language ("en" or "ru") and sends the platform-free layers' texts
// through them; works before an application object exists, as the calculator's help needs.
// Makes QLocale() the program's numbers: English ones in English, the locale's in Russian.
void LoadProgramTexts(const QString& Language);

// The decimal separator of the numbers shown: "." in English, the locale's in Russian.
std::string ProgramDecimalSeparator();

// Installs the loaded texts, and Qt's own in the same language, into the application, so that
// tr() and Qt's dialogs speak it too.
void InstallProgramTexts(QCoreApplication& App);

// The language loaded last: "en" or "ru".
QString LoadedLanguage();
