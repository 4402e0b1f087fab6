// Printing through the real Qt print path into a PDF file, read back with
// pdftotext: every line of the printout is there, the columns line up under
// the header, copies are printed by the program, and the preview shows the
// same pages.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <QAbstractPrintDialog>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/command_dispatch.h"
#include "platform/main_owner.h"
#include "platform/platform.h"
#include "platform/qt/qt_print_device.h"
#include "platform/qt/qt_print_system.h"
#include "platform/qt/qt_window.h"
#include "platform/testing/operator_language.h"
#include "printing/pocket_card.h"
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

// Without trailing spaces, and without the form feed that pdftotext puts
// before the first line of every page after the first.
std::string RightTrimmed(std::string text) {
  if (!text.empty() && text.front() == '\f') text.erase(0, 1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\f'))
    text.pop_back();
  return text;
}

// The character pitch of the print font in points.
QString PrintPitch() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  const QFontMetricsF metrics(PrintFont(), &printer);
  return QString::number(metrics.horizontalAdvance(QChar('0')) * 72.0 /
                         printer.logicalDpiX());
}

// The text of `pdf` as pdftotext lays it out at the print font's pitch;
// pages end with a form feed.
std::string PdfText(const QString& pdf) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"),
                {QStringLiteral("-layout"), QStringLiteral("-fixed"),
                 PrintPitch(), pdf, QStringLiteral("-")});
  if (!process.waitForFinished(30000)) return std::string();
  return process.readAllStandardOutput().toStdString();
}

std::vector<std::string> SplitLines(const std::string& text) {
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

class PrintPdfTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestUi();
    SetMainOwner(nullptr);
    ASSERT_TRUE(dir.isValid());
    pdf = dir.filePath(QStringLiteral("memories.pdf"));
    ResetSession();
    NewEmptyDocument(CurrentDoc());
    Files().FileTitle = "CLUB.RDF";
    // Channels on both Sides, with every column in use somewhere.
    std::uint8_t* r =
        ProgramPlain(CurrentDoc(), Side::kLeft, 1, 14500000, "Home repeater");
    SetShiftMode(r, kShiftMinus);
    SetToneMode(r, ToneMode::kEncodeDecode);
    SetToneIndex(r, 8);
    r = ProgramPlain(CurrentDoc(), Side::kLeft, 2, 14652000);
    SetShiftMode(r, kShiftSeparateTx);
    SetOffsetOrTx(r, 14752000);
    SetPageMode(r, 2);
    SetSkipScan(r, true);
    ProgramPlain(CurrentDoc(), Side::kLeft, 3, 14501250, "Split 12.5 kHz");
    r = ProgramPlain(CurrentDoc(), Side::kRight, 7, 44600000, "Simplex");
    SetPageMode(r, 4);
    // Enough lines for a second page.
    for (Side side : {Side::kLeft, Side::kRight})
      for (int ch = 10; ch <= kMaxChannelCount; ++ch)
        ProgramPlain(CurrentDoc(), side, ch, 43000000 + 2500 * ch,
                     "Channel " + std::to_string(ch));
  }

  // The print dialog answered as a user choosing "Print to File (PDF)" with
  // `copies`, collated or not.
  int AnswerPrintDialog(QDialog& dialog, int copies, bool collate) {
    auto* print_dialog = qobject_cast<QPrintDialog*>(&dialog);
    EXPECT_NE(print_dialog, nullptr);
    if (print_dialog == nullptr) return int(QDialog::Rejected);
    options_seen = print_dialog->options();
    copies_offered = print_dialog->printer()->copyCount();
    print_dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
    print_dialog->printer()->setOutputFileName(pdf);
    print_dialog->printer()->setCopyCount(copies);
    print_dialog->printer()->setCollateCopies(collate);
    return int(QDialog::Accepted);
  }

  // Prints through the print dialog into the PDF file.
  void PrintToPdf(int copies, bool collate = true) {
    TestPrintSystem system([&](QDialog& dialog) {
      return AnswerPrintDialog(dialog, copies, collate);
    });
    ThePlatform().print = &system;
    DispatchCommand(kCmdPrint);
    ThePlatform().print = nullptr;
  }

  QTemporaryDir dir;
  QString pdf;
  QAbstractPrintDialog::PrintDialogOptions options_seen;
  int copies_offered = 0;
};

TEST_F(PrintPdfTest, EveryLineIsInThePdfWithItsColumnsUnderTheHeader) {
  PrintToPdf(1);
  EXPECT_FALSE(options_seen & QAbstractPrintDialog::PrintPageRange);
  EXPECT_FALSE(options_seen & QAbstractPrintDialog::PrintSelection);
  EXPECT_FALSE(options_seen & QAbstractPrintDialog::PrintCurrentPage);
  EXPECT_EQ(copies_offered, 1);
  ASSERT_TRUE(QFile::exists(pdf));

  const std::vector<std::string> printed = SplitLines(PdfText(pdf));
  const std::vector<std::string> expected =
      BuildPrintText(CurrentDoc(), "CLUB.RDF")->Lines();
  // The header fixes where the printout's left edge lies in the layout.
  std::size_t left = std::string::npos;
  for (const std::string& line : printed)
    if (line.find("# Rx") != std::string::npos) {
      left = line.find("# Rx") - 1;
      break;
    }
  ASSERT_NE(left, std::string::npos);

  std::vector<std::string> found;
  for (const std::string& line : printed) {
    const std::string trimmed = RightTrimmed(line);
    if (trimmed.find_first_not_of(' ') == std::string::npos) continue;
    found.push_back(trimmed.size() > left ? trimmed.substr(left) : trimmed);
  }
  std::vector<std::string> wanted;
  for (const std::string& line : expected)
    if (!line.empty()) wanted.push_back(RightTrimmed(line));
  EXPECT_EQ(found.size(), wanted.size());
  for (std::size_t i = 0; i < found.size() && i < wanted.size(); ++i)
    EXPECT_EQ(found[i], wanted[i]) << "line " << i;
}

TEST_F(PrintPdfTest, TwoCopiesArePrintedByTheProgramOnce) {
  PrintToPdf(2);
  const std::string text = PdfText(pdf);
  std::size_t files = 0;
  for (std::size_t at = text.find("Corvane file: CLUB.RDF");
       at != std::string::npos;
       at = text.find("Corvane file: CLUB.RDF", at + 1))
    ++files;
  EXPECT_EQ(files, 2u);
}

TEST_F(PrintPdfTest, PreviewShowsTheSamePagesAsThePrintout) {
  PrintToPdf(1);
  const std::string text = PdfText(pdf);
  const int pdf_pages =
      static_cast<int>(std::count(text.begin(), text.end(), '\f'));
  ASSERT_GE(pdf_pages, 2);

  int preview_pages = -1;
  TestPrintSystem system([&](QDialog& dialog) {
    auto* preview = dialog.findChild<QPrintPreviewWidget*>();
    EXPECT_NE(preview, nullptr);
    if (preview != nullptr) {
      preview->updatePreview();
      preview_pages = preview->pageCount();
    }
    return int(QDialog::Rejected);
  });
  ThePlatform().print = &system;
  DispatchCommand(kCmdPrintPreview);
  ThePlatform().print = nullptr;
  EXPECT_EQ(preview_pages, pdf_pages);
}

// The program prints the whole printout, so the print dialog offers no
// choice of pages: Qt would otherwise keep "Pages from" (and the custom
// "Pages") for the print server, which then cuts the program's own copies.
TEST_F(PrintPdfTest, TheShownPrintDialogOffersNoChoiceOfPages) {
  std::vector<std::string> page_choices_enabled;
  bool print_all_checked = false;
  TestPrintSystem system([&](QDialog& dialog) {
    dialog.show();
    QApplication::processEvents();
    for (QRadioButton* radio : dialog.findChildren<QRadioButton*>()) {
      const QString name = radio->objectName();
      if (name == QStringLiteral("printAll"))
        print_all_checked = radio->isChecked();
      else if ((name == QStringLiteral("printRange") ||
                name == QStringLiteral("pagesRadioButton") ||
                name == QStringLiteral("printCurrentPage") ||
                name == QStringLiteral("printSelection")) &&
               radio->isEnabled())
        page_choices_enabled.push_back(name.toStdString());
    }
    dialog.hide();
    return int(QDialog::Rejected);
  });
  ThePlatform().print = &system;
  DispatchCommand(kCmdPrint);
  ThePlatform().print = nullptr;
  EXPECT_TRUE(print_all_checked);
  EXPECT_EQ(page_choices_enabled, std::vector<std::string>{});
}

// A window of the desktop that owns the progress dialog, as the main
// window does.
class OwnerWindow : public Window, public QtWindow {
 public:
  OwnerWindow() { widget.show(); }
  QWidget* TopWidget() const override { return const_cast<QWidget*>(&widget); }
  QWidget widget;
};

TEST_F(PrintPdfTest, CancelWorksWhileTheOwnerIsDisabledAndLeavesNoFile) {
  OwnerWindow owner;
  SetMainOwner(&owner);
  bool owner_was_disabled = false;
  bool cancel_clicked = false;
  // Runs from the first pending-message dispatch of the job.
  QTimer::singleShot(0, [&] {
    owner_was_disabled = !owner.widget.isEnabled();
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (widget->objectName() == QStringLiteral("DlgPrinting") &&
          widget->isVisible())
        for (QPushButton* button : widget->findChildren<QPushButton*>())
          if (button->isEnabled() &&
              Unmarked(button->text().toStdString()) == "Cancel") {
            button->click();
            cancel_clicked = true;
          }
  });
  PrintToPdf(3);
  SetMainOwner(nullptr);
  EXPECT_TRUE(owner_was_disabled);
  EXPECT_TRUE(cancel_clicked);
  EXPECT_TRUE(owner.widget.isEnabled());
  EXPECT_FALSE(QFile::exists(pdf));
}

// Files in the PDF's folder: nothing else is left there.
QStringList FilesIn(const QTemporaryDir& dir) {
  return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
}

// The disk fills while the pages are written: the write fails with the
// system's reason, which the message gives under its text; no partial file
// is left, and a file that was there before is kept as it was.
TEST_F(PrintPdfTest, AFullDiskSaysWhyAndLeavesNoPartialFile) {
  for (bool file_was_there : {false, true}) {
    SCOPED_TRACE(file_was_there ? "replacing a file" : "a new file");
    const QByteArray before = "an earlier printout";
    if (file_was_there) {
      QFile old(pdf);
      ASSERT_TRUE(old.open(QIODevice::WriteOnly));
      old.write(before);
    }
    MessageBoxAnswerer boxes;
    // A file may grow to 4 KiB: a limit the first page already passes.
    // Past it a write fails (with the signal ignored) as on a full disk.
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct rlimit small = saved;
    small.rlim_cur = 4096;
    void (*old_handler)(int) = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    PrintToPdf(2);
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, old_handler);

    ASSERT_EQ(boxes.texts.size(), 1u);
    const std::string& text = boxes.texts[0];
    EXPECT_EQ(boxes.captions[0], "ERROR");
    const std::size_t newline = text.find('\n');
    ASSERT_NE(newline, std::string::npos) << text;
    EXPECT_EQ(text.substr(0, newline), "Printing Failed (3)");
    EXPECT_EQ(text.find('\n', newline + 1), std::string::npos) << text;
    const std::string reason = text.substr(newline + 1);
    EXPECT_NE(reason.find(pdf.toStdString()), std::string::npos) << reason;
    EXPECT_NE(reason.find("File too large"), std::string::npos) << reason;
    if (file_was_there) {
      QFile old(pdf);
      ASSERT_TRUE(old.open(QIODevice::ReadOnly));
      EXPECT_EQ(old.readAll(), before);
      EXPECT_EQ(FilesIn(dir), QStringList{QStringLiteral("memories.pdf")});
      old.remove();
    } else {
      EXPECT_FALSE(QFile::exists(pdf));
      EXPECT_EQ(FilesIn(dir), QStringList{});
    }
  }
}

TEST_F(PrintPdfTest, AFolderThatCannotBeWrittenIsReportedAtTheStart) {
  MessageBoxAnswerer boxes;
  pdf = dir.filePath(QStringLiteral("missing/folder/memories.pdf"));
  PrintToPdf(1);
  ASSERT_EQ(boxes.texts.size(), 1u);
  const std::string& text = boxes.texts[0];
  EXPECT_EQ(text.substr(0, text.find('\n')), "Printing Failed (2).");
  EXPECT_NE(text.find("\n" + pdf.toStdString() + ": "), std::string::npos)
      << text;
  EXPECT_EQ(FilesIn(dir), QStringList{});
}

// The first line of each page of `text`, as pdftotext lays it out.
std::vector<std::string> FirstLinesOfPages(const std::string& text) {
  std::vector<std::string> firsts;
  bool page_start = true;
  for (const std::string& line : SplitLines(text)) {
    std::string trimmed = RightTrimmed(line);
    if (line.rfind("\f", 0) == 0) page_start = true;
    if (trimmed.find_first_not_of(' ') == std::string::npos) continue;
    if (page_start)
      firsts.push_back(trimmed.substr(trimmed.find_first_not_of(' ')));
    page_start = false;
  }
  return firsts;
}

TEST_F(PrintPdfTest, UncollatedCopiesPrintEachPageTwiceInPageOrder) {
  PrintToPdf(1);
  const std::vector<std::string> one = FirstLinesOfPages(PdfText(pdf));
  ASSERT_GE(one.size(), 2u);
  PrintToPdf(2, /*collate=*/false);
  const std::vector<std::string> two = FirstLinesOfPages(PdfText(pdf));
  std::vector<std::string> expected;
  for (const std::string& first : one) {
    expected.push_back(first);
    expected.push_back(first);
  }
  EXPECT_EQ(two, expected);
  PrintToPdf(2, /*collate=*/true);
  std::vector<std::string> collated = one;
  collated.insert(collated.end(), one.begin(), one.end());
  EXPECT_EQ(FirstLinesOfPages(PdfText(pdf)), collated);
}

// Print in the preview opens the print command's dialog (no choice of
// pages) and prints the copies with the progress dialog.
TEST_F(PrintPdfTest, PrintInThePreviewRunsTheSameDialogAndJob) {
  bool preview_shown = false;
  bool progress_seen = false;
  TestPrintSystem system([&](QDialog& dialog) {
    if (auto* preview = qobject_cast<QPrintPreviewDialog*>(&dialog)) {
      preview_shown = true;
      const QString print =
          QCoreApplication::translate("QPrintPreviewDialog", "Print");
      QAction* action = nullptr;
      for (QAction* candidate : preview->findChildren<QAction*>())
        if (candidate->text() == print) action = candidate;
      EXPECT_NE(action, nullptr);
      QTimer::singleShot(0, [action] {
        if (action != nullptr) action->trigger();
      });
      return preview->exec();
    }
    // The job's progress dialog shows up once the copies are printed.
    QTimer::singleShot(0, [&] {
      for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QStringLiteral("DlgPrinting") &&
            widget->isVisible())
          progress_seen = true;
    });
    return AnswerPrintDialog(dialog, 2, true);
  });
  ThePlatform().print = &system;
  DispatchCommand(kCmdPrintPreview);
  ThePlatform().print = nullptr;
  EXPECT_TRUE(preview_shown);
  EXPECT_FALSE(options_seen & QAbstractPrintDialog::PrintPageRange);
  EXPECT_FALSE(options_seen & QAbstractPrintDialog::PrintCurrentPage);
  EXPECT_EQ(copies_offered, 1);
  EXPECT_TRUE(progress_seen);
  const std::string text = PdfText(pdf);
  std::size_t files = 0;
  for (std::size_t at = text.find("Corvane file: CLUB.RDF");
       at != std::string::npos;
       at = text.find("Corvane file: CLUB.RDF", at + 1))
    ++files;
  EXPECT_EQ(files, 2u);
}

// Collate is offered and carried out; which pages of a set and the reverse
// order are not offered, as the print server would apply them over all
// copies at once.
TEST_F(PrintPdfTest, TheDialogOffersCollateButNotPageSetOrReverse) {
  std::vector<std::string> visible;
  bool options_opened = false;
  TestPrintSystem system([&](QDialog& dialog) {
    dialog.show();
    QApplication::processEvents();
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
      if (Unmarked(button->text().toStdString()).startsWith("Options")) {
        button->click();
        options_opened = true;
      }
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
  EXPECT_TRUE(options_opened);
  EXPECT_EQ(visible, (std::vector<std::string>{"collate", "copies"}));
}

// The pocket card through its preview's Print into a PDF file, on A4 and
// on Letter: one page of that size per copy, every channel line on it.
TEST_F(PrintPdfTest, ThePocketCardPrintsIntoAPdfOnA4AndLetter) {
  const std::vector<std::string> expected = {
      CardLine(CurrentDoc(), Side::kLeft, 1),
      CardLine(CurrentDoc(), Side::kLeft, 2),
      CardLine(CurrentDoc(), Side::kRight, 7),
      CardLine(CurrentDoc(), Side::kLeft, 3)};
  for (QPageSize::PageSizeId size : {QPageSize::A4, QPageSize::Letter}) {
    SCOPED_TRACE(size);
    TestPrintSystem system([&](QDialog& dialog) {
      if (auto* preview = qobject_cast<QPrintPreviewDialog*>(&dialog)) {
        const QString print =
            QCoreApplication::translate("QPrintPreviewDialog", "Print");
        for (QAction* action : preview->findChildren<QAction*>())
          if (action->text() == print)
            QTimer::singleShot(0, action, &QAction::trigger);
        return preview->exec();
      }
      auto* print_dialog = qobject_cast<QPrintDialog*>(&dialog);
      if (print_dialog != nullptr)
        print_dialog->printer()->setPageSize(QPageSize(size));
      return AnswerPrintDialog(dialog, 2, true);
    });
    ThePlatform().print = &system;
    DispatchCommand(kCmdPrintPocketCard);
    ThePlatform().print = nullptr;

    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    const std::string facts = info.readAllStandardOutput().toStdString();
    EXPECT_NE(facts.find("\nPages: "), std::string::npos) << facts;
    EXPECT_EQ(std::atoi(facts.c_str() + facts.find("\nPages: ") + 8), 2)
        << facts;
    EXPECT_NE(facts.find(size == QPageSize::A4 ? "(A4)" : "(letter)"),
              std::string::npos)
        << facts;
    std::string text;
    for (const std::string& line : SplitLines(PdfText(pdf))) text += line;
    auto collapsed = [](const std::string& line) {
      std::string out;
      for (char c : line)
        if (c != ' ' && c != '\f') out.push_back(c);
      return out;
    };
    const std::string all = collapsed(text);
    for (const std::string& line : expected) {
      const std::string want = collapsed(line);
      std::size_t found = 0;
      for (std::size_t at = all.find(want); at != std::string::npos;
           at = all.find(want, at + 1))
        ++found;
      EXPECT_EQ(found, 2u) << line;  // once on each copy
    }
  }
}

// A word of a PDF page as pdftotext finds it: where it starts and its text.
struct PdfWord {
  double x = 0;
  double y = 0;
  std::string text;
};

std::vector<PdfWord> FirstPageWords(const QString& pdf) {
  QProcess process;
  process.start(
      QStringLiteral("pdftotext"),
      {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
       QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
  if (!process.waitForFinished(30000)) return {};
  const QRegularExpression word(QStringLiteral(
      "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
  std::vector<PdfWord> words;
  const QString out = QString::fromUtf8(process.readAllStandardOutput());
  for (auto it = word.globalMatch(out); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    words.push_back({match.captured(1).toDouble(), match.captured(2).toDouble(),
                     match.captured(3).toStdString()});
  }
  return words;
}

// Japanese column titles take two cells a character, drawn from another
// font than the fixed-pitch one: each still starts at the cell where its
// English title does, over its column.
TEST_F(PrintPdfTest, JapaneseTitlesStandOverTheirColumns) {
  OperatorLanguage japanese(CORVANE_BUILD_LOCALE_DIR, "ja");
  PrintToPdf(1);
  const std::vector<PdfWord> words = FirstPageWords(pdf);
  const auto ctcss =
      std::find_if(words.begin(), words.end(),
                   [](const PdfWord& w) { return w.text == "CTCSS"; });
  ASSERT_NE(ctcss, words.end());
  std::vector<PdfWord> header;
  for (const PdfWord& w : words)
    if (std::abs(w.y - ctcss->y) < 2) header.push_back(w);
  ASSERT_FALSE(header.empty());
  ASSERT_EQ(header.front().text, "#");
  const double cell = PrintPitch().toDouble();
  // "#" stands in the second cell of the line.
  const double left = header.front().x - cell;
  const std::string english = kPrintHeader;
  for (const char* title : {"Rx", "Tx", "CTCSS", "Pg", "S", "A/N", "Comment"}) {
    SCOPED_TRACE(title);
    const int column =
        static_cast<int>(english.find(std::string(" ") + title)) + 1;
    const double x = left + column * cell;
    const bool found = std::any_of(
        header.begin(), header.end(),
        [&](const PdfWord& w) { return std::abs(w.x - x) < cell / 2; });
    EXPECT_TRUE(found) << "nothing starts at column " << column;
  }
  // The Japanese titles are there.
  EXPECT_TRUE(std::any_of(header.begin(), header.end(), [](const PdfWord& w) {
    return w.text == "コメント";
  }));
}

TEST(PrintFont, EightyColumnsFitInsideHalfInchMarginsOfA4AndLetter) {
  TestUi();
  for (QPageSize::PageSizeId size : {QPageSize::A4, QPageSize::Letter}) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(size));
    PreparePrinter(printer);
    const QFontMetrics metrics(PrintFont(), &printer);
    EXPECT_TRUE(QFontInfo(PrintFont()).fixedPitch());
    const int eighty = metrics.horizontalAdvance(QString(80, QChar('0')));
    EXPECT_LE(eighty, printer.width() - printer.logicalDpiX()) << size;
    EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("W")),
              metrics.horizontalAdvance(QStringLiteral("i")));
  }
}

}  // namespace
}  // namespace corvane
