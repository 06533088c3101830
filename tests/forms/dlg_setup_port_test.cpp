#include "forms/dlg_setup_port.h"

#include <gtest/gtest.h>

#include "common/memory_view.h"

namespace {

constexpr int kList = DlgSetupPort::IDC_PORTLIST;

TEST(DlgSetupPortTest, ListsNoneAndNinePortsAndChecksTheChoice) {
  const PortList list = BuildPortList({}, 0, "");
  short comPort = 12;  // out of range: the dialog starts at "None"
  DlgSetupPort dlg(comPort, list.label);
  MemoryFormView view;
  EXPECT_TRUE(view.Open(dlg));
  ASSERT_EQ(view.GetListCount(kList), 10);
  EXPECT_EQ(view.GetListItem(kList, 0), "None");
  EXPECT_EQ(view.GetListItem(kList, 9), "COM9");
  EXPECT_EQ(comPort, 0);
  EXPECT_EQ(view.GetListSel(kList), 0);
  EXPECT_EQ(view.GetFocus(), kList);

  view.SetListSel(kList, -1);
  view.Key(IDOK);
  EXPECT_FALSE(view.Ended());
  ASSERT_EQ(view.messages.shown.size(), 1u);
  EXPECT_EQ(view.messages.shown[0].text, "Invalid Port");
  EXPECT_EQ(view.messages.shown[0].caption, DefaultCaption);

  view.Choose(kList, 3);
  view.Key(IDOK);
  EXPECT_EQ(view.Result(), 3);
}

TEST(DlgSetupPortTest, CancelAndCloseEndWithMinusOne) {
  const PortList list = BuildPortList({}, 0, "");
  for (bool close : {false, true}) {
    short comPort = 5;
    DlgSetupPort dlg(comPort, list.label);
    MemoryFormView view;
    view.Open(dlg);
    EXPECT_EQ(view.GetListSel(kList), 5);
    if (close) {
      view.Close();
    } else {
      view.Key(IDCANCEL);
    }
    EXPECT_EQ(view.Result(), -1);
  }
}

}  // namespace
