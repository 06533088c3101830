/*
 * Holds the menu bar as one table, built at the first call of MainMenu and kept from then on.
 * Small helpers make the entries and set their flags: Editor marks a command that needs the
 * settings form read back first, Item one that does not. IsCommandBuilt and ReadsFormFirst find a
 * command by searching that table, so an entry's flags are kept in one place and a new command
 * needs no second list for them.
 */
#include "forms/menu.h"

#include "radio/catalog.h"

namespace {

// readsFormFirst stays false here. A command such as Save reads the form back itself, in
// Documents::CmFileSave.
MenuEntry Item(const char* text, int id, bool built = true) {
  return {MenuEntry::Item, text, id, built, {}, false};
}
// An editor: the settings form is read back before it opens.
MenuEntry Editor(const char* text, int id, bool built) {
  return {MenuEntry::Item, text, id, built, {}, true};
}
MenuEntry Separator() { return {MenuEntry::Separator, nullptr, 0, true, {}, false}; }
// A submenu is enabled as soon as one entry in it is built, and an empty one is not. The loop has
// to run before items is moved into the result, which leaves the vector without its entries.
MenuEntry Submenu(const char* text, std::vector<MenuEntry> items) {
  bool built = false;
  for (const MenuEntry& e : items) built = built || e.built;
  return {MenuEntry::Submenu, text, 0, built, std::move(items), false};
}

// Texts inside N_ are marked for translation; bare ones such as "&144" read the same in each
// language. Ids written as sums fill a range from menu.h: CM_FILERECENT1 + 2 is 162, just below
// CM_FILERECENT4 at 163. The language items follow the rows of ProgramLanguages: Deutsch is row 1
// and has id 171 + 1 = 172. A language added there needs an item here at the same place and a
// higher CM_LANGUAGE_LAST.
std::vector<MenuDef> BuildMainMenu() {
  return {
      {N_("&File"),
       {Item(N_("&New"), CM_FILENEW), Item(N_("&Open..."), CM_FILEOPEN),
        Item(N_("Open &backup..."), CM_FILEOPENBACKUP), Item(N_("&Save"), CM_FILESAVE),
        Item(N_("Save &As..."), CM_FILESAVEAS), Item(N_("&Print"), CM_FILEPRINT), Separator(),
        Item("&1", CM_FILERECENT1), Item("&2", CM_FILERECENT1 + 1), Item("&3", CM_FILERECENT1 + 2),
        Item("&4", CM_FILERECENT4), Separator(), Item(N_("E&xit"), CM_EXIT)},
       false},
      {N_("&Edit"), {Item(N_("&Undo"), CM_EDITUNDO), Item(N_("&Redo"), CM_EDITREDO)}, false},
      {N_("&Radio"),
       {Item(N_("&Get data from..."), CM_GETDATA), Item(N_("&Send data to..."), CM_SENDDATA),
        Item(N_("&Com port setup..."), CM_COMSETUP), Separator(),
        Item(N_("Create &template"), CM_CREATETEMPLATE)},
       false},
      {N_("&Memory"),
       {Editor(N_("&View..."), CM_MEMVIEW, true), Editor(N_("&Merge from..."), CM_MEMMERGE, true),
        Editor(N_("&Import channels..."), CM_MEMIMPORT, true), Editor(N_("&Export channels..."), CM_MEMEXPORT, true),
        Submenu(N_("VFO &A"), {Editor("&144", CM_VFOA144, true), Editor("&300", CM_VFOA300, true),
                           Editor("&430", CM_VFOA430, true), Editor("&800", CM_VFOA800, true)}),
        Submenu(N_("VFO &B"), {Editor("&144", CM_VFOB144, true), Editor("&300", CM_VFOB300, true),
                           Editor("&430", CM_VFOB430, true), Editor("&800", CM_VFOB800, true)}),
        Submenu(N_("&Home"), {Editor(N_("&VHF"), CM_HOMEVHF, true), Editor(N_("&UHF"), CM_HOMEUHF, true)})},
       false},
      {N_("&Paging"),
       {Editor(N_("&Code memories..."), CM_CODEMEM, true), Editor(N_("&Options..."), CM_PAGEOPTIONS, true)},
       false},
      {N_("&Autodial"), {Editor(N_("&View..."), CM_AUTODIAL, true)}, false},
      {N_("&Help"),
       {Item(N_("&Contents"), CM_HELPCONTENTS), Item(N_("&Search for Help on..."), CM_HELPSEARCH),
        Item(N_("&How to Use Help"), CM_HELPHOWTO), Separator(),
        // Each language by its own name, which no translation changes.
        Submenu(N_("&Language"), {Item(N_("&System language"), CM_LANGUAGE_SYSTEM), Separator(),
                                  Item("&English", CM_LANGUAGE_FIRST), Item("&Deutsch", CM_LANGUAGE_FIRST + 1),
                                  Item("&Fran\xC3\xA7" "ais", CM_LANGUAGE_FIRST + 2),
                                  Item("Espa\xC3\xB1o&l", CM_LANGUAGE_FIRST + 3),
                                  Item("&Italiano", CM_LANGUAGE_FIRST + 4),
                                  Item("\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E (&J)", CM_LANGUAGE_LAST)}),
        Separator(), Item(N_("&About..."), CM_ABOUT)},
       true},
  };
}

// Searches depth first and returns the first match, as a pointer into the given vector. Comparing
// the kind as well keeps the id 0 of separators and submenus from matching.
const MenuEntry* FindItem(const std::vector<MenuEntry>& entries, int id) {
  for (const MenuEntry& e : entries) {
    if (e.kind == MenuEntry::Item && e.id == id) return &e;
    if (e.kind == MenuEntry::Submenu) {
      if (const MenuEntry* found = FindItem(e.children, id)) return found;
    }
  }
  return nullptr;
}

// The pointer stays valid while the program runs, since it points into the static table of
// MainMenu, which is not changed after it is built.
const MenuEntry* FindCommand(int id) {
  for (const MenuDef& m : MainMenu()) {
    if (const MenuEntry* e = FindItem(m.entries, id)) return e;
  }
  return nullptr;
}

}  // namespace

const std::vector<Accelerator>& MainAccelerators() {
  // One row per key, not per command: CM_EDITREDO has two rows, so a search by id must not stop at
  // the first.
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

// An id that is not in the menu gives false, the same answer as an entry that is shown disabled.
bool IsCommandBuilt(int id) {
  const MenuEntry* e = FindCommand(id);
  return e != nullptr && e->built;
}

// True for the entries made by Editor, such as CM_MEMVIEW, and false for CM_FILESAVE or an unknown
// id. The dialogs behind these entries work on a copy of Doc, so an edit still on the form would
// be missing from it without that read.
bool ReadsFormFirst(int id) {
  const MenuEntry* e = FindCommand(id);
  return e != nullptr && e->readsFormFirst;
}
