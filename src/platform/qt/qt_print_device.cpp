/*
 * Draws a printout with one QPainter, either straight on a QPrinter or, for a job, through a
 * QPdfWriter into a save file or a temporary spool file. StartDoc picks the paint device and
 * starts the painter, which the page and drawing calls need active, and EndDoc ends it before the
 * finished file is handed over. Once the abort hook has said stop, a shared flag makes new pages,
 * text and lines return false. Failures in opening, finishing or delivering a job leave their text
 * as the failure reason.
 */
#include "platform/qt/qt_print_device.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPdfWriter>
#include <QPen>
#include <QPointF>
#include <QPrintEngine>
#include <QPrinter>
#include <QSaveFile>
#include <QStringList>
#include <QTemporaryFile>
#include <algorithm>
#include <cmath>
#include <set>

#include "platform/qt/qt_text.h"
#include "platform/text_columns.h"
#include "platform/translation.h"

namespace corvane {
namespace {

constexpr int kPrintPointSize = 10;

// The print dialog keeps the queue's options (those of its Options tab and
// the printer's properties) under this engine property, as name/value
// pairs in one list.
const QPrintEngine::PrintEnginePropertyKey kQueueOptionsProperty =
    QPrintEngine::PrintEnginePropertyKey(0xfe00);

// Options the program carries out itself or does not offer: the queue
// must not apply them to the whole job a second time.
const std::set<std::string>& DroppedQueueOptions() {
  // Names are compared exactly, so both spellings of the collate option have to be listed.
  static const std::set<std::string> dropped = {"copies",
                                                "Collate",
                                                "collate",
                                                "page-set",
                                                "outputorder",
                                                "page-ranges",
                                                "multiple-document-handling"};
  return dropped;
}

// Automatic duplex is settled here from the orientation: a landscape page turns on its short edge,
// a portrait one on its long edge.
const char* SidesOf(const QPrinter& printer) {
  switch (printer.duplex()) {
    case QPrinter::DuplexLongSide:
      return "two-sided-long-edge";
    case QPrinter::DuplexShortSide:
      return "two-sided-short-edge";
    case QPrinter::DuplexAuto:
      return printer.pageLayout().orientation() == QPageLayout::Landscape
                 ? "two-sided-short-edge"
                 : "two-sided-long-edge";
    default:
      return "one-sided";
  }
}

}  // namespace

QFont PrintFont() {
  QFont font(QStringLiteral("DejaVu Sans Mono"), kPrintPointSize);
  font.setStyleHint(QFont::Monospace);
  font.setFixedPitch(true);
  // QFontInfo tells of the font really matched, not the one asked for, so a substitute with uneven
  // widths is noticed here. The system font brings its own size, hence the second setting of the
  // points.
  if (!QFontInfo(font).fixedPitch()) {
    font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(kPrintPointSize);
  }
  return font;
}

void PreparePrinter(QPrinter& printer) {
  printer.setFullPage(false);
  printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
  // The print dialogs prepare the same QPrinter again before each use, so copies, collation and
  // page order left from the last time are put back here.
  printer.setCopyCount(1);
  printer.setCollateCopies(true);
  printer.setPageOrder(QPrinter::FirstPageFirst);
}

QueueOptions QueueOptionsOf(QPrinter& printer) {
  QueueOptions options;
  options.emplace_back("media",
                       printer.pageLayout().pageSize().key().toStdString());
  options.emplace_back("sides", SidesOf(printer));
  const QStringList chosen =
      printer.printEngine()->property(kQueueOptionsProperty).toStringList();
  // Names stand at even places with their values after them. A last name without a value is passed
  // over: of five entries, the pairs at 0 and 2 are read and entry 4 is not. Paper and sides were
  // already added from the printer, so they are skipped here to keep them from appearing twice.
  for (int i = 0; i + 1 < chosen.size(); i += 2) {
    const std::string name = chosen[i].toStdString();
    if (DroppedQueueOptions().count(name) || name == "media" || name == "sides")
      continue;
    options.emplace_back(name, chosen[i + 1].toStdString());
  }
  return options;
}

QtPrintDevice::QtPrintDevice(QPrinter* printer, Target target)
    : printer_(printer), target_(target), font_(PrintFont()) {}

QtPrintDevice::~QtPrintDevice() {
  // The order matters: the painter draws on the writer and the writer writes to the file, so each
  // must go before what it uses.
  if (painter_.isActive()) painter_.end();
  writer_.reset();
  // Not handed over: the partly written file goes, the one it would have
  // replaced stays.
  if (file_) file_->cancelWriting();
  file_.reset();
  spool_.reset();
}

bool QtPrintDevice::SetAbortProc(std::function<bool()> abort_proc) {
  abort_proc_ = std::move(abort_proc);
  return true;
}

// An output file name takes precedence over the printer name. The device returned stays owned by
// file_ or spool_; on null the reason is set and neither is left open.
QIODevice* QtPrintDevice::OpenJobFile() {
  const QString file_name = printer_->outputFileName();
  if (!file_name.isEmpty()) {
    file_ = std::make_unique<QSaveFile>(file_name);
    if (!file_->open(QIODevice::WriteOnly)) {
      Fail(file_name + QStringLiteral(": ") + file_->errorString());
      file_.reset();
      return nullptr;
    }
    return file_.get();
  }
  if (printer_->printerName().isEmpty()) {
    Fail(Translated(TrLater("No printer was chosen.")));
    return nullptr;
  }
  spool_ = std::make_unique<QTemporaryFile>(
      QDir::temp().filePath(QStringLiteral("corvane-print-XXXXXX.pdf")));
  if (!spool_->open()) {
    Fail(spool_->fileName() + QStringLiteral(": ") + spool_->errorString());
    spool_.reset();
    return nullptr;
  }
  return spool_.get();
}

bool QtPrintDevice::StartDoc(const std::string& document_name) {
  document_name_ = document_name;
  reason_.clear();
  if (target_ == Target::kPrinter) {
    printer_->setDocName(ToQString(document_name));
    if (!painter_.begin(printer_)) return false;
  } else {
    QIODevice* out = OpenJobFile();
    if (out == nullptr) return false;
    writer_ = std::make_unique<QPdfWriter>(out);
    // The writer takes over the printer's resolution and page layout, so that positions worked out
    // from the printer's measures still fit the PDF page.
    writer_->setResolution(printer_->resolution());
    writer_->setPageLayout(printer_->pageLayout());
    writer_->setTitle(ToQString(document_name));
    writer_->setCreator(QStringLiteral("Corvane"));
    if (!painter_.begin(writer_.get())) {
      Fail(Translated(TrLater("The printout could not be started.")));
      return false;
    }
  }
  painter_.setFont(font_);
  painter_.setPen(Qt::black);
  ascent_ = painter_.fontMetrics().ascent();
  return true;
}

// The abort hook is asked before a page is added. For three pages newPage() runs twice, before the
// second and the third.
bool QtPrintDevice::StartPage() {
  if (!Poll() || !painter_.isActive()) return false;
  // The painter opened the first page when the document started.
  if (pages_started_ > 0 && !Pages()->newPage()) return false;
  ++pages_started_;
  return true;
}

bool QtPrintDevice::TextOut(int x, int y, const std::string& text) {
  if (aborted_ || !painter_.isActive()) return false;
  // The position is the top-left corner of the text; Qt draws on the
  // baseline.
  const QString shown = ToQString(text);
  // Code points, not UTF-16 units, are examined, so that a character stored as a surrogate pair
  // counts once.
  const QList<uint> characters = shown.toUcs4();
  if (std::none_of(characters.begin(), characters.end(),
                   [](uint c) { return IsWideCharacter(c); })) {
    painter_.drawText(x, y + ascent_, shown);
    return true;
  }
  // A wide character's glyph comes from another font than the fixed-pitch
  // one, of another width: each is centred in its two cells, so that what
  // follows stays in its column (a translated column title over its
  // column).
  const QFontMetricsF metrics(painter_.font(), painter_.device());
  const qreal cell = metrics.horizontalAdvance(QChar('M'));
  QString run;
  int run_start = 0;
  int cells = 0;
  // Draws the narrow characters gathered so far, starting at the cell of the first. For a narrow,
  // a wide and a narrow character, the runs start at cells 0 and 3 and the wide one takes cells 1
  // and 2.
  auto flush = [&] {
    if (!run.isEmpty())
      painter_.drawText(QPointF(x + run_start * cell, y + ascent_), run);
    run.clear();
    run_start = cells;
  };
  for (const uint c : characters) {
    const QString character =
        QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1);
    if (!IsWideCharacter(c)) {
      run += character;
      ++cells;
      continue;
    }
    // The pending run is drawn while cells still marks its end; run_start is then moved past the
    // wide character. With cells 10 wide and a glyph of 16, the glyph starts (20 - 16) / 2 = 2
    // into its pair.
    flush();
    const qreal width = metrics.horizontalAdvance(character);
    painter_.drawText(
        QPointF(x + cells * cell + (2 * cell - width) / 2, y + ascent_),
        character);
    cells += 2;
    run_start = cells;
  }
  flush();
  return true;
}

// An inch has 254 tenths of a millimetre: at 600 dots per inch the pen is about 2.4 dots wide, and
// below 254 it stays at one dot.
bool QtPrintDevice::DrawLine(int x0, int y0, int x1, int y1) {
  if (aborted_ || !painter_.isActive()) return false;
  // A tenth of a millimetre, as a cut mark is drawn.
  const qreal width = std::max(1.0, Pages()->logicalDpiX() / 254.0);
  painter_.setPen(QPen(Qt::black, width));
  painter_.drawLine(x0, y0, x1, y1);
  return true;
}

// Works before StartDoc too, which then takes over font_. An active painter holds its own copy of
// the font, so that and the baseline offset are renewed together.
bool QtPrintDevice::SetFontPoints(double points) {
  if (points <= 0) return false;
  font_.setPointSizeF(points);
  if (painter_.isActive()) {
    painter_.setFont(font_);
    ascent_ = painter_.fontMetrics().ascent();
  }
  return true;
}

// No page is added here; StartPage does that, so no blank page follows the last one.
bool QtPrintDevice::EndPage() { return Poll(); }

bool QtPrintDevice::EndDoc() {
  if (!painter_.isActive()) return false;
  const bool drawn = painter_.end();
  if (target_ == Target::kPrinter)
    return drawn && printer_->printerState() != QPrinter::Error;
  // The writer goes before delivery, as it refers to the file about to be handed over. If the
  // drawing failed, the file is left for the destructor to discard.
  writer_.reset();
  if (!drawn) {
    Fail(Translated(TrLater("The printout could not be finished.")));
    return false;
  }
  return DeliverJob();
}

// Either the save file is committed or the spool file is submitted by name. The spool is flushed
// first so that the queue reads the whole PDF, and is kept until SubmitToQueue returns, because
// resetting it deletes the file. An empty reason from the queue means success.
bool QtPrintDevice::DeliverJob() {
  if (file_) {
    const bool saved = file_->commit();
    if (!saved)
      Fail(file_->fileName() + QStringLiteral(": ") + file_->errorString());
    file_.reset();
    return saved;
  }
  if (!spool_) return false;
  const bool written = spool_->flush() && spool_->error() == QFile::NoError;
  if (!written) {
    Fail(spool_->fileName() + QStringLiteral(": ") + spool_->errorString());
    spool_.reset();
    return false;
  }
  spool_->close();
  reason_ = SubmitToQueue(printer_->printerName().toStdString(),
                          spool_->fileName().toStdString(), document_name_,
                          QueueOptionsOf(*printer_));
  spool_.reset();
  return reason_.empty();
}

void QtPrintDevice::Fail(const QString& reason) {
  reason_ = reason.toStdString();
}

// During a job this is the PDF writer; before StartDoc and after EndDoc it is the printer, so
// measures can be asked at any of these times.
QPagedPaintDevice* QtPrintDevice::Pages() const {
  if (writer_) return writer_.get();
  return printer_;
}

int QtPrintDevice::DotsPerInchX() const { return Pages()->logicalDpiX(); }
int QtPrintDevice::DotsPerInchY() const { return Pages()->logicalDpiY(); }
int QtPrintDevice::PageHeight() const { return Pages()->height(); }

std::optional<FontMetrics> QtPrintDevice::TextMetrics() const {
  const QFontMetrics metrics(font_, Pages());
  if (metrics.height() <= 0) return std::nullopt;
  // Rounded up: a line of n characters never takes more than n widths.
  const QFontMetricsF exact(font_, Pages());
  // An advance of 9.2 becomes 10, so 80 columns are reckoned as 800 dots where they take 736.
  const int char_width =
      static_cast<int>(std::ceil(exact.horizontalAdvance(QChar('M'))));
  return FontMetrics{metrics.height(), std::max(0, metrics.leading()),
                     char_width};
}

// The stop is remembered: after the hook has once returned false it is not called again. Without a
// hook the job goes on.
bool QtPrintDevice::Poll() {
  if (!aborted_ && abort_proc_ && !abort_proc_()) aborted_ = true;
  return !aborted_;
}

}  // namespace corvane
