// SPDX-License-Identifier: GPL-3.0-or-later
// The kavelund program: the application title, the main window and the event loop.
#include <QApplication>
#include <QLocale>
#include <cstring>
#include <iostream>

#include "app/Icons.h"
#include "app/MainForm.h"
#include "app/Language.h"
#include "platform/Translate.h"
#include "platform/qt/QtTimer.h"
#include "platform/qt/QtTranslations.h"

namespace {

const char* const Help = KV_TRANSLATE_NOOP(
    "kavelund",
    "Использование: kavelund [--help | --version] [--] [ПЛАН.kdf]\n"
    "\n"
    "Кавелунд подвесных потолков: контуры помещений, раскладка плитки и направляющих,\n"
    "смета и отчет. Открывает план, если он назван (путь с пробелами можно не брать в кавычки).\n"
    "\n"
    "  --help     показать эту справку\n"
    "  --version  показать версию\n"
    "  --         дальше только путь к плану, даже если он начинается с «-»\n"
    "\n"
    "Расчет без окна: kavelund-calc --help.\n");

} // namespace

int main(int argc, char* argv[]) {
  // The language of every text, the help's included: the one chosen in the window, else the
  // locale's.
  LoadProgramTexts(ProgramLanguage(StoredLanguage(), QLocale::system().uiLanguages()));
  // Answered before any window exists, so they work without a display.
  if (argc > 1 && std::strcmp(argv[1], "--help") == 0) {
    std::cout << Tr("kavelund", Help);
    return 0;
  }
  if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
    std::cout << "kavelund " << KAVELUND_VERSION << "\n";
    return 0;
  }
  QApplication app(argc, argv);
  // Timers of the tools run on the event loop.
  InstallQtTimers();
  // Qt's own dialogs and buttons speak the program's language too.
  InstallProgramTexts(app);
  // The program's name for the desktop; a display name would be added to every window title.
  QApplication::setApplicationName("Кавелунд");
  // Where the windows' places are kept between runs.
  QApplication::setOrganizationName("Kavelund");
  QGuiApplication::setDesktopFileName("org.example.kavelund");
  QApplication::setWindowIcon(QIcon(ProgramIcon(64)));
  QStringList args = QApplication::arguments();
  args.removeFirst();
  if (!args.isEmpty() && args.first() == "--") args.removeFirst();
  TMainForm window(args, QApplication::applicationDirPath());
  window.show();
  const int code = QApplication::exec();
  // A search stopped just before the window closed answers within an offset.
  TPlanJob::WaitForStopped();
  return code;
}
