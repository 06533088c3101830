/*
 * Centres a popup on its owner's client area, or on the screen when no visible owner exists, and
 * turns label texts into accessible names for their buddies.
 */
#include "app/qt_placement.h"

#include <QGuiApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>

#include "forms/geometry.h"

void CenterPopup(QWidget* dialog, QWidget* owner) {
  if (!dialog) return;
  dialog->adjustSize();
  const QSize size = dialog->frameGeometry().size();
  QRect area;
  QScreen* screen = nullptr;
  if (owner && owner->isVisible()) {
    const QPoint topLeft = owner->mapToGlobal(QPoint(0, 0));
    area = QRect(topLeft, owner->size());
    screen = QGuiApplication::screenAt(area.center());
    // screenAt finds nothing when the owner's centre lies off every screen, as with a window
    // dragged mostly outside.
    if (!screen) screen = owner->screen();
  }
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  // Still null when the owner is missing or hidden.
  if (area.isNull()) area = screen->availableGeometry();
  const QRect usable = screen->availableGeometry();
  const PopupPos p = PlacePopupPos(size.width(), size.height(), area.x(), area.y(), area.width(), area.height(),
                                   {usable.x(), usable.y(), usable.width(), usable.height()});
  dialog->move(p.x, p.y);
}

void NameControlsByTheirLabels(QWidget* root) {
  if (!root) return;
  for (QLabel* label : root->findChildren<QLabel*>()) {
    QWidget* buddy = label->buddy();
    // Of two labels sharing a buddy, the first with a non-empty name wins.
    if (!buddy || !buddy->accessibleName().isEmpty()) continue;
    buddy->setAccessibleName(LabelNameText(label->text()));
  }
}

QString LabelNameText(const QString& text) {
  QString name = text;
  // Drops the last "&" of each run: "&Save" gives "Save", "R&&D" already "R&D"; only longer runs
  // still hold pairs for the next step.
  name.remove(QRegularExpression(QStringLiteral("&(?!&)")));
  name.replace(QStringLiteral("&&"), QStringLiteral("&"));
  return name.trimmed();
}
