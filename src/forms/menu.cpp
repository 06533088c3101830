#include "forms/menu.h"

namespace {

MenuEntry Item(const char* text, int id, bool built = true) {
  return {MenuEntry::Item, text, id, built, {}, false};
}
// An editor: the settings form is read back before it opens.
MenuEntry Editor(const char* text, int id, bool built) {
  return {MenuEntry::Item, text, id, built, {}, true};
}
MenuEntry Separator() { return {MenuEntry::Separator, nullptr, 0, true, {}, false}; }
MenuEntry Submenu(const char* text, std::vector<MenuEntry> items) {
  bool built = false;
  for (const MenuEntry& e : items) built = built || e.built;
  return {MenuEntry::Submenu, text, 0, built, std::move(items), false};
}

std::vector<MenuDef> BuildMainMenu() {
  return {
      {"&File",
       {Item("&New", CM_FILENEW), Item("&Open...", CM_FILEOPEN),
        Item("Open &backup...", CM_FILEOPENBACKUP), Item("&Save", CM_FILESAVE),
        Item("Save &As...", CM_FILESAVEAS), Item("&Print", CM_FILEPRINT), Separator(),
        Item("&1", CM_FILERECENT1), Item("&2", CM_FILERECENT1 + 1), Item("&3", CM_FILERECENT1 + 2),
        Item("&4", CM_FILERECENT4), Separator(), Item("E&xit", CM_EXIT)},
       false},
      {"&Edit", {Item("&Undo", CM_EDITUNDO), Item("&Redo", CM_EDITREDO)}, false},
      {"&Radio",
       {Item("&Get data from...", CM_GETDATA), Item("&Send data to...", CM_SENDDATA),
        Item("&Com port setup...", CM_COMSETUP), Separator(),
        Item("Create &template", CM_CREATETEMPLATE)},
       false},
      {"&Memory",
       {Editor("&View...", CM_MEMVIEW, true), Editor("&Merge from...", CM_MEMMERGE, true),
        Editor("&Import channels...", CM_MEMIMPORT, true), Editor("&Export channels...", CM_MEMEXPORT, true),
        Submenu("VFO &A", {Editor("&144", CM_VFOA144, true), Editor("&300", CM_VFOA300, true),
                           Editor("&430", CM_VFOA430, true), Editor("&800", CM_VFOA800, true)}),
        Submenu("VFO &B", {Editor("&144", CM_VFOB144, true), Editor("&300", CM_VFOB300, true),
                           Editor("&430", CM_VFOB430, true), Editor("&800", CM_VFOB800, true)}),
        Submenu("&Home", {Editor("&VHF", CM_HOMEVHF, true), Editor("&UHF", CM_HOMEUHF, true)})},
       false},
      {"&Paging",
       {Editor("&Code memories...", CM_CODEMEM, true), Editor("&Options...", CM_PAGEOPTIONS, true)},
       false},
      {"&Autodial", {Editor("&View...", CM_AUTODIAL, true)}, false},
      {"&Help",
       {Item("&Contents", CM_HELPCONTENTS), Item("&Search for Help on...", CM_HELPSEARCH),
        Item("&How to Use Help", CM_HELPHOWTO), Separator(), Item("&About...", CM_ABOUT)},
       true},
  };
}

const MenuEntry* FindItem(const std::vector<MenuEntry>& entries, int id) {
  for (const MenuEntry& e : entries) {
    if (e.kind == MenuEntry::Item && e.id == id) return &e;
    if (e.kind == MenuEntry::Submenu) {
      if (const MenuEntry* found = FindItem(e.children, id)) return found;
    }
  }
  return nullptr;
}

const MenuEntry* FindCommand(int id) {
  for (const MenuDef& m : MainMenu()) {
    if (const MenuEntry* e = FindItem(m.entries, id)) return e;
  }
  return nullptr;
}

}  // namespace

const std::vector<Accelerator>& MainAccelerators() {
  static const std::vector<Accelerator> keys = {
      {CM_FILENEW, "Ctrl+N"},      {CM_FILEOPEN, "Ctrl+O"},       {CM_FILESAVE, "Ctrl+S"},
      {CM_FILESAVEAS, "Ctrl+Shift+S"}, {CM_FILEPRINT, "Ctrl+P"},  {CM_EDITUNDO, "Ctrl+Z"},
      {CM_EDITREDO, "Ctrl+Y"},     {CM_EDITREDO, "Ctrl+Shift+Z"}, {CM_HELPCONTENTS, "F1"},
  };
  return keys;
}

const std::vector<MenuDef>& MainMenu() {
  static const std::vector<MenuDef> menu = BuildMainMenu();
  return menu;
}

bool IsCommandBuilt(int id) {
  const MenuEntry* e = FindCommand(id);
  return e != nullptr && e->built;
}

bool ReadsFormFirst(int id) {
  const MenuEntry* e = FindCommand(id);
  return e != nullptr && e->readsFormFirst;
}
