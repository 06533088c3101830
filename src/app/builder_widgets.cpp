/*
 * Creates the small controls of a dialog, parented so that Qt deletes them with it. DropDown, Edit
 * and Check derive the object name from the numeric id and bind the widget to that id before
 * returning it; the caller still has to place it in a layout.
 */
#include "app/builder_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

#include "app/qt_form_dialog.h"
#include "app/qt_text.h"

QLabel* Label(const char* text, QWidget* buddy, QWidget* parent) {
  auto* l = new QLabel(ToQt(text), parent);
  l->setTextFormat(Qt::PlainText);
  if (buddy) l->setBuddy(buddy);
  return l;
}

QComboBox* DropDown(QtFormDialog& dlg, int id, int minChars) {
  auto* c = new QComboBox(&dlg);
  c->setObjectName(QStringLiteral("list%1").arg(id));
  if (minChars > 0) {
    c->setMinimumContentsLength(minChars);
    // The width follows minChars instead of the entries, so a long entry cannot widen the dialog.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMaxVisibleItems(10);
  } else {
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  }
  dlg.Bind(id, c);
  return c;
}

QLineEdit* Edit(QtFormDialog& dlg, int id, int chars) {
  auto* e = new QLineEdit(&dlg);
  e->setObjectName(QStringLiteral("edit%1").arg(id));
  // The digits, the field's inner margins (2 pixels each side) and its
  // frame on both sides.
  const int text = e->fontMetrics().horizontalAdvance(QString(chars, QLatin1Char('0')));
  const int frame = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e);
  // With 3 digits of 8 pixels and a frame of 2, this is 24 + 4 + 4 = 32 pixels.
  e->setMinimumWidth(text + 4 + 2 * frame);
  dlg.Bind(id, e);
  return e;
}

QCheckBox* Check(QtFormDialog& dlg, int id, const char* text) {
  auto* b = new QCheckBox(ToQt(text), &dlg);
  b->setObjectName(QStringLiteral("check%1").arg(id));
  dlg.Bind(id, b);
  return b;
}
