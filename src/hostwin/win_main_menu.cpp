/*
 * Builds the main menu bar and its accelerator table from MainMenu() and MainAccelerators(), and
 * changes menus in place afterwards. BuildMainMenu comes first; the functions that add keys, undo
 * texts and recent files work on the bar it made. They find a popup through a command it holds
 * rather than by its position, so menus can be reordered. Nothing is stored here between calls:
 * the menus themselves are the state.
 */
#include "hostwin/win_app.h"
#include "radio/catalog.h"

#include "forms/menu.h"
#include "hostwin/win_text.h"

namespace {

// Calls itself for submenus, to any depth. An appended submenu belongs to its parent and is
// destroyed with it. Items whose entry is not built appear greyed.
void AppendEntries(HMENU menu, const std::vector<MenuEntry>& entries) {
  for (const MenuEntry& e : entries) {
    switch (e.kind) {
      case MenuEntry::Separator:
        AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        break;
      case MenuEntry::Submenu: {
        HMENU sub = CreatePopupMenu();
        AppendEntries(sub, e.children);
        AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), WidenText(Tr(e.text)).c_str());
        break;
      }
      case MenuEntry::Item:
        AppendMenuW(menu, MF_STRING | (e.built ? 0 : MF_GRAYED), static_cast<UINT_PTR>(e.id),
                    WidenText(Tr(e.text)).c_str());
        break;
    }
  }
}
// The popup of the menu bar that holds command, or nullptr.
HMENU PopupWith(HMENU bar, UINT command) {
  const int n = GetMenuItemCount(bar);
  for (int k = 0; k < n; ++k) {
    HMENU sub = GetSubMenu(bar, k);
    // The lookup by command also searches nested submenus, so the result is the popup directly on
    // the bar even when the command lies deeper.
    if (sub && GetMenuState(sub, command, MF_BYCOMMAND) != static_cast<UINT>(-1)) return sub;
  }
  return nullptr;
}

// Looks only at the menu's own items, not into submenus; -1 when the command is not among them.
int PositionOf(HMENU menu, UINT command) {
  const int n = GetMenuItemCount(menu);
  for (int k = 0; k < n; ++k) {
    if (GetMenuItemID(menu, k) == command) return k;
  }
  return -1;
}

bool IsSeparator(HMENU menu, int position) {
  MENUITEMINFOW info{};
  info.cbSize = sizeof(info);
  info.fMask = MIIM_FTYPE;
  return GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info) && (info.fType & MFT_SEPARATOR);
}

void SetItemText(HMENU menu, UINT command, const std::wstring& text) {
  MENUITEMINFOW info{};
  info.cbSize = sizeof(info);
  info.fMask = MIIM_STRING;
  // The cast is only for the structure's type, as setting reads the text without writing to it.
  // The mask names the text alone, so id and state stay.
  info.dwTypeData = const_cast<wchar_t*>(text.c_str());
  SetMenuItemInfoW(menu, command, FALSE, &info);
}

// A text too long for the buffer is cut, and an unknown command gives an empty one.
std::wstring ItemText(HMENU menu, UINT command) {
  wchar_t text[256] = {};
  GetMenuStringW(menu, command, text, 255, MF_BYCOMMAND);
  return text;
}

}  // namespace

// Each command's first key after its text, as menus show them.
void ShowMenuKeys(HMENU bar) {
  for (const Accelerator& a : MainAccelerators()) {
    const auto id = static_cast<UINT>(a.id);
    HMENU menu = PopupWith(bar, id);
    if (!menu) continue;
    std::wstring text = ItemText(menu, id);
    // A tab means a key is already shown. This makes the first of several keys win and lets the
    // function run twice without adding a key again.
    if (text.find(L'\t') != std::wstring::npos) continue;
    SetItemText(menu, id, text + L"\t" + WidenText(a.keys));
  }
}
// Turns a key text into an accelerator entry; on false, out is only partly filled and must not be
// used. Null counts as an empty text, which fails.
bool AcceleratorOf(const char* keys, int command, ACCEL& out) {
  out = ACCEL{};
  out.fVirt = FVIRTKEY;
  out.cmd = static_cast<WORD>(command);
  std::string rest = keys ? keys : "";
  const std::pair<const char*, BYTE> modifiers[] = {{"Ctrl+", FCONTROL}, {"Shift+", FSHIFT}, {"Alt+", FALT}};
  // Passes repeat until no modifier is left at the front, so their order is free: "Shift+Ctrl+F5"
  // loses Shift+ in the first pass and Ctrl+ in the second, leaving "F5".
  for (bool again = true; again;) {
    again = false;
    for (const auto& [name, flag] : modifiers) {
      if (rest.rfind(name, 0) == 0) {
        out.fVirt = static_cast<BYTE>(out.fVirt | flag);
        rest.erase(0, std::strlen(name));
        again = true;
      }
    }
  }
  // The virtual key codes of capital letters and digits equal their character codes.
  if (rest.size() == 1 && ((rest[0] >= 'A' && rest[0] <= 'Z') || (rest[0] >= '0' && rest[0] <= '9'))) {
    out.key = static_cast<WORD>(rest[0]);
    return true;
  }
  if (rest.size() >= 2 && rest[0] == 'F') {
    const int n = std::atoi(rest.c_str() + 1);
    // Comparing with the number written out again rejects texts such as "F05" or "F5x", which atoi
    // would read as 5.
    if (n >= 1 && n <= 24 && std::to_string(n) == rest.substr(1)) {
      out.key = static_cast<WORD>(VK_F1 + n - 1);
      return true;
    }
  }
  return false;
}

HACCEL BuildMainAccelerators() {
  std::vector<ACCEL> table;
  for (const Accelerator& a : MainAccelerators()) {
    ACCEL key{};
    // A key text that cannot be read is left out of the table, though menus may still show it.
    if (AcceleratorOf(a.keys, a.id, key)) table.push_back(key);
  }
  // An accelerator table needs at least one entry, so the caller may get null.
  if (table.empty()) return nullptr;
  return CreateAcceleratorTableW(table.data(), static_cast<int>(table.size()));
}

// The first match is returned, the same key ShowMenuKeys puts in the menu.
std::string MenuKeyText(int command) {
  for (const Accelerator& a : MainAccelerators()) {
    if (a.id == command) return a.keys;
  }
  return {};
}

void ShowUndoItems(HMENU bar, const std::string& undoText, bool canUndo, const std::string& redoText, bool canRedo) {
  if (!bar) return;
  const std::pair<int, std::pair<const std::string*, bool>> items[] = {{CM_EDITUNDO, {&undoText, canUndo}},
                                                                       {CM_EDITREDO, {&redoText, canRedo}}};
  for (const auto& [id, state] : items) {
    HMENU menu = PopupWith(bar, static_cast<UINT>(id));
    if (!menu) continue;
    // "&Undo Channel list changes\tCtrl+Z": the mnemonic on the first
    // letter, an ampersand of the name shown as it stands.
    std::wstring text = L"&";
    for (wchar_t c : WidenText(*state.first)) {
      if (c == L'&') text += L'&';
      text += c;
    }
    // SetItemText replaces the whole text, key included, so the key has to be added again.
    const std::string key = MenuKeyText(id);
    if (!key.empty()) text += L"\t" + WidenText(key);
    SetItemText(menu, static_cast<UINT>(id), text);
    EnableMenuItem(menu, static_cast<UINT>(id), MF_BYCOMMAND | (state.second ? MF_ENABLED : MF_GRAYED));
  }
}

void ShowRecentItems(HMENU bar, const std::vector<std::string>& menuTexts) {
  HMENU file = bar ? PopupWith(bar, CM_EXIT) : nullptr;
  if (!file) return;
  // File holds the files in use between two separators; without any, the
  // list and its separator go.
  for (int id = CM_FILERECENT1; id <= CM_FILERECENT4; ++id) DeleteMenu(file, static_cast<UINT>(id), MF_BYCOMMAND);
  int exit = PositionOf(file, CM_EXIT);
  // With the recent files gone, their two separators stand next to each other before Exit, and one
  // is removed. With separators at 5 and 6 and Exit at 7, number 6 goes and Exit moves to 6.
  if (exit >= 2 && IsSeparator(file, exit - 1) && IsSeparator(file, exit - 2)) {
    DeleteMenu(file, static_cast<UINT>(exit - 1), MF_BYPOSITION);
    --exit;
  }
  if (exit < 0) return;
  // No more files are shown than there are command ids for them.
  const size_t shown = std::min(menuTexts.size(), static_cast<size_t>(CM_FILERECENT4 - CM_FILERECENT1 + 1));
  for (size_t k = 0; k < shown; ++k) {
    // Each insertion pushes Exit down. With Exit at 6 and two files, the files take 6 and 7, the
    // separator 8, and Exit ends at 9.
    InsertMenuW(file, static_cast<UINT>(exit + static_cast<int>(k)), MF_BYPOSITION | MF_STRING,
                static_cast<UINT_PTR>(CM_FILERECENT1 + static_cast<int>(k)), WidenPath(menuTexts[k]).c_str());
  }
  if (shown > 0) {
    InsertMenuW(file, static_cast<UINT>(exit + static_cast<int>(shown)), MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
  }
}

void TranslateMenu(HMENU menu) {
  const int n = GetMenuItemCount(menu);
  for (int k = 0; k < n; ++k) {
    wchar_t text[256] = {};
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_STRING | MIIM_SUBMENU;
    info.dwTypeData = text;
    info.cch = 255;
    if (!GetMenuItemInfoW(menu, static_cast<UINT>(k), TRUE, &info)) continue;
    // Done before the skip below, so a submenu is translated even when its own title is empty.
    if (info.hSubMenu) TranslateMenu(info.hSubMenu);
    if ((info.fType & MFT_SEPARATOR) || text[0] == L'\0') continue;
    // The text is looked up as it stands in the menu, with its ampersand and anything after a tab.
    const std::wstring translated = WidenText(Tr(NarrowText(text)));
    if (translated == text) continue;
    MENUITEMINFOW set{};
    set.cbSize = sizeof set;
    set.fMask = MIIM_STRING;
    set.dwTypeData = const_cast<wchar_t*>(translated.c_str());
    SetMenuItemInfoW(menu, static_cast<UINT>(k), TRUE, &set);
  }
}

// Each popup is filled before it joins the bar, which then owns it.
HMENU BuildMainMenu() {
  HMENU bar = CreateMenu();
  for (const MenuDef& def : MainMenu()) {
    HMENU menu = CreatePopupMenu();
    AppendEntries(menu, def.entries);
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(menu), WidenText(Tr(def.title)).c_str());
  }
  return bar;
}
