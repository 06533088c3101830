/*
 * Replaces the texts of a finished window, root first and then its descendants, using the English
 * text a widget currently shows as the catalog key. Texts set after the pass are not covered.
 */
#include "app/qt_translate.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include "app/qt_text.h"
#include "radio/catalog.h"

namespace {

// The translation, or the text itself when the catalog has none.
QString Translated(const QString& text) {
  // An empty text never reaches the catalog lookup.
  if (text.isEmpty()) return text;
  const std::string english = FromQt(text);
  const char* t = Tr(english.c_str());
  // Compares contents, not pointers; an unchanged text returns without a second conversion.
  return english == t ? text : ToQt(t);
}

void TranslateOne(QWidget* w) {
  if (w->isWindow()) w->setWindowTitle(Translated(w->windowTitle()));
  if (!w->accessibleName().isEmpty()) w->setAccessibleName(Translated(w->accessibleName()));
  if (!w->accessibleDescription().isEmpty()) w->setAccessibleDescription(Translated(w->accessibleDescription()));
  if (!w->toolTip().isEmpty()) w->setToolTip(Translated(w->toolTip()));
  if (auto* label = qobject_cast<QLabel*>(w)) {
    label->setText(Translated(label->text()));
  } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    button->setText(Translated(button->text()));
  } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
    group->setTitle(Translated(group->title()));
  }
}

}  // namespace

void TranslateWidgetTexts(QWidget* root) {
  TranslateOne(root);
  // findChildren searches all levels but leaves out root itself, hence the separate call above.
  for (QWidget* w : root->findChildren<QWidget*>()) TranslateOne(w);
}
