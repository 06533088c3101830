#include "forms/menu.h"

namespace {

MenuEntry Item(const char* text, int id, bool built = true) {
  return {MenuEntry::Item, text, id, built, {}};
}
MenuEntry Separator() { return {MenuEntry::Separator, nullptr, 0, true, {}}; }
MenuEntry Submenu(const char* text, std::vector<MenuEntry> items) {
  bool built = false;
  for (const MenuEntry& e : items) built = built || e.built;
  return {MenuEntry::Submenu, text, 0, built, std::move(items)};
}

// Commands that come with later versions stay in the menu, disabled.
constexpr bool kLater = false;

std::vector<MenuDef> BuildMainMenu() {
  return {
      {"&File",
       {Item("&New", CM_FILENEW), Item("&Open...", CM_FILEOPEN), Item("&Save", CM_FILESAVE),
        Item("Save &As...", CM_FILESAVEAS), Item("&Print", CM_FILEPRINT, kLater), Separator(),
        Item("E&xit", CM_EXIT)},
       false},
      {"&Radio",
       {Item("&Get data from...", CM_GETDATA), Item("&Send data to...", CM_SENDDATA),
        Item("&Com port setup...", CM_COMSETUP), Separator(),
        Item("Create &template", CM_CREATETEMPLATE)},
       false},
      {"&Memory",
       {Item("&View...", CM_MEMVIEW, kLater), Item("&Merge from...", CM_MEMMERGE, kLater),
        Submenu("VFO &A", {Item("&144", CM_VFOA144, kLater), Item("&300", CM_VFOA300, kLater),
                           Item("&430", CM_VFOA430, kLater), Item("&800", CM_VFOA800, kLater)}),
        Submenu("VFO &B", {Item("&144", CM_VFOB144, kLater), Item("&300", CM_VFOB300, kLater),
                           Item("&430", CM_VFOB430, kLater), Item("&800", CM_VFOB800, kLater)}),
        Submenu("&Home", {Item("&VHF", CM_HOMEVHF, kLater), Item("&UHF", CM_HOMEUHF, kLater)})},
       false},
      {"&Paging",
       {Item("&Code memories...", CM_CODEMEM, kLater), Item("&Options...", CM_PAGEOPTIONS, kLater)},
       false},
      {"&Autodial", {Item("&View...", CM_AUTODIAL, kLater)}, false},
      {"&Help",
       {Item("&Contents", CM_HELPCONTENTS), Item("&Search for Help on...", CM_HELPSEARCH),
        Item("&How to Use Help", CM_HELPHOWTO), Separator(), Item("&About...", CM_ABOUT)},
       true},
  };
}

bool FindBuilt(const std::vector<MenuEntry>& entries, int id, bool& built) {
  for (const MenuEntry& e : entries) {
    if (e.kind == MenuEntry::Item && e.id == id) {
      built = e.built;
      return true;
    }
    if (e.kind == MenuEntry::Submenu && FindBuilt(e.children, id, built)) return true;
  }
  return false;
}

}  // namespace

const std::vector<MenuDef>& MainMenu() {
  static const std::vector<MenuDef> menu = BuildMainMenu();
  return menu;
}

bool IsCommandBuilt(int id) {
  for (const MenuDef& m : MainMenu()) {
    bool built = false;
    if (FindBuilt(m.entries, id, built)) return built;
  }
  return false;
}
