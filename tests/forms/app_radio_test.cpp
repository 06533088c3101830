// The Radio menu: reads into a new document, templates and the send.
#include <gtest/gtest.h>

#include "forms/menu.h"
#include "radio/factory.h"

#include "app_fixture.h"

namespace {

TEST_F(AppTest, ClonedReadMakesAChangedUnnamedDocumentWithAlphaTexts) {
  link.radio = [](FT50DATA* img) {
    img->autoPowerOff = 3;
    img->memInfo[4] |= MEMINFO_USED;
    AsciiToChanAlpha(&img->mem[4], "HOME");
  };
  Start();
  host.choices.push_back(Choice(Put("Radios/a.rdf", MakeDoc("a"))));
  app.CmFileOpen();
  app.CmGetData();
  DocState& d = app.doc();
  EXPECT_EQ(link.calls, std::vector<std::string>{"ReadFT50"});
  EXPECT_EQ(d.bDocDirty, 1);
  EXPECT_EQ(d.bDocNeedSaveAs, 1);
  EXPECT_EQ(d.pszDocName, "NONAME.RDF");
  EXPECT_EQ(d.Doc.image.autoPowerOff, 3);
  EXPECT_STREQ(d.Doc.alpha[4], "HOME");
  EXPECT_STREQ(d.Doc.alpha[5], "");
  EXPECT_EQ(host.form.GetListSel(IDC_APO), 3);  // the form shows what arrived
  // Save asks for a name; the question on exit names NONAME.RDF.
  host.messages.answers = {MsgAnswer::Cancel};
  EXPECT_EQ(app.CheckSaveFile(), 0);
  EXPECT_EQ(host.messages.shown.back().text,
            "NONAME.RDF has been changed.\nSave file before closing?");
  EXPECT_EQ(app.CmFileSave(), 0);
  EXPECT_EQ(host.saveSpecs.size(), 1u);
}

TEST_F(AppTest, AFailedReadLeavesTheNewFactoryDocumentNotTheOldOne) {
  Start();
  host.choices.push_back(Choice(Put("Radios/a.rdf", MakeDoc("a"))));
  app.CmFileOpen();
  link.result = 0;
  app.CmGetData();
  EXPECT_TRUE(SameDoc(app.doc().Doc, NewDoc()));
  EXPECT_EQ(app.doc().pszDocName, "NONAME.RDF");
  EXPECT_EQ(app.doc().bDocDirty, 0);
  EXPECT_EQ(host.title, "Quorlin - NONAME.RDF");
}

TEST_F(AppTest, TemplateCreationKeepsTheTemplatePathAndAsksForANameOnSave) {
  link.radio = [](FT50DATA* img) { img->lampMode = 2; };
  link.onTemplateSaved = [this] {
    app.doc().pszDocPath = (dir / "Radios" / "Template.tpl").string();
    app.doc().bDocDirty = 1;
    app.doc().bDocNeedSaveAs = 1;
  };
  Start();
  app.CmCreateTemplate();
  DocState& d = app.doc();
  EXPECT_EQ(link.calls, std::vector<std::string>{"CreateTemplate"});
  EXPECT_EQ(d.pszDocPath, (dir / "Radios" / "Template.tpl").string());
  EXPECT_EQ(d.bDocDirty, 1);
  EXPECT_EQ(d.bDocNeedSaveAs, 1);
  EXPECT_EQ(d.Doc.image.lampMode, 2);
  EXPECT_EQ(host.form.GetListSel(IDC_LAMPMODE), 2);
}

TEST_F(AppTest, RadioReadsStopWhenNoPortOpensOrTheUserKeepsTheDocument) {
  Start();
  // The save question cancelled: nothing happens at all.
  ChangeForm();
  host.messages.answers = {MsgAnswer::Cancel};
  app.CmGetData();
  EXPECT_TRUE(link.calls.empty());
  EXPECT_EQ(app.doc().bDocDirty, 1);
  // No port and the port dialog cancelled: the new document stays, no read.
  port.open = false;
  port.setupResult = 0;
  host.messages.answers = {MsgAnswer::No};
  app.CmCreateTemplate();
  EXPECT_EQ(port.setups, 1);
  EXPECT_TRUE(link.calls.empty());
  EXPECT_TRUE(SameDoc(app.doc().Doc, NewDoc()));
  // The port dialog opening a port lets the read go ahead.
  port.setupResult = 1;
  app.CmGetData();
  EXPECT_EQ(port.setups, 2);
  EXPECT_EQ(link.calls, std::vector<std::string>{"ReadFT50"});
}

TEST_F(AppTest, SendReadsTheFormBackAndSendsTheDocumentUnchanged) {
  Start();
  host.form.Choose(IDC_TOT, 4);
  app.CmSendData();
  EXPECT_EQ(link.calls, std::vector<std::string>{"WriteFT50"});
  EXPECT_EQ(link.sent.timeOutTimer, 4);
  EXPECT_EQ(std::memcmp(&link.sent, &app.doc().Doc.image, sizeof link.sent), 0);
  EXPECT_EQ(app.doc().bDocDirty, 1);
  // Without a port and with the port dialog cancelled nothing is sent.
  port.open = false;
  port.setupResult = 0;
  app.CmSendData();
  EXPECT_EQ(link.calls.size(), 1u);
  port.setupResult = 1;
  app.CmSendData();
  EXPECT_EQ(link.calls.size(), 2u);
  // Com port setup runs the dialog even with a port open.
  app.OnCommand(CM_COMSETUP);
  EXPECT_EQ(port.setups, 3);
}

}  // namespace
