// The main window test's fixture: the program started in a temporary
// folder with a help file beside it, a profile in memory and no port;
// each test's scenario runs in place of the message loop.
#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QWindow>

#include "app/main_form.h"
#include "app/main_window.h"
#include "app/qt_app.h"
#include "app_test_util.h"

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // No hint at start-up unless a test asks for it.
    profile.entries["TemplateFile"] = Path("radio.tpl");
    WriteHelpFile();
  }

  std::string Path(const QString& name) const { return dir.filePath(name).toStdString(); }

  void WriteHelpFile() {
    QFile f(dir.filePath("quorlin.hlp"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<html><body><h1 id=\"contents\">Contents</h1><p id=\"search\">Index</p>"
            "<p id=\"howto\">How to use</p><p id=\"ctx-102\">Reading</p></body></html>");
  }

  // Starts the program; scenario runs in place of the message loop.
  int Start(std::function<void()> scenario, std::vector<std::string> args = {}) {
    QtAppOptions o;
    o.args = std::move(args);
    o.instanceKey = dir.path().toStdString();
    o.moduleFile = Path("quorlin");
    o.loadIni = [](Profile& p, Settings& s) {
      s.pszTemplateFile = p.Get("TemplateFile").value_or("");
      const std::string use = p.Get("UseTemplate").value_or("X");
      s.bUseTemplate = use.empty() || use[0] != '0';
      s.pszDataDir = p.Get("DataDir").value_or("");
    };
    o.whenShown = whenShown;
    o.runLoop = std::move(scenario);
    qt = std::make_unique<QtApp>(profile, driver, SystemClock(), o);
    return qt->Run();
  }

  MainWindow* win() { return qt->mainWindow(); }
  QtFormView& form() { return win()->form()->view(); }
  QCheckBox* Check(int id) { return qobject_cast<QCheckBox*>(form().Widget(id)); }
  QComboBox* List(int id) { return qobject_cast<QComboBox*>(form().Widget(id)); }
  void Command(int id) { win()->Action(id)->trigger(); }
  void CloseBox() { win()->close(); }
  // The title as the window system shows it, its changed mark put in.
  std::string ShownTitle() {
    QWindow* w = win()->windowHandle();
    return w ? w->title().toStdString() : std::string("(no window)");
  }

  // What the program does once its window is on screen (the calibration).
  std::function<void(Profile&, Settings&)> whenShown;
  QTemporaryDir dir;
  MapProfile profile;
  NoPortDriver driver;
  std::unique_ptr<QtApp> qt;
};
