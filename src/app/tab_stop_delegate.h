// A list box's tab stops: lines whose fields are separated by tabs drawn at
// stops given in dialog units, as a list box's tab stops are given.
#pragma once

#include <vector>

#include <QFontMetrics>
#include <QStyledItemDelegate>

// The horizontal dialog base unit of a font: the average width of the
// alphabet's letters.
int DialogBaseUnitX(const QFontMetrics& fm);
// A tab stop in pixels of a font.  Tab stops are dialog units: quarters of
// the font's average character width.
int TabStopPixels(int stop, const QFontMetrics& fm);

// Draws a list line's tab-separated fields at its tab stops.
class TabStopDelegate : public QStyledItemDelegate {
 public:
  TabStopDelegate(std::vector<int> stops, QObject* parent);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  std::vector<int> stops_;
};
