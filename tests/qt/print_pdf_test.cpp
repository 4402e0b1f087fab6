// Printing through the real Qt print path into a PDF file, read back with
// pdftotext: every line of the printout is there, the columns line up under
// the header, copies are printed by the program, and the preview shows the
// same pages.
#include <gtest/gtest.h>

#include <QAbstractPrintDialog>
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <string>
#include <vector>

#include "app/command_dispatch.h"
#include "platform/main_owner.h"
#include "platform/qt/qt_print_device.h"
#include "platform/qt/qt_print_system.h"
#include "platform/qt/qt_window.h"
#include "printing/print_lines.h"
#include "printing/print_test_support.h"
#include "qt_test_support.h"
#include "session/documents.h"
#include "session/file_state.h"
#include "session/session.h"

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
    SetToneMode(r, 2);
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

  // Prints through the print dialog, answered as a user choosing "Print to
  // File (PDF)" with `copies`.
  void PrintToPdf(int copies) {
    QtPrintSystem system([&](QDialog& dialog) {
      auto* print_dialog = qobject_cast<QPrintDialog*>(&dialog);
      EXPECT_NE(print_dialog, nullptr);
      if (print_dialog == nullptr) return int(QDialog::Rejected);
      options_seen = print_dialog->options();
      copies_offered = print_dialog->printer()->copyCount();
      print_dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
      print_dialog->printer()->setOutputFileName(pdf);
      print_dialog->printer()->setCopyCount(copies);
      return int(QDialog::Accepted);
    });
    InstallPrintSystem(&system);
    DispatchCommand(kCmdPrint);
    InstallPrintSystem(nullptr);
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
  QtPrintSystem system([&](QDialog& dialog) {
    auto* preview = dialog.findChild<QPrintPreviewWidget*>();
    EXPECT_NE(preview, nullptr);
    if (preview != nullptr) {
      preview->updatePreview();
      preview_pages = preview->pageCount();
    }
    return int(QDialog::Rejected);
  });
  InstallPrintSystem(&system);
  DispatchCommand(kCmdPrintPreview);
  InstallPrintSystem(nullptr);
  EXPECT_EQ(preview_pages, pdf_pages);
}

// The program prints the whole printout, so the print dialog offers no
// choice of pages: Qt would otherwise keep "Pages from" (and the custom
// "Pages") for the print server, which then cuts the program's own copies.
TEST_F(PrintPdfTest, TheShownPrintDialogOffersNoChoiceOfPages) {
  std::vector<std::string> page_choices_enabled;
  bool print_all_checked = false;
  QtPrintSystem system([&](QDialog& dialog) {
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
  InstallPrintSystem(&system);
  DispatchCommand(kCmdPrint);
  InstallPrintSystem(nullptr);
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
