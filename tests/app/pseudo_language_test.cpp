// Every window of the program run in the pseudo-language, which makes each
// text longer, accents its letters and puts it in brackets: a text outside
// brackets skipped the catalog, a text wider than its control is cut off,
// and no window may outgrow a 1024x768 screen.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>

#include "app/dialog_table.h"
#include "app/main_form.h"
#include "app/main_window.h"
#include "app/qt_form_dialog.h"
#include "every_dialog.h"
#include "pseudo_words.h"
#include "forms/language.h"

namespace {

QString Shown(QString text) { return text.remove(QLatin1Char('&')); }

// The texts of a window that are English or do not fit their control.
QStringList Faults(QWidget* window) {
  QStringList faults;
  auto check = [&](const QWidget* w, const QString& text, int room) {
    if (text.isEmpty()) return;
    const QStringList english = EnglishOutsideBrackets(text);
    if (!english.isEmpty()) faults << QStringLiteral("English in \"%1\": %2").arg(text, english.join(u' '));
    int widest = 0;
    for (const QString& line : Shown(text).split(QLatin1Char('\n'))) {
      widest = std::max(widest, w->fontMetrics().horizontalAdvance(line));
    }
    if (room >= 0 && widest > room) faults << QStringLiteral("cut off: \"%1\" (%2 > %3)").arg(text).arg(widest).arg(room);
  };
  check(window, window->windowTitle(), -1);
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(window)) continue;
    if (auto* l = qobject_cast<QLabel*>(w)) {
      check(l, l->text(), l->wordWrap() ? -1 : l->contentsRect().width());
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
      check(b, b->text(), b->width() - (b->sizeHint().width() - b->fontMetrics().horizontalAdvance(Shown(b->text()))));
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
      check(g, g->title(), g->width());
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
      for (int i = 0; i < c->count(); ++i) check(c, c->itemText(i), -1);
    }
  }
  if (window->frameGeometry().width() > 1024 || window->frameGeometry().height() > 768) {
    faults << QStringLiteral("%1x%2 is larger than 1024x768")
                  .arg(window->frameGeometry().width())
                  .arg(window->frameGeometry().height());
  }
  return faults;
}

class PseudoLanguageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(UseLanguage("qps", std::string(QUORLIN_TEST_BIN) + "/quorlin"), "qps");
  }
  void TearDown() override { UseLanguage("en", {}); }
};

TEST_F(PseudoLanguageTest, EveryDialogIsTranslatedAndFits) {
  Forms forms;
  for (DialogKind kind : kEveryDialog) {
    std::unique_ptr<Form> form = forms.Make(kind);
    QtFormDialog dialog(nullptr, *form);
    FindDialogRow(kind)->build(dialog);
    // A form that ends its dialog while opening (the editor of a fake
    // document) still shows its texts as laid out.
    if (!dialog.Show()) {
      dialog.adjustSize();
      dialog.show();
    }
    QApplication::processEvents();
    EXPECT_EQ(Faults(&dialog).join(u'\n').toStdString(), "") << "dialog " << static_cast<int>(kind) << " "
                                               << dialog.windowTitle().toStdString();
    dialog.close();
  }
}

TEST_F(PseudoLanguageTest, TheSettingsFormIsTranslatedAndFits) {
  MainForm form;
  form.show();
  QApplication::processEvents();
  EXPECT_EQ(Faults(&form).join(u'\n').toStdString(), "");
}

// The window is as wide as its menu bar: no menu hides behind the bar's
// extension button in any language, however long the titles grow (the
// pseudo-language has the longest texts, Japanese the narrowest form).
TEST_F(PseudoLanguageTest, EveryMenuOfTheMenuBarIsShownInEveryLanguage) {
  const std::string program = std::string(QUORLIN_TEST_BIN) + "/quorlin";
  for (const char* language : {"qps", "de", "fr", "es", "it", "ja"}) {
    if (UseLanguage(language, program) != language) continue;  // no catalog built
    MainWindow window;
    window.CreateForm();
    window.show();
    QApplication::processEvents();
    QMenuBar* bar = window.menuBar();
    ASSERT_FALSE(bar->actions().isEmpty());
    for (QAction* a : bar->actions()) {
      const QRect r = bar->actionGeometry(a);
      EXPECT_TRUE(r.isValid() && r.right() < bar->width()) << language << ": " << a->text().toStdString()
                                                           << " is not shown";
    }
  }
}

}  // namespace
