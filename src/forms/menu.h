// The main window's menu bar as data: the Qt program builds its menus from
// this table, and QuorlinApp::OnCommand dispatches the ids.
#pragma once

#include <vector>

// Command ids of the main menu.
constexpr int CM_ABOUT = 1;
constexpr int CM_FILENEW = 4;
constexpr int CM_FILEOPEN = 5;
constexpr int CM_FILESAVE = 6;
constexpr int CM_FILESAVEAS = 7;
constexpr int CM_FILEPRINT = 8;
constexpr int CM_EXIT = 101;
constexpr int CM_HELPCONTENTS = 102;
constexpr int CM_HELPSEARCH = 103;
constexpr int CM_HELPHOWTO = 104;
constexpr int CM_GETDATA = 105;
constexpr int CM_SENDDATA = 106;
constexpr int CM_COMSETUP = 107;
constexpr int CM_VFOB144 = 108;
constexpr int CM_CREATETEMPLATE = 109;
constexpr int CM_VFOA144 = 110;
constexpr int CM_VFOA300 = 111;
constexpr int CM_MEMVIEW = 112;
constexpr int CM_MEMMERGE = 113;
constexpr int CM_CODEMEM = 114;
constexpr int CM_VFOA430 = 115;
constexpr int CM_PAGEOPTIONS = 116;
constexpr int CM_AUTODIAL = 117;
constexpr int CM_VFOA800 = 118;
constexpr int CM_VFOB300 = 121;
constexpr int CM_VFOB430 = 122;
constexpr int CM_VFOB800 = 123;
constexpr int CM_HOMEVHF = 124;
constexpr int CM_HOMEUHF = 125;
constexpr int CM_FILEOPENBACKUP = 126;
constexpr int CM_MEMIMPORT = 140;
constexpr int CM_MEMEXPORT = 141;
// Edit: undo and redo of the document's changes.
constexpr int CM_EDITUNDO = 150;
constexpr int CM_EDITREDO = 151;
// File: the files opened last, the latest first; an entry without a file
// is not shown.
constexpr int CM_FILERECENT1 = 160;
constexpr int CM_FILERECENT4 = 163;
// Help > Language: the system's language, then the program's languages in
// the order of ProgramLanguages() (English first).
constexpr int CM_LANGUAGE_SYSTEM = 170;
constexpr int CM_LANGUAGE_FIRST = 171;
constexpr int CM_LANGUAGE_LAST = 176;

struct MenuEntry {
  enum Kind { Item, Separator, Submenu };
  Kind kind;
  const char* text;  // with its "&" mnemonic; nullptr for a separator
  int id;            // 0 for separators and submenus
  bool built;        // false: shown disabled until the command exists
  std::vector<MenuEntry> children;  // a submenu's items
  // The settings form is read back into the document before the command
  // runs, so the editor starts from what the user sees.
  bool readsFormFirst = false;
};

struct MenuDef {
  const char* title;
  std::vector<MenuEntry> entries;
  // Help, which the menu of old set at the right end of the bar.  The bar
  // keeps it as its last menu, where screen readers find it.
  bool rightAligned;
};

// File, Edit, Radio, Memory, Paging, Autodial, Help.
const std::vector<MenuDef>& MainMenu();

// The keys of the main window's commands, as Qt and Windows write them
// ("Ctrl+Shift+Z", "F1"); a command may have several.
struct Accelerator {
  int id;
  const char* keys;
};
const std::vector<Accelerator>& MainAccelerators();
// Whether a command id is one the program carries out now.
bool IsCommandBuilt(int id);
// Whether the command reads the settings form back first (the editors).
bool ReadsFormFirst(int id);
