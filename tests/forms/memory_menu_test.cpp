// The Memory menu through the application: each command reads the settings
// form back, runs its dialog on a working copy, and Doc changes only when a
// byte differs.
#include <gtest/gtest.h>

#include <cstring>

#include "common/app_rig.h"
#include "forms/dlg_edit_memory.h"
#include "forms/dlg_list_memory.h"
#include "forms/menu.h"
#include "radio/memchan.h"
#include "radio/misc.h"

namespace {

class MemoryMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.loadIni = [](Settings& s) {
      s.fallbackDataDir = "/home/ham";
      s.pszTemplateFile = "/somewhere/radio.tpl";
    };
    ASSERT_EQ(app.StartUp({}), 0);
    host.log.clear();
  }
  // The user works the dialog the command opens on a view of its own.
  void WhenDialogRuns(std::function<void(MemoryFormView&)> user) {
    host.runDialog = [this, user](Form& form, DialogKind kind) {
      kinds.push_back(kind);
      MemoryFormView v;
      v.Open(form);
      user(v);
      return v.Result();
    };
  }

  AppRig rig;
  FakeAppHost& host = rig.host;
  QuorlinApp& app = rig.app;
  std::vector<DialogKind> kinds;
};

TEST_F(MemoryMenuTest, EveryCommandIsBuiltAndReadsTheFormFirst) {
  for (int id : {CM_MEMVIEW, CM_VFOA144, CM_VFOA300, CM_VFOA430, CM_VFOA800, CM_VFOB144, CM_VFOB300,
                 CM_VFOB430, CM_VFOB800, CM_HOMEVHF, CM_HOMEUHF}) {
    EXPECT_TRUE(IsCommandBuilt(id)) << id;
    EXPECT_TRUE(ReadsFormFirst(id)) << id;
  }
  // The settings form's change reaches Doc before the list copies it.
  host.form.Choose(IDC_TOT, 3);
  WhenDialogRuns([](MemoryFormView& v) {
    v.Choose(IDC_ML_LIST, 4);
    v.Key(IDC_ML_CLEAR);
    v.Key(IDC_ML_OK);
  });
  app.OnCommand(CM_MEMVIEW);
  EXPECT_EQ(kinds, std::vector<DialogKind>{DialogKind::ListMemory});
  EXPECT_EQ(app.doc().Doc.image.timeOutTimer, 3);
  EXPECT_EQ(app.doc().EdDoc.image.timeOutTimer, 3);
}

TEST_F(MemoryMenuTest, EachVfoCommandOpensItsRecord) {
  struct Case {
    int id;
    const char* receive;
    int offset;
  };
  const Case cases[] = {
      {CM_VFOA144, "145.000", 1934}, {CM_VFOA300, "350.000", 1966}, {CM_VFOA430, "435.000", 1982},
      {CM_VFOA800, "851.000", 1998}, {CM_VFOB144, "145.000", 2014}, {CM_VFOB300, "350.000", 2046},
      {CM_VFOB430, "435.000", 2062}, {CM_VFOB800, "851.000", 2078}, {CM_HOMEVHF, "446.000", 10},
      {CM_HOMEUHF, "145.000", 26},
  };
  for (const Case& c : cases) {
    const char* rx = c.receive;
    WhenDialogRuns([rx](MemoryFormView& v) {
      v.Type(IDC_EM_RECEIVE, rx);
      v.Key(IDOK);
    });
    app.OnCommand(c.id);
    const auto* rec = reinterpret_cast<const FT50MCHN*>(app.doc().Doc.image.bytes() + c.offset);
    EXPECT_EQ(GetRxFreq(rec), FreqStrToLong(rx)) << c.id;
  }
  EXPECT_EQ(kinds.size(), 10u);
  EXPECT_EQ(app.doc().bDocDirty, 1);
}

TEST_F(MemoryMenuTest, DocChangesOnlyWhenBytesDiffer) {
  DocState& ds = app.doc();
  // A record exactly as the editor builds it: OK changes nothing.
  FT50MCHN& vfo = ds.Doc.image.vfo[VFO_A144];
  std::memset(&vfo, 0, sizeof vfo);
  SetBcd(vfo.RxFreqField(), 146520, 6);
  AsciiToChanAlpha(&vfo, "");
  SetBcd(vfo.ShiftField(), 600, 6);
  ds.bDocDirty = 0;
  const FT50DATAFILE before = ds.Doc;
  WhenDialogRuns([](MemoryFormView& v) { v.Key(IDOK); });
  EXPECT_EQ(app.EditVfoA144(), 0);
  EXPECT_TRUE(ds.Doc == before);
  EXPECT_EQ(ds.bDocDirty, 0);

  // Cancel after a change leaves Doc and the flag.
  WhenDialogRuns([](MemoryFormView& v) {
    v.Type(IDC_EM_RECEIVE, "147.000");
    v.Key(IDCANCEL);
  });
  EXPECT_EQ(app.EditVfoA144(), -1);
  EXPECT_TRUE(ds.Doc == before);
  EXPECT_EQ(ds.bDocDirty, 0);

  // OK alone rebuilds the record: bits the form does not show go, and the
  // document is changed.
  ds.Doc.image.vfo[VFO_A144].b[0] |= 0x40;
  WhenDialogRuns([](MemoryFormView& v) { v.Key(IDOK); });
  EXPECT_EQ(app.EditVfoA144(), 1);
  EXPECT_EQ(ds.Doc.image.vfo[VFO_A144].b[0], 0);
  EXPECT_EQ(ds.bDocDirty, 1);
}

TEST_F(MemoryMenuTest, ANewChannelTakesTheLastVfosStepAndTone) {
  WhenDialogRuns([](MemoryFormView& v) {
    v.Type(IDC_EM_RECEIVE, "146.000");
    v.Choose(IDC_EM_STEP, 5);       // 25 kHz
    v.Choose(IDC_EM_TONEMODE, 1);
    v.Choose(IDC_EM_CTCSS, 12);     // 100.0
    v.Key(IDOK);
  });
  app.OnCommand(CM_VFOB144);
  app.doc().Doc.image.memInfo[30] = 0;
  WhenDialogRuns([](MemoryFormView& list) {
    list.runDialog = [](Form& form, DialogKind) {
      MemoryFormView v;
      v.Open(form);
      EXPECT_EQ(v.GetListItem(IDC_EM_STEP, v.GetListSel(IDC_EM_STEP)), "25 kHz");
      EXPECT_EQ(v.GetListItem(IDC_EM_CTCSS, v.GetListSel(IDC_EM_CTCSS)), "100.0");
      v.Type(IDC_EM_RECEIVE, "146.520");
      v.Key(IDOK);
      return v.Result();
    };
    list.Choose(IDC_ML_LIST, 30);
    list.Key(IDC_ML_EDIT);
    list.Key(IDC_ML_OK);
  });
  app.OnCommand(CM_MEMVIEW);
  const FT50MCHN& rec = app.doc().Doc.image.mem[30];
  EXPECT_EQ(rec.Step(), 5);
  EXPECT_EQ(rec.CtcssIndex(), 12);
  EXPECT_EQ(rec.ToneMode(), 0);
  EXPECT_EQ(GetMemChanUsedBit(&app.doc().Doc, 30), 1);
}

}  // namespace
