// The "Setup Port" dialog as the Radio menu shows it: the ports present,
// an open failure and its message, and a transfer that stops when no port
// is chosen.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>

#include "app/dialogs.h"
#include "app/main_window.h"
#include "app/qt_app.h"
#include "app_test_util.h"
#include "forms/menu.h"

namespace {

// Drives the port dialog through the Radio menu against a driver that lists two ports but opens
// none. Start runs a scenario inside the application's run loop, while handlers queued beforehand
// in a ModalScript answer each dialog or box in the order it appears. The tests then compare the
// captions seen with the profile and the document, to show that a failed or declined choice
// changes neither.
class PortDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    profile.entries["TemplateFile"] = dir.filePath("radio.tpl").toStdString();
    // The second port has no description, so its list entry must end after the path.
    driver.present = {{"/dev/ttyUSB0", "FT232R USB UART"}, {"/dev/ttyS0", ""}};
  }
  int Start(std::function<void()> scenario) {
    QtAppOptions o;
    o.instanceKey = dir.path().toStdString();
    o.moduleFile = dir.filePath("quorlin").toStdString();
    // Settings come from the in-memory profile, the same object the test later searches for a
    // stored port.
    o.loadIni = [](Profile& p, Settings& s) { s.pszTemplateFile = p.Get("TemplateFile").value_or(""); };
    o.runLoop = std::move(scenario);
    qt = std::make_unique<QtApp>(profile, driver, SystemClock(), o);
    return qt->Run();
  }

  // Picks item index of the dialog's list and presses a button.
  static ModalScript::Handler Pick(int index, const char* button, std::vector<std::string>* items = nullptr) {
    // The handler runs later, so it captures by value. Only the pointer to items is copied, and
    // the vector must outlive the Start call.
    return [=](QWidget* w) {
      auto* list = w->findChild<QComboBox*>(QStringLiteral("list101"));
      ASSERT_NE(list, nullptr);
      if (items) {
        items->clear();
        for (int i = 0; i < list->count(); ++i) items->push_back(list->itemText(i).toStdString());
      }
      // A negative index leaves the dialog's own selection alone.
      if (index >= 0) list->setCurrentIndex(index);
      for (QPushButton* b : w->findChildren<QPushButton*>()) {
        if (b->text() == QLatin1String(button)) b->click();
      }
    };
  }

  QTemporaryDir dir;
  MapProfile profile;
  NoPortDriver driver;
  std::unique_ptr<QtApp> qt;
};

TEST_F(PortDialogTest, ListsThePortsAndComesBackAfterAFailedOpen) {
  ModalScript script;
  std::vector<std::string> items;
  bool fixed = false;
  script.Then([&](QWidget* w) {
    fixed = HasFixedSize(w);
    Pick(1, "OK", &items)(w);
  });
  script.ThenBox(QMessageBox::Ok);
  script.Then(Pick(-1, "Cancel"));
  Start([&] {
    qt->mainWindow()->Action(CM_COMSETUP)->trigger();
    qt->mainWindow()->Destroy();
  });
  ASSERT_EQ(script.seen().size(), 3u);
  EXPECT_EQ(script.seen()[0].caption, "Setup Port");
  EXPECT_TRUE(fixed);
  ASSERT_EQ(items.size(), 10u);
  EXPECT_EQ(items[0], "None");
  EXPECT_EQ(items[1], "COM1  /dev/ttyUSB0  FT232R USB UART");
  EXPECT_EQ(items[2], "COM2  /dev/ttyS0");
  EXPECT_EQ(script.seen()[1].caption, "Error");
  // The device is named as the system names it, with the ports present.
  EXPECT_EQ(script.seen()[1].text,
            "No such port: /dev/ttyUSB0\nThe serial ports present:\n  /dev/ttyUSB0  FT232R USB UART\n  /dev/ttyS0");
  EXPECT_EQ(script.seen()[2].caption, "Setup Port");
  // Nothing changed, so nothing was stored.
  EXPECT_EQ(profile.entries.count("Com"), 0u);
}

TEST_F(PortDialogTest, GetDataWithoutAPortAsksForOneAndStopsOnNone) {
  ModalScript script;
  script.Then(Pick(0, "OK"));  // "None"
  Start([&] {
    qt->mainWindow()->Action(CM_GETDATA)->trigger();
    qt->mainWindow()->Destroy();
  });
  // A single dialog means that choosing "None" ended the command without an error box or a second
  // question.
  ASSERT_EQ(script.seen().size(), 1u) << script.seen().back().text;
  EXPECT_EQ(script.seen()[0].caption, "Setup Port");
  EXPECT_EQ(qt->app().doc().pszDocName, "NONAME.RDF");
  EXPECT_EQ(qt->app().doc().bDocDirty, 0);
}

}  // namespace
