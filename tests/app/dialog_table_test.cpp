// Every dialog kind has a builder, and every box a builder makes carries a
// name a screen reader can read: its label's text, not its value.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <functional>
#include <memory>

#include "app/dialog_table.h"
#include "app/main_form.h"
#include "app/qt_form_dialog.h"
#include "app/qt_placement.h"
#include "app/qt_translate.h"
#include "every_dialog.h"
#include "forms/language.h"
#include "forms/menu.h"
#include "radio/catalog.h"

namespace {

// The boxes a user works with that have no accessible name.
std::vector<std::string> Unnamed(QWidget* root) {
  // findChildren searches the whole tree below root, so boxes nested in groups are checked too,
  // while root itself is not.
  std::vector<std::string> out;
  for (QWidget* w : root->findChildren<QWidget*>()) {
    // An editable combo box has a line edit of its own as a child. That inner edit is skipped,
    // because the combo box around it is already checked and would otherwise be reported twice.
    const bool box = qobject_cast<QComboBox*>(w) || qobject_cast<QListWidget*>(w) ||
                     (qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w->parentWidget()));
    const bool button = qobject_cast<QAbstractButton*>(w) != nullptr;
    if (!box && !button) continue;
    // A button without an accessible name is read by its caption, so its text stands in for the
    // name. The cast is reached only when the button test has succeeded; a box has no such
    // fallback and must carry a name.
    const QString name = button && w->accessibleName().isEmpty() ? static_cast<QAbstractButton*>(w)->text()
                                                                 : w->accessibleName();
    // A name of blanks counts as missing. The class and object name go into the result so that a
    // failed comparison shows which widget to look for.
    if (name.trimmed().isEmpty()) out.push_back(w->metaObject()->className() + std::string(" ") + w->objectName().toStdString());
  }
  return out;
}

// The mnemonic letter of a text ("&Use" gives U), 0 when it has none.
QChar MnemonicOf(const QString& text) {
  for (qsizetype k = 0; k + 1 < text.size(); ++k) {
    if (text[k] != QLatin1Char('&')) continue;
    if (text[k + 1] == QLatin1Char('&')) {
      ++k;
      continue;
    }
    return text[k + 1].toUpper();
  }
  return QChar();
}

// The mnemonics of a window's labels, buttons and group boxes that share a
// letter with another (or with one of taken), as "X: text, text".
std::vector<std::string> SharedMnemonics(QWidget* root, std::map<QChar, QString> taken = {}) {
  std::vector<std::string> out;
  for (QWidget* w : root->findChildren<QWidget*>()) {
    QString text;
    if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
    if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy()) text = l->text();
    if (auto* g = qobject_cast<QGroupBox*>(w)) text = g->title();
    const QChar m = MnemonicOf(text);
    if (m.isNull()) continue;
    auto [it, fresh] = taken.emplace(m, text);
    if (!fresh) out.push_back(QString(m).toStdString() + ": " + it->second.toStdString() + ", " + text.toStdString());
  }
  return out;
}

// The check boxes, and the labels that name a box a user can reach, without
// a mnemonic.  Left out: a check box with no text of its own (a Decode box,
// named by its column), the label of a box that is shown only, and the
// channel list's column heading (the list has the focus from the start).
std::vector<std::string> ControlsWithoutMnemonic(QWidget* root) {
  std::vector<std::string> out;
  for (QWidget* w : root->findChildren<QWidget*>()) {
    QString text;
    if (auto* b = qobject_cast<QCheckBox*>(w)) {
      text = b->text();
      if (text.isEmpty()) continue;
    } else if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy()) {
      text = l->text();
      if (l->buddy()->focusPolicy() == Qt::NoFocus || text.startsWith(QLatin1Char('#'))) continue;
      if (auto* e = qobject_cast<QLineEdit*>(l->buddy()); e && e->isReadOnly()) continue;
    } else {
      continue;
    }
    if (MnemonicOf(text).isNull()) out.push_back(text.toStdString());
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

// In English and in every language a catalog was built for.
TEST(DialogTable, EachDialogsMnemonicsAreItsOwnAndItsCheckBoxesHaveThem) {
  const std::string program = std::string(QUORLIN_TEST_BIN) + "/quorlin";
  for (const char* language : {"en", "de", "fr", "es", "it", "ja"}) {
    ASSERT_EQ(UseLanguage(language, program), language);
    Forms forms;
    for (DialogKind kind : kEveryDialog) {
      std::unique_ptr<Form> form = forms.Make(kind);
      QtFormDialog dialog(nullptr, *form);
      FindDialogRow(kind)->build(dialog);
      TranslateWidgetTexts(&dialog);
      EXPECT_EQ(SharedMnemonics(&dialog), std::vector<std::string>{}) << language << " " << static_cast<int>(kind);
      EXPECT_EQ(ControlsWithoutMnemonic(&dialog), std::vector<std::string>{}) << language << " " << static_cast<int>(kind);
    }
    // The settings form leaves Alt and the menu bar's letters to the menus.
    std::map<QChar, QString> menuBar;
    for (const MenuDef& menu : MainMenu()) menuBar.emplace(MnemonicOf(QString::fromUtf8(Tr(menu.title))), Tr(menu.title));
    MainForm form;
    EXPECT_EQ(SharedMnemonics(&form, menuBar), std::vector<std::string>{}) << language;
    EXPECT_EQ(ControlsWithoutMnemonic(&form), std::vector<std::string>{}) << language;
    if (std::string(language) == "en") {
      EXPECT_EQ(MnemonicOf(qobject_cast<QCheckBox*>(form.view().Widget(IDC_KEYBEEP))->text()), QLatin1Char('Y'));
      EXPECT_EQ(qobject_cast<QCheckBox*>(form.view().Widget(IDC_BUSYLED))->text().toStdString(), "Busy LED (&5)");
    }
  }
  UseLanguage("en", {});
}

// NameControlsByTheirLabels is not called here: MainForm has to come out of its constructor with
// the names in place. The three texts also prove that a name is the right label and not merely
// some text.
TEST(DialogTable, TheSettingsFormReadsItsListsByTheirLabels) {
  MainForm form;
  EXPECT_EQ(Unnamed(&form), std::vector<std::string>{});
  EXPECT_EQ(form.view().Widget(IDC_APO)->accessibleName().toStdString(), "Auto Power Off");
  EXPECT_EQ(form.view().Widget(IDC_LOCKS)->accessibleName().toStdString(), "Locks");
  EXPECT_EQ(form.view().Widget(IDC_COMMENT)->accessibleName().toStdString(), "Comment");
}

}  // namespace
