// A clone read and a clone write through the program's own dialogs, against
// the simulated radio on a pseudo-terminal opened with the desktop serial
// port: what a user does with Radio > Get data from... and Send data to...
#include <gtest/gtest.h>

#include <cstring>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include "app/pcbar_widget.h"
#include "app/qt_form_dialog.h"
#include "app/help_window.h"
#include "app/main_form.h"
#include "app/main_window.h"
#include "app/pcbar_widget.h"
#include "app/qt_app.h"
#include "app_test_util.h"
#include "clone/progress.h"
#include "forms/dlg_main.h"
#include "forms/menu.h"
#include "hostqt/qt_serial_port.h"
#include "radio/factory.h"
#include "sim/pty_radio.h"

namespace {

using ft50sim::Config;
using ft50sim::Mode;
using ft50sim::Outcome;
using ft50sim::PtyRadio;
using ft50sim::RunOptions;
using ft50sim::Transfer;

// The match is on the exact text, mnemonic mark included, so the template button is found as
// "&Browse Template" and not as "Browse Template". Gives null when no button has the text.
QPushButton* Button(QWidget* dlg, const char* text) {
  for (QPushButton* b : dlg->findChildren<QPushButton*>()) {
    if (b->text() == QLatin1String(text)) return b;
  }
  return nullptr;
}

// The texts come in the order findChildren meets the labels. The tests compare the whole list, so
// a label added or moved in a dialog changes the result.
std::vector<std::string> Labels(QWidget* dlg) {
  std::vector<std::string> out;
  for (QLabel* l : dlg->findChildren<QLabel*>()) out.push_back(l->text().toStdString());
  return out;
}

// A test calls StartRadio() first and then Start(), which takes the device path from the radio.
// The dialogs open inside the scenario, so the ModalScript steps that answer them are queued
// before Start().
class CloneGuiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // Only the name is stored, no such file is written. The write dialog shows it as "radio.tpl".
    profile.entries["TemplateFile"] = dir.filePath("radio.tpl").toStdString();
    SetFactory(&radioImage);
    // A radio whose settings differ from the factory's where the form shows
    // them: lamp mode "Continuous", keypad beep off.
    radioImage.bytes()[2125] = 2;
    // Clears one bit and keeps the other seven, so 0x07 would become 0x03. The cast is there
    // because ~ gives an int.
    radioImage.bytes()[IMG_SET_3506] &= static_cast<unsigned char>(~0x04);
  }

  // With a manual start a sending radio waits for Press(), so a test can inspect the read dialog
  // before any byte moves.
  void StartRadio(const Config& config) {
    RunOptions run;
    run.start = ft50sim::StartWhen::Manual;
    run.keepSlaveOpen = true;
    radio = std::make_unique<PtyRadio>(config, run);
    std::string error;
    ASSERT_TRUE(radio->Open(&error)) << error;
    radio->Start();
  }

  // Runs the program with the scenario in place of its event loop. The scenario reaches the
  // program through qt, which is set before Run(), and has to end by destroying or closing the
  // main window.
  int Start(std::function<void()> scenario) {
    QtAppOptions o;
    o.instanceKey = dir.path().toStdString();
    o.moduleFile = dir.filePath("quorlin").toStdString();
    o.portOverride = radio->DevicePath();
    // Settings come from the in-memory profile. A key that is missing gives an empty string, and
    // the template choice is switched on so that the write dialog opens with its box ticked.
    o.loadIni = [](Profile& p, Settings& s) {
      s.pszTemplateFile = p.Get("TemplateFile").value_or("");
      s.pszDataDir = p.Get("DataDir").value_or("");
      s.bUseTemplate = 1;
    };
    o.runLoop = std::move(scenario);
    qt = std::make_unique<QtApp>(profile, serial, SystemClock(), o);
    QObject::connect(&serial, &QtSerialPort::notify, qt.get(), [this](unsigned bits) { qt->PortNotify(bits); });
    return qt->Run();
  }

  // Usable only once Start() has made qt, that is from the scenario and from the dialog steps.
  MainWindow* win() { return qt->mainWindow(); }
  QtFormView& form() { return win()->form()->view(); }

  // Members are destroyed in reverse order, so qt goes first, while the radio, the serial port and
  // the profile it was given still exist. Keep qt last.
  QTemporaryDir dir;
  MapProfile profile;
  QtSerialPort serial;
  FT50DATA radioImage{};
  std::unique_ptr<PtyRadio> radio;
  std::unique_ptr<QtApp> qt;
};

TEST_F(CloneGuiTest, GetDataReceivesTheRadioIntoANewDocument) {
  Config config;
  config.mode = Mode::Send;
  config.image = radioImage;
  StartRadio(config);

  ModalScript script;
  std::vector<std::string> labels;
  bool cancelEnabled = false;
  std::string helpAnchor;
  bool helpUsable = false;
  script.Then([&](QWidget* dlg) {
    labels = Labels(dlg);
    // Button() may give null, so it is tested before isEnabled() is asked.
    cancelEnabled = Button(dlg, "Cancel") && Button(dlg, "Cancel")->isEnabled();
    // Help opens the topic on reading a radio, and stays usable beside the
    // dialog.
    Button(dlg, "Help")->click();
    helpAnchor = qt->helpWindow() ? qt->helpWindow()->CurrentAnchor().toStdString() : "";
    // Four things are needed for the user to reach the help window: it is not disabled, not a
    // descendant of the modal dialog, not modal itself, and the dialog is only window-modal. An
    // application-modal dialog would block every other window of the program.
    helpUsable = qt->helpWindow() && !qt->helpWindow()->testAttribute(Qt::WA_Disabled) &&
                 !QApplication::activeModalWidget()->isAncestorOf(qt->helpWindow()) &&
                 qt->helpWindow()->windowModality() == Qt::NonModal &&
                 dlg->windowModality() == Qt::WindowModal;
    radio->Press();  // the user presses PTT on the radio
  });
  // Set after the command returns, so it also shows that trigger() came back once the dialog was
  // done. It is asserted before the document is looked at.
  bool ran = false;
  Start([&] {
    win()->Action(CM_GETDATA)->trigger();
    ran = true;
    // Destroy() ends the program without the save question, although the document is changed: the
    // script still counts one box.
    win()->Destroy();
  });
  ASSERT_TRUE(ran);
  // Guards the index and the back() call below, which need at least one box. The exact count comes
  // after it, so that the text of an unexpected extra box can be printed.
  ASSERT_GE(script.seen().size(), 1u);
  EXPECT_EQ(script.seen()[0].caption, "Read FT-50");
  EXPECT_EQ(script.seen().size(), 1u) << script.seen().back().text;
  const std::vector<std::string> want = {
      "Start the FT-50 \"SEND\" mode:", "1. Insert clone cable in mic jack (with radio off).",
      "2. Turn on FT-50 while pressing Knob & PTT.", "3. Verify FT-50 display shows \"CLON\".",
      "4. Press the FT-50 PTT key."};
  EXPECT_EQ(labels, want);
  EXPECT_TRUE(cancelEnabled);
  EXPECT_EQ(helpAnchor, "ctx-102");
  EXPECT_TRUE(helpUsable);

  const DocState& ds = qt->app().doc();
  EXPECT_EQ(std::memcmp(ds.Doc.image.bytes(), radioImage.bytes(), FT50_IMAGE_SIZE), 0);
  // What came from the radio exists in no file yet, so the document counts as changed and saving
  // it must ask for a name.
  EXPECT_EQ(ds.bDocDirty, 1);
  EXPECT_EQ(ds.bDocNeedSaveAs, 1);
  EXPECT_EQ(ds.pszDocName, "NONAME.RDF");
  // The form shows what came from the radio.
  EXPECT_EQ(form().GetListSel(IDC_LAMPMODE), 2);
  EXPECT_EQ(form().GetCheck(IDC_KEYBEEP), 0);
}

TEST_F(CloneGuiTest, BadChecksumIsReportedAndCancelLeavesTheNewDocument) {
  Config config;
  config.mode = Mode::Send;
  config.image = radioImage;
  // The image itself is good and only the checksum is wrong, so the failure shows at the end of a
  // full transfer and not as missing data.
  config.faults.wrongChecksum = true;
  StartRadio(config);

  ModalScript script;
  script.Then([&](QWidget*) { radio->Press(); });
  int boxWidth = 0;
  int captionWidth = 0;
  script.Then([&](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr);
    // The short text and two buttons would leave the box narrower than its
    // caption, which the title bar would then cut short.
    boxWidth = box->width();
    // The title bar is not drawn by the box, so the caption's width is estimated with the box's
    // own font in bold. The check further down adds 100 pixels to it.
    QFont bold = box->font();
    bold.setBold(true);
    captionWidth = QFontMetrics(bold).horizontalAdvance(box->windowTitle());
    box->button(QMessageBox::Cancel)->click();
  });
  Start([&] {
    win()->Action(CM_GETDATA)->trigger();
    win()->Destroy();
  });
  ASSERT_EQ(script.seen().size(), 2u);
  EXPECT_EQ(script.seen()[1].caption, "Communications Error");
  EXPECT_EQ(script.seen()[1].text, "Cksum Error");
  EXPECT_GE(boxWidth, captionWidth + 100);
  const DocState& ds = qt->app().doc();
  // The radio's image differs from the factory's at byte 2125 (2 for the lamp), so equality with a
  // fresh factory image shows that nothing of the rejected transfer was kept.
  FT50DATA factory{};
  SetFactory(&factory);
  EXPECT_EQ(std::memcmp(ds.Doc.image.bytes(), factory.bytes(), FT50_IMAGE_SIZE), 0);
  EXPECT_EQ(ds.bDocDirty, 0);
}

TEST_F(CloneGuiTest, SendDataWritesTheFormsValuesToTheRadio) {
  Config config;
  config.mode = Mode::Load;
  // The radio only listens here and no PTT press is needed. Its config holds no image, so what it
  // reports later can only have come from the program.
  StartRadio(config);

  ModalScript script;
  std::vector<std::string> doneLines;
  int repaints = 0;
  bool okDisabledDuringTransfer = false;
  bool escapeIgnored = false;
  std::vector<std::string> helpAnchors;
  std::string templateShown;
  bool writeFixed = false, doneFixed = false;
  script.Then([&](QWidget* dlg) {
    auto* use = dlg->findChild<QCheckBox*>(QStringLiteral("check102"));
    ASSERT_NE(use, nullptr);
    EXPECT_EQ(use->text().toStdString(), "&Use template file");
    EXPECT_TRUE(use->isChecked());  // "UseTemplate" is on
    templateShown = dlg->findChild<QLabel*>(QStringLiteral("label104"))->text().toStdString();
    // Unticking does two things checked at the end: the form's values are sent instead of the
    // template's, and "UseTemplate" is stored as "0".
    use->click();  // send the image as edited
    Button(dlg, "Help")->click();
    helpAnchors.push_back(qt->helpWindow()->CurrentAnchor().toStdString());
    writeFixed = HasFixedSize(dlg);
    // Fetched before Enter is pressed, so that its state can be read as soon as the key has
    // started the transfer.
    QPushButton* ok = Button(dlg, "OK");
    // Enter on a control that is not a button goes to the default button.
    PressKey(use, Qt::Key_Return);
    // Read right after the key press, while the transfer is still under way. All three buttons
    // must be off together.
    okDisabledDuringTransfer = !ok->isEnabled() && !Button(dlg, "Cancel")->isEnabled() &&
                               !Button(dlg, "&Browse Template")->isEnabled();
    // Escape is Cancel, which is disabled while blocks move.
    QMetaObject::invokeMethod(dlg, "reject");
    escapeIgnored = dlg->isVisible();
    auto* bar = dlg->findChild<PcBarWidget*>();
    // The timer belongs to the dialog and stops with it, so the bar pointer is never used after
    // the dialog is gone. The last count sampled stays in repaints, which outlives both.
    QTimer* sample = new QTimer(dlg);
    QObject::connect(sample, &QTimer::timeout, [bar, &repaints] { repaints = bar->RepaintRequests(); });
    sample->start(1);
  });
  script.Then([&](QWidget* done) {
    EXPECT_EQ(done->windowTitle().toStdString(), "FT-50 Write Completed");
    doneLines = Labels(done);
    doneFixed = HasFixedSize(done);
    Button(done, "Help")->click();
    helpAnchors.push_back(qt->helpWindow()->CurrentAnchor().toStdString());
    Button(done, "OK")->click();
  });
  // Third step: it is needed because this test ends with close(), which asks about unsaved
  // changes, where the others use Destroy().
  script.ThenBox(QMessageBox::No);  // the changed lamp setting is not saved
  FT50DATA sent{};
  Start([&] {
    // The user sets the lamp to "Any key" on the form, then sends.
    qobject_cast<QComboBox*>(form().Widget(IDC_LAMPMODE))->setCurrentIndex(1);
    win()->Action(CM_SENDDATA)->trigger();
    // Copied once the write is over and before the window closes, so it is the document as it was
    // sent.
    sent = qt->app().doc().Doc.image;
    win()->close();
  });
  ASSERT_EQ(script.seen().size(), 3u);  // write, completed, save question
  EXPECT_EQ(script.seen()[0].caption, "Write FT-50");
  EXPECT_EQ(templateShown, "radio.tpl");
  EXPECT_TRUE(okDisabledDuringTransfer);
  EXPECT_TRUE(escapeIgnored);
  EXPECT_TRUE(writeFixed);
  EXPECT_TRUE(doneFixed);
  EXPECT_EQ(helpAnchors, (std::vector<std::string>{"ctx-103", "ctx-104"}));
  // 3722 bytes at a few percent each: the bar is repainted now and then, not
  // for every byte.
  EXPECT_GT(repaints, 0);
  EXPECT_LE(repaints, 202);
  EXPECT_EQ(doneLines, (std::vector<std::string>{
                           "If the FT-50 automatically returned to normal mode",
                           "the download was successful.  If the display",
                           "shows \"CERR\" , then the FT-50 memory was not",
                           "changed and you should retry.", "See Help for more information."}));

  // The program can be done before the radio has reported its result, so up to five seconds are
  // allowed for it.
  Transfer t;
  ASSERT_TRUE(radio->WaitTransfer(&t, 5000));
  EXPECT_EQ(t.outcome, Outcome::Received) << t.note;
  const FT50DATA got = ft50sim::ImageFromStream(t.stream);
  // Index 1 in the lamp list is stored as 1 at byte 2125, which ties the form's choice to what the
  // radio received. The full comparison after it covers the rest of the image.
  EXPECT_EQ(got.bytes()[2125], 1);
  EXPECT_EQ(std::memcmp(got.bytes(), sent.bytes(), FT50_IMAGE_SIZE), 0);
  // Unticking the box changed the stored choice.
  EXPECT_EQ(profile.entries["UseTemplate"], "0");
}

TEST_F(CloneGuiTest, CreateTemplateReadsTheRadioAndSavesTheTemplate) {
  // The folder the template is saved to. Start() hands it on through loadIni.
  profile.entries["DataDir"] = dir.path().toStdString();
  Config config;
  config.mode = Mode::Send;
  config.image = radioImage;
  StartRadio(config);

  ModalScript script;
  script.Then([&](QWidget*) { radio->Press(); });
  std::string offered;
  std::string helpAnchor;
  // savedAgain starts as true so that the test fails if the step that clears it never runs.
  bool tplFixed = false, savedByEnter = false, savedAgain = true;
  script.Then([&](QWidget* dlg) {
    auto* name = dlg->findChild<QLineEdit*>(QStringLiteral("edit102"));
    ASSERT_NE(name, nullptr);
    offered = name->text().toStdString();
    Button(dlg, "Help")->click();
    helpAnchor = qt->helpWindow()->CurrentAnchor().toStdString();
    // The name has a blank and a foreign extension on purpose: the file expected from it is
    // "my.tpl".
    name->setText("my radio.x");
    tplFixed = HasFixedSize(dlg);
    // Enter in the name field saves once and ends the dialog; a Save that
    // still arrives afterwards writes nothing.
    PressKey(name, Qt::Key_Return);
    const QString path = dir.filePath("my.tpl");
    // The rename succeeds only if Enter has already written the file. It also moves that file out
    // of the way, so a second save would show up as a new "my.tpl".
    savedByEnter = QFile::rename(path, path + ".first");
    Button(dlg, "Save")->click();
    savedAgain = QFile::exists(path);
    // Put back under its own name, since the checks after the run open it there.
    QFile::rename(path + ".first", path);
  });
  Start([&] {
    win()->Action(CM_CREATETEMPLATE)->trigger();
    win()->Destroy();
  });
  ASSERT_EQ(script.seen().size(), 2u) << script.seen().back().text;
  EXPECT_EQ(script.seen()[1].caption, "Create Template");
  EXPECT_EQ(offered, "Template");
  EXPECT_EQ(helpAnchor, "ctx-114");
  EXPECT_TRUE(tplFixed);
  EXPECT_TRUE(savedByEnter);
  EXPECT_FALSE(savedAgain);
  const std::string path = dir.filePath("my.tpl").toStdString();
  EXPECT_EQ(profile.entries["TemplateFile"], path);
  QFile f(QString::fromStdString(path));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  // The size is asserted first because the comparison below reads a whole image starting at offset
  // 1500.
  ASSERT_EQ(bytes.size(), DOC_FILE_SIZE);
  EXPECT_EQ(bytes.left(3), QByteArray("TPL"));
  EXPECT_EQ(std::memcmp(bytes.constData() + 1500, radioImage.bytes(), FT50_IMAGE_SIZE), 0);
  // The image read is the open document, changed and still to be named.
  const DocState& ds = qt->app().doc();
  EXPECT_EQ(ds.bDocDirty, 1);
  EXPECT_EQ(ds.bDocNeedSaveAs, 1);
  EXPECT_EQ(form().GetListSel(IDC_LAMPMODE), 2);
}

TEST_F(CloneGuiTest, TemplateThatCannotBeSavedIsReportedOncePerEnter) {
  // This folder is never created, so creating the template file in it fails.
  profile.entries["DataDir"] = dir.filePath("gone").toStdString();
  Config config;
  config.mode = Mode::Send;
  config.image = radioImage;
  StartRadio(config);

  ModalScript script;
  script.Then([&](QWidget*) { radio->Press(); });
  bool stillOpen = false;
  // The message box opens while PressKey() is still running, so the third step is served inside
  // this one. When PressKey() returns the message has been dismissed, and the name dialog must
  // still be there.
  script.Then([&](QWidget* dlg) {
    PressKey(dlg->findChild<QLineEdit*>(QStringLiteral("edit102")), Qt::Key_Return);
    // The user reads the message, then gives up.
    stillOpen = dlg->isVisible();
    Button(dlg, "Cancel")->click();
  });
  script.ThenBox(QMessageBox::Ok);
  Start([&] {
    win()->Action(CM_CREATETEMPLATE)->trigger();
    win()->Destroy();
  });
  // Three boxes mean one message for one Enter. A key handled twice would add a fourth.
  ASSERT_EQ(script.seen().size(), 3u) << script.seen().back().text;
  EXPECT_EQ(script.seen()[2].caption, "Quorlin");
  // The name was left as offered, "Template", and gets the extension .tpl.
  EXPECT_EQ(script.seen()[2].text, "Cannot create file:\n" + dir.filePath("gone/Template.tpl").toStdString());
  EXPECT_TRUE(stillOpen);
  EXPECT_FALSE(QFile::exists(dir.filePath("gone/Template.tpl")));
}

// "--sim": the simulated radio of one transfer ends with it; the next
// command finds a radio again instead of asking for a port.
TEST_F(CloneGuiTest, SimulatedRadioServesOneTransferAfterAnother) {
  // The folder with the built programs comes from the environment, and the test cannot run without
  // it.
  const QString bin = qEnvironmentVariable("QUORLIN_BIN");
  ASSERT_FALSE(bin.isEmpty());
  // The options are built here and not by Start(), which needs a radio made by StartRadio(). This
  // test has none: the program is given the simulator to run.
  QtAppOptions o;
  o.instanceKey = dir.path().toStdString();
  o.moduleFile = dir.filePath("quorlin").toStdString();
  o.simProgram = (bin + "/ft50sim").toStdString();
  o.simSaveFile = dir.filePath("received.rdf").toStdString();
  o.loadIni = [](Profile& p, Settings& s) { s.pszTemplateFile = p.Get("TemplateFile").value_or(""); };
  ModalScript script;
  script.Then([](QWidget*) {});  // the read runs by itself
  // Cancel is enough, because the write dialog opening at all shows that a radio was found. A
  // question for the port would have been the second box instead, with another caption.
  script.Then([](QWidget* dlg) { Button(dlg, "Cancel")->click(); });
  o.runLoop = [&] {
    win()->Action(CM_GETDATA)->trigger();
    // The user looks at what came; meanwhile the radio's line goes away.
    WaitFor([] { return false; }, 1500);
    win()->Action(CM_SENDDATA)->trigger();
    win()->Destroy();
  };
  qt = std::make_unique<QtApp>(profile, serial, SystemClock(), o);
  QObject::connect(&serial, &QtSerialPort::notify, qt.get(), [this](unsigned bits) { qt->PortNotify(bits); });
  qt->Run();
  ASSERT_EQ(script.seen().size(), 2u) << script.seen().back().caption;
  EXPECT_EQ(script.seen()[0].caption, "Read FT-50");
  EXPECT_EQ(script.seen()[1].caption, "Write FT-50");
  EXPECT_EQ(qt->app().doc().bDocDirty, 1);  // the read brought an image
}

// Enter on a focused push button presses that button, not the dialog's
// default one.
struct EnterCase {
  int command;
  // The side the radio plays has to suit the command: it sends for a read and loads for a write.
  Mode radioMode;
  const char* caption;
  const char* helpAnchor;
};

class EnterOnButtonTest : public CloneGuiTest, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(EnterOnButtonTest, HelpAndCancelTakeEnterWhenFocused) {
  const EnterCase& c = GetParam();
  Config config;
  config.mode = c.radioMode;
  config.image = radioImage;
  StartRadio(config);

  ModalScript script;
  std::string helpAnchor;
  bool openAfterHelp = false, endedByCancel = false, fixed = false;
  script.Then([&](QWidget* dlg) {
    fixed = HasFixedSize(dlg);
    // Were Enter to go to the default button, the write dialog would start sending here. Cancel
    // would then be disabled, which openAfterHelp detects.
    PressKey(Button(dlg, "Help"), Qt::Key_Return);
    helpAnchor = qt->helpWindow() ? qt->helpWindow()->CurrentAnchor().toStdString() : "";
    openAfterHelp = dlg->isVisible() && Button(dlg, "Cancel")->isEnabled();
    PressKey(Button(dlg, "Cancel"), Qt::Key_Return);
    endedByCancel = !dlg->isVisible();
    // Runs only when Enter failed to cancel. It ends the dialog so that the test reports a failure
    // instead of waiting, and endedByCancel has its value by then.
    if (dlg->isVisible()) Button(dlg, "Cancel")->click();
  });
  Start([&] {
    win()->Action(c.command)->trigger();
    win()->Destroy();
  });
  ASSERT_EQ(script.seen().size(), 1u) << script.seen().back().text;
  EXPECT_EQ(script.seen()[0].caption, c.caption);
  EXPECT_TRUE(fixed);
  EXPECT_EQ(helpAnchor, c.helpAnchor);
  EXPECT_TRUE(openAfterHelp);
  EXPECT_TRUE(endedByCancel);
  // Nothing reached the radio: a write that Enter had started would have.
  Transfer t;
  // Waits 300 ms for a transfer that should not come. One with another outcome is let pass, as
  // only a received image would mean that a write took place.
  EXPECT_FALSE(radio->WaitTransfer(&t, 300) && t.outcome == Outcome::Received);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, EnterOnButtonTest,
                         ::testing::Values(EnterCase{CM_GETDATA, Mode::Send, "Read FT-50", "ctx-102"},
                                           EnterCase{CM_SENDDATA, Mode::Load, "Write FT-50", "ctx-103"}),
                         [](const ::testing::TestParamInfo<EnterCase>& i) {
                           // Gives the two cases readable names, ending in "/Read" and "/Write".
                           // The names must be unique within the suite.
                           return std::string(i.param.command == CM_GETDATA ? "Read" : "Write");
                         });

TEST_F(CloneGuiTest, BrowseTemplateShowsTheChosenFile) {
  Config config;
  config.mode = Mode::Load;
  StartRadio(config);
  {
    // The inner block closes the file, so its contents are on disk before the chooser looks for
    // it. It has the full size of a document file.
    QFile t(dir.filePath("usa.tpl"));
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write(QByteArray(DOC_FILE_SIZE, 0));
  }
  ModalScript script;
  std::string shown;
  script.Then([&](QWidget* dlg) {
    // The chooser opens inside this click and is served by the next step. The label is therefore
    // read after the choice has been made.
    Button(dlg, "&Browse Template")->click();
    shown = dlg->findChild<QLabel*>(QStringLiteral("label104"))->text().toStdString();
    Button(dlg, "Cancel")->click();
  });
  script.Then([&](QWidget* chooser) {
    auto* fd = qobject_cast<QFileDialog*>(chooser);
    ASSERT_NE(fd, nullptr);
    EXPECT_EQ(fd->windowTitle().toStdString(), "Select Radio Template File");
    EXPECT_EQ(fd->nameFilters(), QStringList{"Radio Files (*.tpl)"});
    AcceptFile(fd, dir.filePath("usa.tpl"));
  });
  Start([&] {
    win()->Action(CM_SENDDATA)->trigger();
    win()->Destroy();
  });
  ASSERT_EQ(script.seen().size(), 2u);
  EXPECT_EQ(shown, "usa.tpl");
  // The write was cancelled, yet the chosen template stays stored: Browse takes effect at once and
  // does not wait for OK.
  EXPECT_EQ(profile.entries["TemplateFile"], dir.filePath("usa.tpl").toStdString());
}

}  // namespace
