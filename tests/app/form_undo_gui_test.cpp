// The settings form in the Qt program: each change the user makes is an
// undo step at once, named on the Edit menu, undone with Ctrl+Z and redone
// with Ctrl+Y, and the title's changed mark follows the saved state.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include "app/main_form.h"
#include "app/main_window.h"
#include "app/qt_app.h"
#include "app_test_util.h"
#include "forms/dlg_main.h"
#include "forms/edit_history.h"
#include "forms/menu.h"

namespace {

// Drives the running program from the keyboard and checks what undo and redo do to the settings
// form. Start builds the QtApp and runs the test's scenario in place of the message loop, so
// win(), Widget() and the key helpers work only inside a scenario. There FocusOn picks a control,
// Key and Type send input to the window, and the test compares the control, the Edit menu, the
// title and the document. A scenario undoes its changes before it closes the window, because a
// changed document would bring up the save question.
class FormUndoGuiTest : public ::testing::Test {
 public:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // Without a template name the program opens its first-run hint, a modal box that would hold up
    // the scenario.
    profile.entries["TemplateFile"] = dir.filePath("radio.tpl").toStdString();
  }
  void Start(std::function<void()> scenario) {
    QtAppOptions o;
    // The key is this test's own folder, so another running copy is not taken for the same
    // instance, which would end the start at once.
    o.instanceKey = dir.path().toStdString();
    o.moduleFile = dir.filePath("quorlin").toStdString();
    o.loadIni = [](Profile& p, Settings& s) { s.pszTemplateFile = p.Get("TemplateFile").value_or(""); };
    o.runLoop = std::move(scenario);
    qt = std::make_unique<QtApp>(profile, driver, SystemClock(), o);
    qt->Run();
  }

  MainWindow* win() { return qt->mainWindow(); }
  QWidget* Widget(int id) { return win()->form()->view().Widget(id); }
  QAction* Undo() { return win()->Action(CM_EDITUNDO); }
  std::string Title() { return win()->windowHandle()->title().toStdString(); }
  // A key on the keyboard, to the window and its focused control.
  void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(win()->windowHandle(), key, mods);
    QApplication::processEvents();
  }
  // Characters typed on the keyboard.
  void Type(const char* text) {
    // Plain ASCII only, one key click for each character.
    for (const char* c = text; *c; ++c) QTest::keyClick(win()->windowHandle(), *c);
    QApplication::processEvents();
  }
  void FocusOn(int id) {
    win()->activateWindow();
    QApplication::setActiveWindow(win());
    // A failed ASSERT here leaves only FocusOn; the calling scenario goes on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(win()));
    Widget(id)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
  }

  QTemporaryDir dir;
  MapProfile profile;
  NoPortDriver driver;
  // Declared last so that it is destroyed first, while the profile and driver it was given still
  // exist.
  std::unique_ptr<QtApp> qt;
};

// One row of the test below: change works the control by keyboard, and shown turns its value into
// text so that one loop can compare all kinds of control.
struct GuiChange {
  const char* what;
  int id;
  std::function<void(FormUndoGuiTest&)> change;
  std::function<QString(QWidget*)> shown;
};

TEST_F(FormUndoGuiTest, ACheckBoxAListAndTheCommentAreUndoneWithCtrlZAndRedoneWithCtrlY) {
  const GuiChange changes[] = {
      {"check box", IDC_KEYBEEP, [](FormUndoGuiTest& t) { t.Key(Qt::Key_Space); },
       [](QWidget* w) { return QString::number(qobject_cast<QCheckBox*>(w)->isChecked()); }},
      {"drop-down list", IDC_LAMPMODE, [](FormUndoGuiTest& t) { t.Key(Qt::Key_Down); },
       [](QWidget* w) { return qobject_cast<QComboBox*>(w)->currentText(); }},
      {"comment", IDC_COMMENT,
       [](FormUndoGuiTest& t) { t.Type("Net"); },
       [](QWidget* w) { return qobject_cast<QLineEdit*>(w)->text(); }},
  };
  Start([&] {
    for (const GuiChange& c : changes) {
      SCOPED_TRACE(c.what);
      ASSERT_FALSE(Undo()->isEnabled());
      EXPECT_EQ(Title(), "Quorlin - NONAME.RDF");
      FocusOn(c.id);
      const QString before = c.shown(Widget(c.id));
      c.change(*this);
      const QString after = c.shown(Widget(c.id));
      // Stops here if the key changed nothing, since the undo checks below would then prove
      // nothing.
      ASSERT_NE(after, before);
      EXPECT_TRUE(Undo()->isEnabled());
      EXPECT_EQ(Undo()->text(), QStringLiteral("&Undo Settings changes"));
      EXPECT_EQ(Title(), "Quorlin - NONAME.RDF*");

      Key(Qt::Key_Z, Qt::ControlModifier);
      EXPECT_EQ(c.shown(Widget(c.id)), before);
      EXPECT_EQ(qt->app().doc().bDocDirty, 0);
      EXPECT_EQ(Title(), "Quorlin - NONAME.RDF");
      EXPECT_FALSE(Undo()->isEnabled());
      Key(Qt::Key_Y, Qt::ControlModifier);
      EXPECT_EQ(c.shown(Widget(c.id)), after);
      EXPECT_EQ(Title(), "Quorlin - NONAME.RDF*");
      // Leaves the document unchanged again, as the checks at the top of the loop expect for the
      // next row.
      Key(Qt::Key_Z, Qt::ControlModifier);
    }
    // Every change undone: Exit asks nothing and closes.
    win()->close();
    EXPECT_TRUE(win() == nullptr || win()->Destroyed());
  });
}

TEST_F(FormUndoGuiTest, TheCommentsTypingEndsWithAPause) {
  Start([&] {
    FocusOn(IDC_COMMENT);
    Type("ab");
    EXPECT_EQ(qt->app().history().history().UndoCount(), 1u);
    // The 300 ms on top make sure the pause has run out, so "c" starts a second step instead of
    // joining "ab".
    QTest::qWait(static_cast<int>(kTypingPauseMs) + 300);
    Type("c");
    EXPECT_EQ(qt->app().history().history().UndoCount(), 2u);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(qobject_cast<QLineEdit*>(Widget(IDC_COMMENT))->text(), QStringLiteral("ab"));
    // Takes back "ab" as well, so closing has no change to ask about.
    Key(Qt::Key_Z, Qt::ControlModifier);
    win()->close();
  });
}

}  // namespace
