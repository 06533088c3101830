#include "hostqt/qt_page_printer.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QString>

QtPagePrinter::QtPagePrinter(QPagedPaintDevice& device) : device_(device) {}

QFont QtPagePrinter::PrintFont() {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  if (!QFontInfo(font).fixedPitch()) {
    font = QFont(QStringLiteral("monospace"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
  }
  font.setPointSize(PRINT_FONT_POINTS);
  return font;
}

bool QtPagePrinter::StartJob(const std::string& /*name*/) {
  // Every device is laid out on the whole sheet, so the half-inch margins
  // are measured from the paper's edge and a page holds the same lines on
  // a printer, in a PDF of the print dialog and in one of the command line.
  device_.setPageMargins(QMarginsF(0, 0, 0, 0));
  if (!painter_.begin(&device_)) return false;
  // Characters sit on a grid of ten to the inch, the pitch of a typewriter
  // and of a line printer, whatever the font's own advance: columns of
  // figures line up, and two spaces stay visibly wider than one.
  QFont font(PrintFont(), &device_);
  const qreal advance = QFontMetricsF(font, &device_).horizontalAdvance(QLatin1Char('0'));
  const qreal pitch = device_.logicalDpiX() / qreal(PRINT_CHARS_PER_INCH);
  font.setStretch(qRound(100 * pitch / advance));
  painter_.setFont(font);
  pages_ = 0;
  return true;
}

int QtPagePrinter::LineHeight() {
  // Character height and the font's external leading, as the page geometry
  // expects.
  const QFontMetrics fm(painter_.font(), &device_);
  return fm.height() + fm.leading();
}

void QtPagePrinter::StartPage() {
  // The first page comes with the job.
  if (pages_++ > 0) device_.newPage();
}

void QtPagePrinter::DrawLine(int x, int y, const std::string& text) {
  // y is the top of the line; Qt draws from the baseline.
  const QFontMetrics fm(painter_.font(), &device_);
  painter_.drawText(x, y + fm.ascent(), QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

bool QtPagePrinter::EndJob() { return painter_.end(); }

void QtPagePrinter::AbandonJob() {
  if (painter_.isActive()) painter_.end();
}
