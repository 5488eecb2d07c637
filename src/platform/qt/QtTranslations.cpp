// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in English translation on QTranslator, and the seam's function reading it.
#include "platform/qt/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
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

// The plural form of the count's message, "%n" replaced by the count; nothing without one.
std::string TranslateCountWithQt(const char* Context, const char* Text, int64_t Count) {
  QString t = ProgramTexts().translate(Context, Text, nullptr, static_cast<int>(Count));
  return t.isEmpty() ? std::string() : t.replace("%n", QString::number(Count)).toStdString();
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
  SetTranslateFunc(english ? TranslateWithQt : nullptr, english ? TranslateCountWithQt : nullptr);
  // English numbers have a decimal point whatever the locale, and no digit groups, as the
  // Russian ones have none; Russian keeps the locale's numbers.
  if (english) {
    QLocale numbers(QLocale::English, QLocale::UnitedStates);
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(numbers);
  } else {
    QLocale::setDefault(QLocale::system());
  }
}

std::string ProgramDecimalSeparator() {
  return QLocale().decimalPoint().toStdString();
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
