// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in English translation on QTranslator, and the seam's function reading it.
#include "platform/qt/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "platform/Translate.h"

namespace {

QTranslator& ProgramTexts() {
  static QTranslator translator;
  return translator;
}

QTranslator& QtTexts() {
  static QTranslator translator;
  return translator;
}

QString& Loaded() {
  static QString language = "ru";
  return language;
}

// The translator itself is asked, not the application: the calculator has none for its help.
std::string TranslateWithQt(const char* Context, const char* Text) {
  const QString t = ProgramTexts().translate(Context, Text);
  return t.isEmpty() ? std::string(Text) : t.toStdString();
}

} // namespace

QString ProgramLanguage(const QString& Setting, const QStringList& UiLanguages) {
  if (Setting == "en" || Setting == "ru") return Setting;
  if (!UiLanguages.isEmpty() && UiLanguages.first().startsWith("en", Qt::CaseInsensitive))
    return "en";
  return "ru";
}

void LoadProgramTexts(const QString& Language) {
  // Russian is the language of the code: no translation at all.
  const bool english = Language == "en" && ProgramTexts().load(":/i18n/kavelund_en.qm");
  if (!english) (void)ProgramTexts().load(QString());
  Loaded() = english ? "en" : "ru";
  SetTranslateFunc(english ? TranslateWithQt : nullptr);
}

void InstallProgramTexts(QCoreApplication& App) {
  (void)App;
  QCoreApplication::removeTranslator(&ProgramTexts());
  QCoreApplication::removeTranslator(&QtTexts());
  if (Loaded() == "en") {
    QCoreApplication::installTranslator(&ProgramTexts());
  } else if (QtTexts().load("qtbase_ru", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    // The program speaks Russian, so Qt's own dialogs and buttons do too.
    QCoreApplication::installTranslator(&QtTexts());
  }
}

QString LoadedLanguage() {
  return Loaded();
}
