// The kavelund program: the application title, the main window and the event loop.
#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "app/Icons.h"
#include "app/MainForm.h"
#include "platform/qt/QtTimer.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // Timers of the tools run on the event loop.
  InstallQtTimers();
  // The program speaks Russian, so Qt's own dialogs and buttons do too.
  QTranslator qtTexts;
  if (qtTexts.load("qtbase_ru", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtTexts);
  // The program's name for the desktop; a display name would be added to every window title.
  QApplication::setApplicationName("Кавелунд");
  // Where the windows' places are kept between runs.
  QApplication::setOrganizationName("Kavelund");
  QGuiApplication::setDesktopFileName("kavelund");
  QApplication::setWindowIcon(QIcon(ProgramIcon(64)));
  QStringList args = QApplication::arguments();
  args.removeFirst();
  TMainForm window(args, QApplication::applicationDirPath());
  window.show();
  return QApplication::exec();
}
