// The Paging and Autodial menu commands: the settings form read back first,
// the dialog on the working copy, and the document changed only by an OK
// that changed a byte.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "common/app_rig.h"
#include "forms/dlg_auto_dial.h"
#include "forms/dlg_main.h"
#include "forms/dlg_page_codes.h"
#include "forms/dlg_page_options.h"
#include "forms/menu.h"
#include "radio/dial.h"
#include "radio/paging.h"

namespace {

// A command runs its dialog inside OnCommand, through host.runDialog. That opens the form on a new
// view, lets the user function act on it and returns the result. The view is kept as a member, so
// a test can still read it after the command has returned.
class PagingEditorsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // This has to be in place before StartUp, which is when the settings are loaded.
    host.loadIni = [](Settings& s) {
      s.fallbackDataDir = "/home/ham";
      s.pszTemplateFile = "/home/ham/radio.tpl";
    };
    host.runDialog = [this](Form& form, DialogKind kind) {
      kinds.push_back(kind);
      view = std::make_unique<MemoryFormView>();
      view->Open(form);
      if (user) user(*view);
      // A dialog the user function leaves open counts as cancelled.
      return view->Ended() ? view->Result() : -1;
    };
    ASSERT_EQ(app.StartUp({}), 0);
  }
  // The document as the program writes it: a callsign, codes and numbers in
  // the program's own form, the personal ID decoded.
  void PutProgramsOwnDocument() {
    // Three digits fill two bytes, one digit to a nibble: code 123 is 0x01, 0x23. The decode bit
    // 0x02 must be set already, because any OK in the code dialog sets it and would otherwise
    // change a byte. The same holds for each value here: it must be what the dialogs themselves
    // would write.
    FT50DATAFILE& d = app.doc().Doc;
    const auto cw = AsciiToCWID("W1AW", FT50_CWID_LEN);
    std::copy_n(cw.begin(), FT50_CWID_LEN, d.image.cwId);
    d.image.codeMem[1][0] = 0x01;
    d.image.codeMem[1][1] = 0x23;
    d.image.codeDecode = 0x06;
    SetAutoDialDigits(&d, 1, "5551234");
    SetAutoDialDigits(&d, 2, "E0F");
    // The bytes above were written past the menu commands, so the flag is cleared to give the
    // tests a known start.
    app.doc().bDocDirty = 0;
  }
  int Run(int command, std::function<void(MemoryFormView&)> actions) {
    user = std::move(actions);
    app.OnCommand(command);
    return view && view->Ended() ? view->Result() : -1;
  }

  AppRig rig;
  // host and app refer into rig, so rig must be declared before them.
  FakeAppHost& host = rig.host;
  QuorlinApp& app = rig.app;
  std::vector<DialogKind> kinds;
  std::unique_ptr<MemoryFormView> view;
  std::function<void(MemoryFormView&)> user;
};

TEST_F(PagingEditorsTest, EachMenuCommandOpensItsDialog) {
  for (int id : {CM_PAGEOPTIONS, CM_CODEMEM, CM_AUTODIAL}) Run(id, [](MemoryFormView& v) { v.Key(IDCANCEL); });
  EXPECT_EQ(kinds, (std::vector<DialogKind>{DialogKind::PageOptions, DialogKind::PageCodes, DialogKind::AutoDial}));
}

TEST_F(PagingEditorsTest, OKWithoutChangesLeavesTheProgramsOwnDocumentUnchangedAndNotChanged) {
  PutProgramsOwnDocument();
  const FT50DATAFILE before = app.doc().Doc;
  for (int id : {CM_PAGEOPTIONS, CM_CODEMEM, CM_AUTODIAL}) {
    // 0 is the dialog's own result for OK. Whether a byte changed is seen from the document and
    // its flag.
    EXPECT_EQ(Run(id, [](MemoryFormView& v) { v.Key(IDOK); }), 0) << id;
    EXPECT_TRUE(app.doc().Doc == before) << id;
    EXPECT_EQ(app.doc().bDocDirty, 0) << id;
  }
  // The star-and-pound box toggled twice changes nothing either.
  Run(CM_AUTODIAL, [](MemoryFormView& v) {
    v.Click(IDC_DIAL_STARPOUND);
    v.Click(IDC_DIAL_STARPOUND);
    v.Key(IDOK);
  });
  EXPECT_TRUE(app.doc().Doc == before);
  EXPECT_EQ(app.doc().bDocDirty, 0);
}

TEST_F(PagingEditorsTest, OKThatChangesAByteHandsTheCopyBackAndMarksTheDocumentChanged) {
  PutProgramsOwnDocument();
  struct Case {
    int command;
    std::function<void(MemoryFormView&)> edit;
    std::function<bool(const FT50DATAFILE&)> stored;
  };
  // The lower-case callsign is stored like an upper-case one: K is 20, and 0xFF follows directly
  // after its five characters. Code rows start at codeMem[2], since codeMem[1] is the personal ID,
  // so row offset 5 lands in codeMem[7]. 777 is kept as 0x07, 0x77. Autodial numbers start at
  // index 0, so offset 7 is autodial[7], where "#" is stored as 15.
  const Case cases[] = {
      {CM_PAGEOPTIONS, [](MemoryFormView& v) { v.Type(IDC_PAGE_CALLSIGN, "k1abc"); },
       [](const FT50DATAFILE& d) { return d.image.cwId[0] == 20 && d.image.cwId[5] == 0xFF; }},
      {CM_CODEMEM, [](MemoryFormView& v) { v.Type(IDC_CODE_ROW1 + 5, "777"); },
       [](const FT50DATAFILE& d) { return d.image.codeMem[7][1] == 0x77; }},
      {CM_AUTODIAL, [](MemoryFormView& v) { v.Type(IDC_DIAL_NUMBER1 + 7, "#"); },
       [](const FT50DATAFILE& d) { return d.image.autodial[7][4] == 15; }},
  };
  for (const Case& c : cases) {
    // The flag is not cleared by a later command, so each case has to start from 0 to prove its
    // own change.
    app.doc().bDocDirty = 0;
    Run(c.command, [&](MemoryFormView& v) {
      c.edit(v);
      v.Key(IDOK);
    });
    EXPECT_EQ(app.doc().bDocDirty, 1) << c.command;
    EXPECT_TRUE(c.stored(app.doc().Doc)) << c.command;
  }
  // A personal ID that was not decoded becomes decoded by any OK.
  app.doc().Doc.image.codeDecode = 0x00;
  app.doc().bDocDirty = 0;
  Run(CM_CODEMEM, [](MemoryFormView& v) { v.Key(IDOK); });
  EXPECT_EQ(app.doc().Doc.image.codeDecode, 0x02);
  EXPECT_EQ(app.doc().bDocDirty, 1);
  // So does a digit nibble above 9, which is shown and stored as 0.
  app.doc().Doc.image.codeMem[3][1] = 0x4C;
  app.doc().bDocDirty = 0;
  Run(CM_CODEMEM, [](MemoryFormView& v) { v.Key(IDOK); });
  // In 0x4C the low nibble is 12, which is no decimal digit, so it becomes 0, while the valid 4
  // above it is kept: 0x40.
  EXPECT_EQ(app.doc().Doc.image.codeMem[3][1], 0x40);
  EXPECT_EQ(app.doc().bDocDirty, 1);
}

TEST_F(PagingEditorsTest, CancelAfterARefusedRowDiscardsEverything) {
  PutProgramsOwnDocument();
  const FT50DATAFILE before = app.doc().Doc;
  Run(CM_CODEMEM, [](MemoryFormView& v) {
    // This value is valid by itself. The short row after it refuses the OK, and the Cancel that
    // follows must drop both.
    v.Type(IDC_CODE_PERSONAL, "999");
    v.Type(IDC_CODE_ROW1 + 2, "12");
    v.Key(IDOK);
    // A refused OK shows one message and leaves the dialog open, which is why it can still be
    // cancelled.
    EXPECT_EQ(v.messages.shown.size(), 1u);
    v.Key(IDCANCEL);
  });
  Run(CM_AUTODIAL, [](MemoryFormView& v) {
    v.Type(IDC_DIAL_NUMBER1, "411");
    v.Type(IDC_DIAL_NUMBER1 + 3, "X");
    v.Key(IDOK);
    EXPECT_EQ(v.messages.shown.size(), 1u);
    // Closing the window discards the edits just as Cancel does.
    v.Close();
  });
  Run(CM_PAGEOPTIONS, [](MemoryFormView& v) {
    v.Type(IDC_PAGE_CALLSIGN, "N0CALL");
    v.Choose(IDC_PAGE_BEEP, 5);
    v.Key(IDCANCEL);
  });
  EXPECT_TRUE(app.doc().Doc == before);
  EXPECT_EQ(app.doc().bDocDirty, 0);
}

TEST_F(PagingEditorsTest, TheSettingsFormIsReadBackBeforeTheDialogOpens) {
  const int keyBeep = app.doc().Doc.image.set3506 & 0x04;
  // The click changes only the settings form. Doc gets the new value when the next command reads
  // the form back.
  host.form.Click(IDC_KEYBEEP);
  int seenInDialog = -1;
  Run(CM_PAGEOPTIONS, [&](MemoryFormView& v) {
    seenInDialog = app.doc().EdDoc.image.set3506 & 0x04;
    v.Key(IDCANCEL);
  });
  EXPECT_NE(seenInDialog, keyBeep);
  // Cancel drops the dialog's working copy, but what was read from the settings form before it
  // opened stays in Doc.
  EXPECT_NE(app.doc().Doc.image.set3506 & 0x04, keyBeep);
}

TEST_F(PagingEditorsTest, TheStarAndPoundChoiceLastsForTheRunOfTheProgram) {
  // E and F are the stored forms of star and pound, so E1F is shown as *1# while the box is
  // checked and as E1F when it is not.
  SetAutoDialDigits(&app.doc().Doc, 1, "E1F");
  Run(CM_AUTODIAL, [](MemoryFormView& v) {
    EXPECT_EQ(v.GetCheck(IDC_DIAL_STARPOUND), 1) << "on when the program starts";
    EXPECT_EQ(v.GetText(IDC_DIAL_NUMBER1), "*1#");
    v.Click(IDC_DIAL_STARPOUND);
    v.Key(IDCANCEL);  // the choice is not part of the document
  });
  Run(CM_AUTODIAL, [](MemoryFormView& v) {
    EXPECT_EQ(v.GetCheck(IDC_DIAL_STARPOUND), 0);
    EXPECT_EQ(v.GetText(IDC_DIAL_NUMBER1), "E1F");
    // OK turns the shown E1F back into the same stored digits, so the way numbers are displayed
    // does not mark the document changed.
    v.Key(IDOK);
  });
  EXPECT_EQ(app.doc().bDocDirty, 0);
}

}  // namespace
