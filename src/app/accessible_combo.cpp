/*
 * Lets screen readers treat a combo box as one control whose chosen entry is both its value and
 * readable text. InstallAccessibleComboBoxes registers Factory with Qt, which calls it when an
 * object's accessible interface is first wanted; Factory answers for QComboBox and declines other
 * class names. The interface keeps no copy of the text: each query goes through combo() to the
 * live widget, so an answer reflects the box at that moment. Whether the box has a line edit
 * decides the text interface, the number of children and where Value() reads from.
 */
#include "app/accessible_combo.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace {

// The box's value is also its text (read-only for a drop-down list), so a
// screen reader that reads a box's text, or reads along a line of text,
// hears the chosen entry: "Step Size, 12.5 kHz".
class ComboBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit ComboBoxAccessible(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

  // The explicit cast matters: the text interface is the second base, so its address differs from
  // this, and the caller casts the void pointer straight back to it.
  void* interface_cast(QAccessible::InterfaceType t) override {
    // An editable box's text is its edit field, which is its own part.
    if (t == QAccessible::TextInterface && !combo()->lineEdit()) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  // QAccessibleTextInterface, over the chosen entry.
  QString text(int start, int end) const override { return Value().mid(start, end - start); }
  // Counts UTF-16 units, the same units text(start, end) slices by.
  int characterCount() const override { return static_cast<int>(Value().size()); }
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  // The whole entry is one run without attributes, whatever the offset: "12.5 kHz" gives start 0
  // and end 8.
  QString attributes(int offset, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    (void)offset;
    return {};
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && !widget()->accessibleName().isEmpty()) return widget()->accessibleName();
    // Without an accessible name the value stands in, so the box is never announced namelessly
    // while an entry is chosen.
    if (t == QAccessible::Name || t == QAccessible::Value) return Value();
    return QAccessibleWidget::text(t);
  }

  // The entries, then the edit field of an editable box.
  int childCount() const override { return combo()->lineEdit() ? 2 : 1; }
  QAccessibleInterface* child(int index) const override {
    if (index == 0) return QAccessible::queryAccessibleInterface(combo()->view());
    if (index == 1 && combo()->lineEdit()) return QAccessible::queryAccessibleInterface(combo()->lineEdit());
    return nullptr;
  }
  // Must mirror the order in child(). Objects are compared, not interface pointers, and -1 means
  // the interface is not a child.
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child) return -1;
    if (child->object() == combo()->view()) return 0;
    if (combo()->lineEdit() && child->object() == combo()->lineEdit()) return 1;
    return -1;
  }

  QStringList actionNames() const override {
    return QStringList{showMenuAction()} << QAccessibleWidget::actionNames();
  }
  void doAction(const QString& name) override {
    // Press opens the list too, so a reader that knows just the common action can still use the
    // box.
    if (name == showMenuAction() || name == pressAction()) {
      combo()->showPopup();
    } else {
      QAccessibleWidget::doAction(name);
    }
  }

 private:
  QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }
  QString Value() const { return combo()->lineEdit() ? combo()->lineEdit()->text() : combo()->currentText(); }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
  // Qt also offers the names of base classes, so subclasses of QComboBox arrive here as well. The
  // check makes the downcast in combo() valid.
  if (className == QLatin1String("QComboBox") && object && object->isWidgetType()) {
    return new ComboBoxAccessible(static_cast<QComboBox*>(object));
  }
  // Null tells Qt to go on to its other factories.
  return nullptr;
}

}  // namespace

void InstallAccessibleComboBoxes() {
  // Later calls return early, so the factory is registered once.
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(Factory);
}
