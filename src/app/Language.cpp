// SPDX-License-Identifier: GPL-3.0-or-later
// The language setting and its menu.
#include "app/Language.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QSettings>

namespace {

// The store of the window places: read before the application object exists.
QSettings LanguageSettings() {
  return QSettings("Kavelund", "kavelund");
}

} // namespace

QString StoredLanguage() {
  const QString language = LanguageSettings().value("Language").toString();
  return language == "ru" || language == "en" ? language : QString();
}

void StoreLanguage(const QString& Language) {
  QSettings settings("Kavelund", "kavelund");
  if (Language.isEmpty())
    settings.remove("Language");
  else
    settings.setValue("Language", Language);
}

void AddLanguageMenu(QMenu* Menu, const std::function<void(const QString&)>& Note) {
  QMenu* languages = Menu->addMenu(QCoreApplication::translate("TMainForm", "Язык"));
  auto* group = new QActionGroup(languages);
  const QString stored = StoredLanguage();
  const struct {
    QString Language, Text;
  } choices[] = {{"", QCoreApplication::translate("TMainForm", "Как в системе")},
                 // Each language under its own name, so that it can be found in any.
                 {"ru", "Русский"},
                 {"en", "English"}};
  for (const auto& c : choices) {
    QAction* a = languages->addAction(c.Text);
    a->setCheckable(true);
    a->setChecked(c.Language == stored);
    a->setData(c.Language);
    group->addAction(a);
    QObject::connect(a, &QAction::triggered, languages, [a, Note] {
      StoreLanguage(a->data().toString());
      if (Note)
        Note(QCoreApplication::translate("TMainForm",
                                         "Язык сменится при следующем запуске программы"));
    });
  }
}
