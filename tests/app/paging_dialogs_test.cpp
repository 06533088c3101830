// The paging and autodial dialogs as the Paging and Autodial menus open
// them: their captions, labelled controls, keyboard order, the upper-case
// boxes, the refusal boxes, and what OK hands back to the document.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include "app/main_window.h"
#include "app/qt_app.h"
#include "app_test_util.h"
#include "forms/menu.h"
#include "radio/paging.h"

namespace {

// Drives the paging and autodial dialogs through the real main window and checks what reaches the
// document. A test first queues handlers in a ModalScript, then calls Run with a menu command; the
// handlers act on the modal windows as they open and copy what they see into the test's locals.
// Run returns after the main window is destroyed, and the expectations then read those locals and
// the document still held by qt. The handlers must therefore be queued before Run, and the
// document can be read only after it.
class PagingDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  void Run(int command) {
    QtAppOptions o;
    o.instanceKey = dir.path().toStdString();
    o.moduleFile = dir.filePath("quorlin").toStdString();
    // Naming a template file keeps the first-run hint from opening, which would otherwise take the
    // turn of the script's first handler.
    o.loadIni = [this](Profile&, Settings& s) { s.pszTemplateFile = dir.filePath("radio.tpl").toStdString(); };
    // This stands in for the event loop: one menu command, then the window is destroyed. The
    // command is captured by value, the fixture through this, and qt is assigned before Run calls
    // the lambda.
    o.runLoop = [this, command] {
      qt->mainWindow()->Action(command)->trigger();
      qt->mainWindow()->Destroy();
    };
    qt = std::make_unique<QtApp>(profile, driver, SystemClock(), o);
    qt->Run();
  }
  static QPushButton* Button(QWidget* w, const char* text) {
    for (QPushButton* b : w->findChildren<QPushButton*>()) {
      if (b->text() == QLatin1String(text)) return b;
    }
    return nullptr;
  }
  template <typename T>
  static T* Child(QWidget* w, const QString& name) {
    T* c = w->findChild<T*>(name);
    // A missing child is recorded as a failure but does not stop the test, so null is still
    // returned; callers that use the result at once rely on the object name being right.
    EXPECT_NE(c, nullptr) << name.toStdString();
    return c;
  }
  // The label whose buddy is the widget, or nullptr.
  static QLabel* LabelOf(QWidget* dialog, QWidget* widget) {
    for (QLabel* l : dialog->findChildren<QLabel*>()) {
      if (l->buddy() == widget) return l;
    }
    return nullptr;
  }
  // The widgets Tab reaches, in order, starting after from.
  static std::vector<QWidget*> TabChain(QWidget* from, int count) {
    std::vector<QWidget*> chain;
    // The focus chain is a ring, so coming back to the starting widget ends the walk even when
    // fewer than count stops were found. The starting widget itself is never in the result.
    for (QWidget* w = from->nextInFocusChain(); w != from && static_cast<int>(chain.size()) < count;
         w = w->nextInFocusChain()) {
      // The chain also holds labels, disabled and hidden widgets, which Tab skips. Visibility is
      // asked relative to the window, so only hiding inside the dialog counts.
      if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(from->window())) chain.push_back(w);
    }
    return chain;
  }

  QTemporaryDir dir;
  MapProfile profile;
  NoPortDriver driver;
  // Declared last and so destroyed first, while the profile, driver and directory it was given
  // still exist.
  std::unique_ptr<QtApp> qt;
};

TEST_F(PagingDialogsTest, PagingOptionsLabelsItsBoxesTypesCapitalsAndStoresRepeat) {
  ModalScript script;
  std::map<std::string, std::string> labels;
  bool ringerEnabled = true;
  std::string shown;
  script.Then([&](QWidget* w) {
    for (const char* name : {"list105", "list106", "list104", "list103", "edit102"}) {
      QWidget* c = Child<QWidget>(w, QString::fromLatin1(name));
      QLabel* l = c ? LabelOf(w, c) : nullptr;
      labels[name] = l ? l->text().toStdString() : "";
    }
    ringerEnabled = Child<QCheckBox>(w, QStringLiteral("check110"))->isEnabled();
    auto* call = Child<QLineEdit>(w, QStringLiteral("edit102"));
    call->clear();
    QTest::keyClicks(call, QStringLiteral("dl/w1aw,"));
    // The key event is built by hand because the character travels as the event's text, with no
    // key code of its own.
    QKeyEvent euro(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x20AC)));
    QApplication::sendEvent(call, &euro);  // outside the 8-bit set: not taken
    QTest::keyClicks(call, QStringLiteral("x"));
    shown = call->text().toStdString();
    // The list index is what gets stored: entry 5 is expected back as pageBeep 5.
    Child<QComboBox>(w, QStringLiteral("list103"))->setCurrentIndex(5);
    Child<QCheckBox>(w, QStringLiteral("check108"))->click();
    Button(w, "OK")->click();
  });
  Run(CM_PAGEOPTIONS);
  ASSERT_EQ(script.seen().size(), 1u);
  EXPECT_EQ(script.seen()[0].caption, "FT-50 Paging Options");
  EXPECT_EQ(labels, (std::map<std::string, std::string>{{"list105", "Page &Speed"},
                                                         {"list106", "Page &Delay"},
                                                         {"list104", "&Answer back mode"},
                                                         {"list103", "Page &Beep"},
                                                         {"edit102", "&Callsign"}}));
  EXPECT_FALSE(ringerEnabled);
  EXPECT_EQ(shown, "DL/W1AWX");  // capitals as typed; the identifier sends no comma
  const FT50DATAFILE& doc = qt->app().doc().Doc;
  // The stored bytes are decoded back to text, so this checks the whole way from typing to the
  // document image.
  EXPECT_EQ(CWIDToAscii(doc.image.cwId, FT50_CWID_LEN), "DL/W1AWX");
  EXPECT_EQ(doc.image.pageBeep, 5);
  EXPECT_EQ(doc.image.set3507 & 0x02, 0x02);
  EXPECT_EQ(qt->app().doc().bDocDirty, 1);
}

TEST_F(PagingDialogsTest, PageCodesRowsAreNamedAndTabbedInOrderAndARefusedRowIsSaid) {
  ModalScript script;
  std::vector<std::string> tabNames;
  std::string focusAfterBox;
  script.Then([&](QWidget* w) {
    auto* p = Child<QLineEdit>(w, QStringLiteral("edit101"));
    QLabel* pl = LabelOf(w, p);
    tabNames.push_back(pl ? pl->text().toStdString() : "");
    // Six code rows with two stops each, plus OK, Cancel and Help, make 15. With the personal ID's
    // label pushed first, 16 names are compared.
    for (QWidget* c : TabChain(p, 15)) {
      // What a screen reader says: the name given, or a button's text.
      auto* b = qobject_cast<QAbstractButton*>(c);
      tabNames.push_back((c->accessibleName().isEmpty() && b ? b->text() : c->accessibleName()).toStdString());
    }
    auto* row3 = Child<QLineEdit>(w, QStringLiteral("edit203"));
    // Two digits where three are needed, so the OK below brings up the refusal box and the second
    // handler.
    row3->setText(QStringLiteral("12"));
    Button(w, "OK")->click();
  });
  script.Then([&](QWidget* box) {
    box->findChild<QPushButton*>()->click();
    // Deferred to the next event loop pass, because the box is still the active modal window while
    // its button is being clicked. Once it has closed, the active modal widget is the page codes
    // dialog again, and its focus can be read and the row corrected.
    QTimer::singleShot(0, [&] {
      QWidget* w = QApplication::activeModalWidget();
      QWidget* f = w ? w->focusWidget() : nullptr;
      focusAfterBox = f ? f->objectName().toStdString() : "";
      Child<QLineEdit>(w, QStringLiteral("edit203"))->setText(QStringLiteral("123"));
      Child<QCheckBox>(w, QStringLiteral("check303"))->click();
      Button(w, "OK")->click();
    });
  });
  Run(CM_CODEMEM);
  ASSERT_EQ(script.seen().size(), 2u);
  EXPECT_EQ(script.seen()[0].caption, "DTMF Page Codes");
  EXPECT_EQ(script.seen()[1].caption, "Input Error");
  EXPECT_EQ(script.seen()[1].text, "Code Memory must be three digits");
  EXPECT_EQ(focusAfterBox, "edit203");
  EXPECT_EQ(tabNames, (std::vector<std::string>{"Personal ID (&P)", "Page Code 1", "Decode 1", "Page Code 2",
                                                "Decode 2", "Page Code 3", "Decode 3", "Page Code 4", "Decode 4",
                                                "Page Code 5", "Decode 5", "Page Code 6", "Decode 6", "OK",
                                                "Cancel", "Help"}));
  const FT50DATAFILE& doc = qt->app().doc().Doc;
  // Row 3 is stored at index 4, two digits to a byte: "123" gives 1 in the low half of the first
  // byte and 0x23 in the second. The high half of the first byte is masked off and not checked.
  EXPECT_EQ(doc.image.codeMem[4][0] & 0x0F, 1);
  EXPECT_EQ(doc.image.codeMem[4][1], 0x23);
  // 0x12 is 0x10 plus 0x02, one bit for each of the two named in the message.
  EXPECT_EQ(doc.image.codeDecode, 0x12) << "row 3 and the personal ID";
}

TEST_F(PagingDialogsTest, AutoDialNumberNineIsReadOnlyAndTheBoxSwapsStarForE) {
  ModalScript script;
  bool nineReadOnly = false, nineTabStop = true;
  std::string nineLabel, afterTyping, afterToggle;
  std::vector<std::string> names;
  int nineWidth = 0, nineDigitsWidth = 0;
  script.Then([&](QWidget* w) {
    // Taking the smaller of the two widths makes the test fail if the layout alone provides the
    // room and the field's own minimum is too small.
    auto* nine = Child<QLineEdit>(w, QStringLiteral("edit309"));
    // It asks for room for its 32 digits, with the field's frame and
    // margins, whatever room the other rows happen to give it.
    nineWidth = std::min(nine->width(), nine->minimumWidth());
    // (A line edit keeps 2 pixels beside its text, inside its frame.)
    nineDigitsWidth = nine->fontMetrics().horizontalAdvance(QString(32, QLatin1Char('0'))) + 4 +
                      2 * nine->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, nine);
    nineReadOnly = nine->isReadOnly();
    nineTabStop = (nine->focusPolicy() & Qt::TabFocus) != 0;
    QLabel* l = LabelOf(w, nine);
    nineLabel = l ? l->text().toStdString() : "";
    for (int k = 1; k <= 8; ++k) names.push_back(Child<QLineEdit>(w, QStringLiteral("edit30%1").arg(k))->accessibleName().toStdString());
    auto* one = Child<QLineEdit>(w, QStringLiteral("edit301"));
    QTest::keyClicks(one, QStringLiteral("*555-12ab#"));
    afterTyping = one->text().toStdString();
    // The text already typed is rewritten on the click: "*" becomes "E" and "#" becomes "F", while
    // the dash and the other digits stay.
    Child<QCheckBox>(w, QStringLiteral("check101"))->click();
    afterToggle = one->text().toStdString();
    Button(w, "OK")->click();
  });
  Run(CM_AUTODIAL);
  ASSERT_EQ(script.seen().size(), 1u);
  EXPECT_EQ(script.seen()[0].caption, "Auto Dial Memories");
  EXPECT_TRUE(nineReadOnly);
  EXPECT_FALSE(nineTabStop);
  EXPECT_GE(nineWidth, nineDigitsWidth);
  EXPECT_EQ(nineLabel, "Read Only   9");
  EXPECT_EQ(names, (std::vector<std::string>{"Number 1", "Number 2", "Number 3", "Number 4", "Number 5", "Number 6",
                                             "Number 7", "Number 8"}));
  EXPECT_EQ(afterTyping, "*555-12AB#");
  EXPECT_EQ(afterToggle, "E555-12ABF");
  // The digits are read from 4 bytes into the first entry, one to a byte.
  const unsigned char* d = qt->app().doc().Doc.image.autodial[0] + 4;
  const std::vector<unsigned char> stored(d, d + 16);
  // "E555-12ABF" is stored without its dash: E is 14, A and B are 10 and 11, F is 15. That makes
  // nine digits, and the other seven of the 16 bytes compared hold the filler 0xFF.
  EXPECT_EQ(stored, (std::vector<unsigned char>{14, 5, 5, 5, 1, 2, 10, 11, 15, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
}

}  // namespace
