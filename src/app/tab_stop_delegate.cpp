/*
 * Draws list items whose text is split by tabs into columns, at stops given in dialog units. paint
 * lets the style draw the item without its text, then places each field itself; sizeHint reserves
 * width for the last column. Both turn stops into pixels through TabStopPixels, so they agree for
 * the same font.
 */
#include "app/tab_stop_delegate.h"

#include <algorithm>

#include <QApplication>
#include <QPainter>
#include <QStyle>

int DialogBaseUnitX(const QFontMetrics& fm) {
  // The average width of the alphabet's letters, rounded up, as dialog
  // units are measured.
  static const QString kAlphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  // Adding 51 before dividing by 52 rounds up: letters 365 pixels wide in all give 416 / 52 = 8.
  return (fm.horizontalAdvance(kAlphabet) + 51) / 52;
}

// A stop counts quarters of the base unit: with a unit of 8, stop 40 lies at 80 pixels.
// Multiplying first keeps the fraction until the end.
int TabStopPixels(int stop, const QFontMetrics& fm) { return stop * DialogBaseUnitX(fm) / 4; }

TabStopDelegate::TabStopDelegate(std::vector<int> stops, QObject* parent)
    : QStyledItemDelegate(parent), stops_(std::move(stops)) {}

void TabStopDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
  QStyleOptionViewItem opt = option;
  initStyleOption(&opt, index);
  const QStringList fields = opt.text.split(QLatin1Char('\t'));
  // The fields are already copied out. With the text cleared, the style draws just the background,
  // selection and the like, and the text is not painted twice.
  opt.text.clear();
  const QWidget* w = opt.widget;
  QStyle* style = w ? w->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, w);
  const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, w);
  const int unit = opt.fontMetrics.averageCharWidth();
  painter->save();
  painter->setFont(opt.font);
  painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                       : QPalette::Text));
  int x = text.left();
  for (qsizetype i = 0; i < fields.size(); ++i) {
    if (i > 0) {
      // The next stop right of what is drawn already.
      int next = x;
      // Takes the first stop beyond x, which relies on stops_ being in ascending order. With none
      // left, the field follows directly at x.
      for (int s : stops_) {
        if (text.left() + TabStopPixels(s, opt.fontMetrics) > x) {
          next = text.left() + TabStopPixels(s, opt.fontMetrics);
          break;
        }
      }
      x = next;
    }
    const QString& f = fields[i];
    painter->drawText(QRect(x, text.top(), text.right() - x, text.height()),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, f);
    // Half a character's gap keeps a field off the one before it. With stops at 80 and 160 pixels,
    // a first field 100 wide passes the first stop, so the second field starts at 160.
    x += opt.fontMetrics.horizontalAdvance(f) + (i + 1 < fields.size() ? unit / 2 : 0);
  }
  painter->restore();
}

QSize TabStopDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QSize s = QStyledItemDelegate::sizeHint(option, index);
  if (!stops_.empty()) {
    const int unit = option.fontMetrics.averageCharWidth();
    // The last stop is taken as the farthest, and the column after it gets about 20 characters.
    s.setWidth(std::max(s.width(), TabStopPixels(stops_.back(), option.fontMetrics) + 20 * unit));
  }
  return s;
}
