// Every dialog kind has a builder, and every box a builder makes carries a
// name a screen reader can read: its label's text, not its value.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <functional>
#include <memory>

#include "app/dialog_table.h"
#include "app/main_form.h"
#include "app/qt_form_dialog.h"
#include "app/qt_placement.h"
#include "every_dialog.h"

namespace {

// The boxes a user works with that have no accessible name.
std::vector<std::string> Unnamed(QWidget* root) {
  std::vector<std::string> out;
  for (QWidget* w : root->findChildren<QWidget*>()) {
    const bool box = qobject_cast<QComboBox*>(w) || qobject_cast<QListWidget*>(w) ||
                     (qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w->parentWidget()));
    const bool button = qobject_cast<QAbstractButton*>(w) != nullptr;
    if (!box && !button) continue;
    const QString name = button && w->accessibleName().isEmpty() ? static_cast<QAbstractButton*>(w)->text()
                                                                 : w->accessibleName();
    if (name.trimmed().isEmpty()) out.push_back(w->metaObject()->className() + std::string(" ") + w->objectName().toStdString());
  }
  return out;
}

TEST(DialogTable, EveryKindIsBuiltWithNamedControls) {
  Forms forms;
  for (DialogKind kind : kEveryDialog) {
    const DialogRow* row = FindDialogRow(kind);
    ASSERT_NE(row, nullptr) << static_cast<int>(kind);
    std::unique_ptr<Form> form = forms.Make(kind);
    QtFormDialog dialog(nullptr, *form);
    row->build(dialog);
    NameControlsByTheirLabels(&dialog);
    EXPECT_FALSE(dialog.windowTitle().isEmpty()) << static_cast<int>(kind);
    EXPECT_EQ(Unnamed(&dialog), std::vector<std::string>{}) << static_cast<int>(kind);
  }
}

TEST(DialogTable, TheSettingsFormReadsItsListsByTheirLabels) {
  MainForm form;
  EXPECT_EQ(Unnamed(&form), std::vector<std::string>{});
  EXPECT_EQ(form.view().Widget(IDC_APO)->accessibleName().toStdString(), "Auto Power Off");
  EXPECT_EQ(form.view().Widget(IDC_LOCKS)->accessibleName().toStdString(), "Locks");
  EXPECT_EQ(form.view().Widget(IDC_COMMENT)->accessibleName().toStdString(), "Comment");
}

}  // namespace
