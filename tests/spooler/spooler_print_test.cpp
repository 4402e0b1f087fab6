// Printing through the real Qt print path to a queue of a real print
// server: a private cupsd started by spooler_print_test.sh, whose cups-pdf
// queue writes each job it prints as a PDF file into the test's folder.
// Copies come back whole, a cancelled job never reaches the queue, and a
// queue that refuses jobs or a print server that stops is reported.
#include <cups/cups.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "app/command_dispatch.h"
#include "platform/main_owner.h"
#include "platform/platform.h"
#include "platform/qt/qt_print_system.h"
#include "printing/print_lines.h"
#include "printing/print_test_support.h"
#include "qt_test_support.h"
#include "session/documents.h"
#include "session/file_state.h"
#include "session/session.h"
#include "test_print_system.h"

namespace corvane {
namespace {

using printtest::NewEmptyDocument;
using printtest::ProgramPlain;

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// Every job the print server knows at `queue`, finished ones included.
std::vector<int> JobsAt(const std::string& queue) {
  cups_job_t* jobs = nullptr;
  const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.c_str(), 0,
                                 CUPS_WHICHJOBS_ALL);
  std::vector<int> ids;
  for (int i = 0; i < count; ++i) ids.push_back(jobs[i].id);
  cupsFreeJobs(count, jobs);
  std::sort(ids.begin(), ids.end());
  return ids;
}

// No job at `queue` waits or runs (a stopped job counts as settled).
bool AllJobsFinished(const std::string& queue) {
  cups_job_t* jobs = nullptr;
  const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.c_str(), 0,
                                 CUPS_WHICHJOBS_ALL);
  bool finished = true;
  for (int i = 0; i < count; ++i)
    if (jobs[i].state < IPP_JSTATE_STOPPED) finished = false;
  cupsFreeJobs(count, jobs);
  return finished;
}

QStringList OutputFiles() {
  QDir out(QString::fromStdString(Env("CORVANE_TEST_QUEUE_OUTPUT")));
  return out.entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

// Temporary job files of the program left behind.
QStringList LeftoverJobFiles() {
  return QDir::temp().entryList({QStringLiteral("corvane-print-*")},
                                QDir::Files);
}

std::string RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60000)) return std::string();
  return process.readAllStandardOutput().toStdString();
}

int PdfPages(const QString& pdf) {
  const std::string info = RunTool(QStringLiteral("pdfinfo"), {pdf});
  const std::size_t at = info.find("Pages:");
  if (at == std::string::npos) return -1;
  return std::atoi(info.c_str() + at + 6);
}

// A line with its runs of spaces made one, and without spaces at its ends:
// the spooler's PDF is laid out again, column gaps may differ.
std::string Collapsed(const std::string& line) {
  std::string out;
  for (char c : line) {
    if (c == '\f') continue;
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out.push_back(c);
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::map<std::string, int> LineCounts(const std::vector<std::string>& lines) {
  std::map<std::string, int> counts;
  for (const std::string& line : lines) {
    const std::string collapsed = Collapsed(line);
    if (!collapsed.empty()) ++counts[collapsed];
  }
  return counts;
}

std::vector<std::string> PdfLines(const QString& pdf) {
  const std::string text =
      RunTool(QStringLiteral("pdftotext"),
              {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// True when something accepts connections on the print server's socket.
bool PrintServerAnswers() {
  const std::string path = Env("CORVANE_TEST_CUPSD_SOCKET");
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) return false;
  const bool answers =
      connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  return answers;
}

class SpoolerPrintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestUi();
    queue = Env("CORVANE_TEST_QUEUE");
    if (queue.empty())
      GTEST_SKIP() << "run by spooler_print_test.sh, with its print server";
    SetMainOwner(nullptr);
    ResetSession();
    NewEmptyDocument(CurrentDoc());
    Files().FileTitle = "CLUB.RDF";
    std::uint8_t* r =
        ProgramPlain(CurrentDoc(), Side::kLeft, 1, 14500000, "Home repeater");
    SetShiftMode(r, kShiftMinus);
    SetToneMode(r, ToneMode::kEncodeDecode);
    SetToneIndex(r, 8);
    // Enough lines for a second page.
    for (Side side : {Side::kLeft, Side::kRight})
      for (int ch = 10; ch <= kMaxChannelCount; ++ch)
        ProgramPlain(CurrentDoc(), side, ch, 43000000 + 2500 * ch,
                     "Channel " + std::to_string(ch));
    ASSERT_TRUE(AllJobsFinished(queue));
  }

  // Prints through the print dialog, answered as a user choosing the
  // queue with `copies`.
  void PrintToQueue(int copies) {
    TestPrintSystem system([&](QDialog& dialog) {
      auto* print_dialog = qobject_cast<QPrintDialog*>(&dialog);
      EXPECT_NE(print_dialog, nullptr);
      if (print_dialog == nullptr) return int(QDialog::Rejected);
      QPrinter* printer = print_dialog->printer();
      printer->setPrinterName(QString::fromStdString(queue));
      printer->setOutputFileName(QString());
      EXPECT_EQ(printer->outputFormat(), QPrinter::NativeFormat);
      printer->setCopyCount(copies);
      return int(QDialog::Accepted);
    });
    ThePlatform().print = &system;
    DispatchCommand(kCmdPrint);
    ThePlatform().print = nullptr;
  }

  // The file the queue writes for the next job, once the job is done.
  QString WaitForOutput(const QStringList& before) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 120000) {
      if (AllJobsFinished(queue)) {
        for (const QString& name : OutputFiles())
          if (!before.contains(name))
            return QDir(
                       QString::fromStdString(Env("CORVANE_TEST_QUEUE_OUTPUT")))
                .filePath(name);
        return QString();
      }
      QThread::msleep(100);
    }
    return QString();
  }

  std::string queue;
};

TEST_F(SpoolerPrintTest, TwoCopiesComeBackAsTwiceThePagesWithEveryLine) {
  const std::vector<std::string> printout =
      BuildPrintText(CurrentDoc(), "CLUB.RDF")->Lines();
  QStringList before = OutputFiles();
  PrintToQueue(1);
  const QString one = WaitForOutput(before);
  ASSERT_FALSE(one.isEmpty()) << "the queue printed nothing";
  const int pages = PdfPages(one);
  ASSERT_GE(pages, 2);
  EXPECT_EQ(LineCounts(PdfLines(one)), LineCounts(printout));

  before = OutputFiles();
  const std::vector<int> jobs_before = JobsAt(queue);
  PrintToQueue(2);
  const QString two = WaitForOutput(before);
  ASSERT_FALSE(two.isEmpty()) << "the queue printed nothing";
  EXPECT_EQ(JobsAt(queue).size(), jobs_before.size() + 1);  // one job
  EXPECT_EQ(PdfPages(two), 2 * pages);
  std::map<std::string, int> twice = LineCounts(printout);
  for (auto& [line, count] : twice) count *= 2;
  EXPECT_EQ(LineCounts(PdfLines(two)), twice);
  EXPECT_EQ(LeftoverJobFiles(), QStringList{});
}

TEST_F(SpoolerPrintTest, ACancelledLongJobLeavesNoJobAndNoOutput) {
  const QStringList files_before = OutputFiles();
  const std::vector<int> jobs_before = JobsAt(queue);
  MessageBoxAnswerer boxes;
  bool cancel_clicked = false;
  // Half a second into the job, Cancel in the progress dialog.
  QTimer::singleShot(500, [&] {
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (widget->objectName() == QStringLiteral("DlgPrinting") &&
          widget->isVisible())
        for (QPushButton* button : widget->findChildren<QPushButton*>())
          if (Unmarked(button->text().toStdString()) == "Cancel") {
            button->click();
            cancel_clicked = true;
          }
  });
  PrintToQueue(999);
  EXPECT_TRUE(cancel_clicked);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{});
  // Whatever the queue would do with a job, it has had time to start.
  QThread::msleep(2000);
  EXPECT_EQ(JobsAt(queue), jobs_before);
  EXPECT_TRUE(AllJobsFinished(queue));
  EXPECT_EQ(OutputFiles(), files_before);
  EXPECT_EQ(LeftoverJobFiles(), QStringList{});
}

TEST_F(SpoolerPrintTest, AQueueThatRefusesJobsGivesPrintingFailed) {
  const QString name = QString::fromStdString(queue);
  RunTool(QStringLiteral("cupsreject"), {name});
  const std::vector<int> jobs_before = JobsAt(queue);
  MessageBoxAnswerer boxes;
  PrintToQueue(1);
  RunTool(QStringLiteral("cupsaccept"), {name});
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(boxes.captions[0], "ERROR");
  const std::string& text = boxes.texts[0];
  EXPECT_EQ(text.substr(0, text.find('\n')), "Printing Failed (3)");
  EXPECT_NE(text.find("\nDestination \"" + queue + "\" is not accepting jobs"),
            std::string::npos)
      << text;
  EXPECT_EQ(JobsAt(queue), jobs_before);
  EXPECT_EQ(LeftoverJobFiles(), QStringList{});
}

// With a queue chosen in the shown dialog, Collate is offered and which
// pages of a set and the reverse order are not, as with a PDF file.
TEST_F(SpoolerPrintTest,
       TheDialogForAQueueOffersCollateButNotPageSetOrReverse) {
  std::vector<std::string> visible;
  bool queue_chosen = false;
  TestPrintSystem system([&](QDialog& dialog) {
    dialog.show();
    QApplication::processEvents();
    for (QComboBox* printers : dialog.findChildren<QComboBox*>("printers")) {
      const int index = printers->findText(QString::fromStdString(queue));
      if (index >= 0) {
        printers->setCurrentIndex(index);
        queue_chosen = true;
      }
    }
    QApplication::processEvents();
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
      if (Unmarked(button->text().toStdString()).startsWith("Options"))
        button->click();
    QApplication::processEvents();
    for (const char* name :
         {"collate", "reverse", "pageSetCombo", "pageSetLabel", "copies"})
      for (QWidget* widget : dialog.findChildren<QWidget*>(name))
        if (widget->isVisible()) visible.push_back(name);
    dialog.hide();
    return int(QDialog::Rejected);
  });
  ThePlatform().print = &system;
  DispatchCommand(kCmdPrint);
  ThePlatform().print = nullptr;
  EXPECT_TRUE(queue_chosen);
  EXPECT_EQ(visible, (std::vector<std::string>{"collate", "copies"}));
}

// Runs last, on its own: it stops the print server in the middle of a job.
TEST_F(SpoolerPrintTest, AStoppedPrintServerGivesPrintingFailed) {
  const pid_t cupsd = std::atoi(Env("CORVANE_TEST_CUPSD_PID").c_str());
  ASSERT_GT(cupsd, 0);
  ASSERT_TRUE(PrintServerAnswers());
  MessageBoxAnswerer boxes;
  bool stopped = false;
  QTimer::singleShot(0, [&] {
    kill(cupsd, SIGTERM);
    QElapsedTimer clock;
    clock.start();
    while (PrintServerAnswers() && clock.elapsed() < 10000) QThread::msleep(50);
    stopped = !PrintServerAnswers();
  });
  PrintToQueue(20);
  EXPECT_TRUE(stopped);
  ASSERT_EQ(boxes.texts.size(), 1u);
  const std::string& text = boxes.texts[0];
  const std::size_t newline = text.find('\n');
  ASSERT_NE(newline, std::string::npos) << text;
  EXPECT_EQ(text.substr(0, newline), "Printing Failed (3)");
  EXPECT_EQ(text.substr(newline + 1)
                .rfind("The print server " + Env("CORVANE_TEST_CUPSD_SOCKET") +
                           " cannot be reached: ",
                       0),
            0u)
      << text;
  EXPECT_EQ(LeftoverJobFiles(), QStringList{});
}

}  // namespace
}  // namespace corvane
