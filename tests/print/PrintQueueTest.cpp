// SPDX-License-Identifier: GPL-3.0-or-later
// The report window printing through a real print queue: a CUPS scheduler started in a
// temporary folder with a cups-pdf printer as the default, and the PDF file that queue writes.
#include <gtest/gtest.h>

#include <QPrinterInfo>

#include <chrono>
#include <csignal>
#include <fstream>
#include <pwd.h>
#include <regex>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "Poppler.h"
#include "TestFiles.h"
#include "app/RprtForm.h"
#include "app/ToolBtn.h"
#include "model/Storage.h"
#include "report/FullReport.h"

namespace {

using namespace std::chrono_literals;

const char* const Queue = "KavelundPDF";
const char* const Ppd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";

bool Executable(const std::string& path) {
  return access(path.c_str(), X_OK) == 0;
}

template <class F> bool WaitFor(F&& done, std::chrono::seconds limit) {
  for (auto end = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < end;
       std::this_thread::sleep_for(100ms))
    if (done()) return true;
  return done();
}

// Where cups-pdf puts the files of the user running the test: its "Out" setting.
std::string OutputFolder() {
  std::ifstream conf("/etc/cups/cups-pdf.conf");
  std::string line, out = "${HOME}/PDF";
  std::smatch m;
  while (std::getline(conf, line))
    if (std::regex_match(line, m, std::regex("\\s*Out\\s+(\\S+)\\s*"))) out = m[1];
  const passwd* me = getpwuid(getuid());
  const size_t home = out.find("${HOME}");
  if (home != std::string::npos) out.replace(home, 7, me ? me->pw_dir : "");
  return out;
}

std::set<std::string> Files(const std::string& folder) {
  std::set<std::string> out;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec))
    out.insert(e.path().string());
  return out;
}

// A scheduler of its own: configuration, spool and logs in a temporary folder, listening on a
// socket there, with one cups-pdf queue as the default printer of this process.
class Scheduler {
public:
  std::string Skip; // why it cannot run here, empty when it runs

  Scheduler() {
    if (!Executable("/usr/sbin/cupsd") || !Executable("/usr/sbin/lpadmin"))
      Skip = "the CUPS scheduler is not installed (cups, cups-client)";
    else if (!fs::exists("/usr/lib/cups/backend/cups-pdf") || !fs::exists(Ppd))
      Skip = "the CUPS PDF printer is not installed (printer-driver-cups-pdf)";
    else if (getuid() != 0)
      Skip = "cups-pdf writes its files only for a scheduler run by root";
    else if (!HavePoppler())
      Skip = "poppler-utils is not installed";
    if (!Skip.empty()) return;
    for (const char* d : {"spool", "cache", "state", "log", "ppd", "tmp"})
      fs::create_directories(dir.path / d);
    fs::permissions(dir.path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    // The filters run as lp and keep their temporary files here.
    fs::permissions(dir.path / "tmp", fs::perms::all | fs::perms::sticky_bit);
    Socket = dir / "cups.sock";
    std::ofstream(dir / "cupsd.conf") << "Listen " << Socket << "\n"
                                      << "LogLevel warn\nBrowsing Off\nWebInterface No\n"
                                         "DefaultAuthType None\n"
                                         "<Location />\n  Order allow,deny\n  Allow all\n"
                                         "</Location>\n<Policy default>\n  <Limit All>\n"
                                         "    Order deny,allow\n  </Limit>\n</Policy>\n";
    std::ofstream(dir / "cups-files.conf")
        << "ServerRoot " << dir.path.string() << "\nRequestRoot " << (dir / "spool") << "\nTempDir "
        << (dir / "tmp") << "\nCacheDir " << (dir / "cache") << "\nStateDir " << (dir / "state")
        << "\nAccessLog " << (dir / "log/access_log") << "\nErrorLog " << (dir / "log/error_log")
        << "\nPageLog " << (dir / "log/page_log")
        << "\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\nUser lp\nGroup lp\n"
           "SystemGroup root\n";
    FPid = fork();
    if (FPid == 0) {
      execl("/usr/sbin/cupsd", "cupsd", "-f", "-c", (dir / "cupsd.conf").c_str(), "-s",
            (dir / "cups-files.conf").c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    if (FPid < 0 || !WaitFor([&] { return fs::exists(Socket); }, 20s)) {
      Skip = "the CUPS scheduler did not start: " + ReadText(dir / "log/error_log");
      return;
    }
    // Read by the print system when the program first asks it for printers.
    setenv("CUPS_SERVER", Socket.c_str(), 1);
    setenv("PRINTER", Queue, 1);
    const std::string admin = "CUPS_SERVER=" + Quoted(Socket) + " /usr/sbin/lpadmin ";
    if (std::system(
            (admin + "-p " + Queue + " -E -v cups-pdf:/ -P " + Ppd + " 2>/dev/null").c_str()) !=
            0 ||
        std::system((admin + "-d " + Queue).c_str()) != 0)
      Skip = "the scheduler did not take the cups-pdf queue";
  }
  ~Scheduler() {
    unsetenv("CUPS_SERVER");
    unsetenv("PRINTER");
    if (FPid > 0) {
      kill(FPid, SIGTERM);
      waitpid(FPid, nullptr, 0);
    }
  }
  std::string Log() { return ReadText(dir / "log/error_log"); }

  TempDir dir;
  std::string Socket;

private:
  pid_t FPid = -1;
};

} // namespace

TEST(PrintQueue, TheWindowsPrintJobComesOutOfTheQueueAsVectorPages) {
  Scheduler cups;
  if (!cups.Skip.empty()) GTEST_SKIP() << cups.Skip;
  ASSERT_EQ(QPrinterInfo::defaultPrinter().printerName().toStdString(), Queue);
  const std::string out = OutputFolder();
  const std::set<std::string> before = Files(out);

  TStorage storage;
  storage.Contours().SelectContour(1);
  for (TPlanPoint p : {TPlanPoint{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}, {0, 0}})
    storage.Contours().AddPoint(p);
  TRprtForm form;
  form.ReportBox1.PlanName = "Зал.kdf";
  BuildReport(storage, form.ReportBox1, ",");
  form.ReportBox1.ShowCurrentPage();
  form.Activated();
  form.PrnSelectBtn->SetDown(true); // the window's own printing: its printer is the default one

  // cups-pdf names its file after the job, the document's title, with bytes beyond ASCII as
  // octal numbers: "Кавелунд" begins 320_232_320_260.
  std::string file;
  const bool done = WaitFor(
      [&] {
        for (const std::string& f : Files(out))
          if (!before.count(f) && f.ends_with(".pdf") && PdfPageCount(f) == 7) file = f;
        return !file.empty();
      },
      120s);
  ASSERT_TRUE(done) << "no file from the queue in " << out << "\n" << cups.Log();
  EXPECT_NE(fs::path(file).filename().string().find("320_232_320_260"), std::string::npos) << file;
  const std::string images = CommandOutput("pdfimages -list " + Quoted(file));
  EXPECT_EQ(std::count(images.begin(), images.end(), '\n'), 2) << images; // no pictures
  fs::remove(file);
}
