#include "platform/qt/qt_print_device.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMarginsF>
#include <QPrinter>
#include <algorithm>

#include "platform/qt/qt_text.h"

namespace corvane {
namespace {

constexpr int kPrintPointSize = 10;

}  // namespace

QFont PrintFont() {
  QFont font(QStringLiteral("DejaVu Sans Mono"), kPrintPointSize);
  font.setStyleHint(QFont::Monospace);
  font.setFixedPitch(true);
  if (!QFontInfo(font).fixedPitch()) {
    font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(kPrintPointSize);
  }
  return font;
}

void PreparePrinter(QPrinter& printer) {
  printer.setFullPage(false);
  printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
  printer.setCopyCount(1);
  printer.setCollateCopies(true);
}

QtPrintDevice::QtPrintDevice(QPrinter* printer, std::unique_ptr<QPrinter> owned)
    : owned_(std::move(owned)), printer_(printer), font_(PrintFont()) {}

QtPrintDevice::~QtPrintDevice() {
  if (!doc_started_ || doc_ended_) return;
  printer_->abort();
  if (painter_.isActive()) painter_.end();
  const QString file = printer_->outputFileName();
  if (!file.isEmpty()) QFile::remove(file);
}

bool QtPrintDevice::SetAbortProc(std::function<bool()> abort_proc) {
  abort_proc_ = std::move(abort_proc);
  return true;
}

bool QtPrintDevice::StartDoc(const std::string& document_name) {
  printer_->setDocName(ToQString(document_name));
  if (!painter_.begin(printer_)) return false;
  painter_.setFont(font_);
  painter_.setPen(Qt::black);
  ascent_ = painter_.fontMetrics().ascent();
  doc_started_ = true;
  return true;
}

bool QtPrintDevice::StartPage() {
  if (!Poll() || !painter_.isActive()) return false;
  // The painter opened the first page when the document started.
  if (pages_started_ > 0 && !printer_->newPage()) return false;
  ++pages_started_;
  return true;
}

bool QtPrintDevice::TextOut(int x, int y, const std::string& text) {
  if (aborted_ || !painter_.isActive()) return false;
  // The position is the top-left corner of the text; Qt draws on the
  // baseline.
  painter_.drawText(x, y + ascent_, ToQString(text));
  return true;
}

bool QtPrintDevice::EndPage() { return Poll(); }

bool QtPrintDevice::EndDoc() {
  if (!painter_.isActive()) return false;
  doc_ended_ = true;
  return painter_.end() && printer_->printerState() != QPrinter::Error;
}

int QtPrintDevice::DotsPerInchX() const { return printer_->logicalDpiX(); }
int QtPrintDevice::DotsPerInchY() const { return printer_->logicalDpiY(); }
int QtPrintDevice::PageHeight() const { return printer_->height(); }

std::optional<FontMetrics> QtPrintDevice::TextMetrics() const {
  const QFontMetrics metrics(font_, printer_);
  if (metrics.height() <= 0) return std::nullopt;
  return FontMetrics{metrics.height(), std::max(0, metrics.leading())};
}

bool QtPrintDevice::Poll() {
  if (!aborted_ && abort_proc_ && !abort_proc_()) aborted_ = true;
  return !aborted_;
}

}  // namespace corvane
