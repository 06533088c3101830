// The compiled menu and accelerators of the Windows program, loaded as the
// program loads them: the menu is the forms' menu table, and every key of
// the accelerator table gives a menu command.  Runs under Wine.
#include <gtest/gtest.h>

#ifndef UNICODE
#define UNICODE
#endif
#include "hostwin/win32.h"

#include <string>
#include <vector>

#include "forms/menu.h"
#include "hostwin/resources/ids.h"
#include "radio/catalog.h"
#include "hostwin/win_app.h"
#include "hostwin/win_text.h"

namespace {

std::string Narrow(const std::wstring& w) { return NarrowText(w); }

// Returns the text of the item at pos and fills info for the caller's other checks.
// info.dwTypeData still points at the local buffer after the return, so use the returned string.
// The buffer holds 127 characters and the terminator; a longer text comes back cut.
std::string MenuText(HMENU menu, UINT pos, MENUITEMINFOW& info) {
  wchar_t buf[128] = {};
  info = {};
  info.cbSize = sizeof info;
  info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STRING | MIIM_SUBMENU | MIIM_STATE;
  info.dwTypeData = buf;
  info.cch = 128;
  // TRUE makes pos a position rather than a command id, which separators and submenus could not be
  // looked up by.
  GetMenuItemInfoW(menu, pos, TRUE, &info);
  return Narrow(buf);
}

// Walks menu and table in step by position and recurses into submenus, with path growing like
// "&File > &New" to name the failing entry. A failed ASSERT ends only the current level; the
// caller goes on with the next entry.
void CompareMenu(HMENU menu, const std::vector<MenuEntry>& entries, const std::string& path) {
  ASSERT_EQ(GetMenuItemCount(menu), static_cast<int>(entries.size())) << path;
  for (size_t k = 0; k < entries.size(); ++k) {
    const MenuEntry& e = entries[k];
    MENUITEMINFOW info;
    const std::string text = MenuText(menu, static_cast<UINT>(k), info);
    // A null text must not reach the string concatenation.
    const std::string where = path + " > " + (e.text ? e.text : "separator");
    switch (e.kind) {
      case MenuEntry::Separator:
        EXPECT_TRUE(info.fType & MFT_SEPARATOR) << where;
        break;
      case MenuEntry::Submenu:
        EXPECT_EQ(text, Tr(e.text)) << where;
        ASSERT_TRUE(info.hSubMenu) << where;
        CompareMenu(info.hSubMenu, e.children, where);
        break;
      case MenuEntry::Item:
        EXPECT_EQ(text, Tr(e.text)) << where;
        EXPECT_EQ(info.wID, static_cast<UINT>(e.id)) << where;
        EXPECT_FALSE(info.hSubMenu) << where;
        // An entry that is not built must be grayed, and a built one must not be.
        EXPECT_EQ(static_cast<bool>(info.fState & MFS_GRAYED), !e.built) << where;
        break;
    }
  }
}

// In the language of the run, once translated as the main window does.
TEST(ResourceMenu, IsTheFormsMenuTable) {
  HMENU bar = LoadMenuW(GetModuleHandleW(nullptr), L"MainMenu");
  ASSERT_TRUE(bar);
  TranslateMenu(bar);
  const std::vector<MenuDef>& defs = MainMenu();
  ASSERT_EQ(GetMenuItemCount(bar), static_cast<int>(defs.size()));
  for (size_t k = 0; k < defs.size(); ++k) {
    MENUITEMINFOW info;
    EXPECT_EQ(MenuText(bar, static_cast<UINT>(k), info), Tr(defs[k].title));
    EXPECT_EQ(static_cast<bool>(info.fType & MFT_RIGHTJUSTIFY), defs[k].rightAligned) << defs[k].title;
    ASSERT_TRUE(info.hSubMenu) << defs[k].title;
    CompareMenu(info.hSubMenu, defs[k].entries, defs[k].title);
  }
  // No window owns this menu, so the test destroys it itself.
  DestroyMenu(bar);
}

TEST(ResourceMenu, AcceleratorsGiveMenuCommands) {
  HACCEL accel = LoadAcceleratorsW(GetModuleHandleW(nullptr), L"MainAccel");
  ASSERT_TRUE(accel);
  ACCEL keys[32];
  // n is the number of entries copied, at most 32; a longer table needs a larger array.
  const int n = CopyAcceleratorTableW(accel, keys, 32);
  // With no entries the loop below would pass without checking a key.
  ASSERT_GT(n, 0);
  for (int k = 0; k < n; ++k) EXPECT_TRUE(IsCommandBuilt(keys[k].cmd)) << "key for command " << keys[k].cmd;
}

// ------------------------------------------------- icon, version, manifest
}  // namespace
