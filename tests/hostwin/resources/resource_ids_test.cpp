// The Windows program's resource ids and its menu against the forms', in
// the normal test suite: ids_check.h asserts every id at compile time, and
// the menu script of quorlin.rc is read here and compared with the menu
// table the Qt program and the command dispatch use.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ids_check.h"

namespace {

// The IDM_ names the menu script may use, with their values.
const std::map<std::string, int>& MenuIds() {
#define ID(name) {#name, name}
  static const std::map<std::string, int> ids = {
      ID(IDM_ABOUT),        ID(IDM_FILENEW),      ID(IDM_FILEOPEN),        ID(IDM_FILESAVE),
      ID(IDM_FILESAVEAS),   ID(IDM_FILEPRINT),    ID(IDM_EXIT),            ID(IDM_HELPCONTENTS),
      ID(IDM_HELPSEARCH),   ID(IDM_HELPHOWTO),    ID(IDM_GETDATA),         ID(IDM_SENDDATA),
      ID(IDM_COMSETUP),     ID(IDM_VFOB144),      ID(IDM_CREATETEMPLATE),  ID(IDM_VFOA144),
      ID(IDM_VFOA300),      ID(IDM_MEMVIEW),      ID(IDM_MEMMERGE),        ID(IDM_CODEMEM),
      ID(IDM_VFOA430),      ID(IDM_PAGEOPTIONS),  ID(IDM_AUTODIAL),        ID(IDM_VFOA800),
      ID(IDM_VFOB300),      ID(IDM_VFOB430),      ID(IDM_VFOB800),         ID(IDM_HOMEVHF),
      ID(IDM_HOMEUHF),      ID(IDM_FILEOPENBACKUP), ID(IDM_MEMIMPORT),     ID(IDM_MEMEXPORT),
      ID(IDM_EDITUNDO),     ID(IDM_EDITREDO),       ID(IDM_FILERECENT1),   ID(IDM_FILERECENT2),
      ID(IDM_FILERECENT3),  ID(IDM_FILERECENT4),   ID(IDM_LANGUAGE_SYSTEM), ID(IDM_LANGUAGE_EN),
      ID(IDM_LANGUAGE_DE),  ID(IDM_LANGUAGE_FR),    ID(IDM_LANGUAGE_ES),   ID(IDM_LANGUAGE_IT),
      ID(IDM_LANGUAGE_JA),
  };
#undef ID
  return ids;
}

// One line of the menu as a flat outline: depth, kind and text, id.
std::string Line(int depth, const std::string& what) { return std::string(depth * 2, ' ') + what + "\n"; }

void Outline(const std::vector<MenuEntry>& entries, int depth, std::string& out) {
  for (const MenuEntry& e : entries) {
    switch (e.kind) {
      case MenuEntry::Separator:
        out += Line(depth, "separator");
        break;
      case MenuEntry::Submenu:
        out += Line(depth, std::string("popup ") + e.text);
        Outline(e.children, depth + 1, out);
        break;
      case MenuEntry::Item:
        out += Line(depth, std::string("item ") + e.text + " " + std::to_string(e.id) + (e.built ? "" : " grayed"));
        break;
    }
  }
}

std::string TableOutline() {
  std::string out;
  for (const MenuDef& m : MainMenu()) {
    out += Line(0, std::string("popup ") + m.title + (m.rightAligned ? " help" : ""));
    Outline(m.entries, 1, out);
  }
  return out;
}

// The text between the first pair of double quotes of s ("" stands for one
// quotation mark).
std::string Quoted(const std::string& s, std::string::size_type& end) {
  std::string text;
  std::string::size_type i = s.find('"');
  if (i == std::string::npos) return text;
  for (++i; i < s.size(); ++i) {
    if (s[i] == '"') {
      if (i + 1 < s.size() && s[i + 1] == '"') {
        text += '"';
        ++i;
        continue;
      }
      break;
    }
    text += s[i];
  }
  end = i + 1;
  return text;
}

std::string Trim(std::string s) {
  const auto b = s.find_first_not_of(" \t,");
  const auto e = s.find_last_not_of(" \t\r,");
  return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// The MAINMENU block of the script as the same outline; unknown names and
// lines are reported as such, so they show in the comparison.
std::string ScriptOutline(std::istream& rc) {
  std::string out, line;
  bool inMenu = false;
  int depth = 0;
  while (std::getline(rc, line)) {
    const std::string t = Trim(line);
    if (!inMenu) {
      inMenu = t.rfind("MAINMENU MENU", 0) == 0;
      continue;
    }
    if (t.empty() || t.rfind("//", 0) == 0) continue;
    if (t == "BEGIN") {
      ++depth;
    } else if (t == "END") {
      if (--depth == 0) break;
    } else if (t == "MENUITEM SEPARATOR") {
      out += Line(depth - 1, "separator");
    } else if (t.rfind("POPUP", 0) == 0) {
      std::string::size_type end = 0;
      const std::string text = Quoted(t, end);
      const std::string rest = Trim(t.substr(end));
      out += Line(depth - 1, "popup " + text + (rest == "HELP" ? " help" : rest.empty() ? "" : " " + rest));
    } else if (t.rfind("MENUITEM", 0) == 0) {
      std::string::size_type end = 0;
      const std::string text = Quoted(t, end);
      std::string rest = Trim(t.substr(end));
      std::string flags;
      if (auto comma = rest.find(','); comma != std::string::npos) {
        flags = Trim(rest.substr(comma + 1));
        rest = Trim(rest.substr(0, comma));
      }
      auto id = MenuIds().find(rest);
      out += Line(depth - 1, "item " + text + " " + (id == MenuIds().end() ? "unknown:" + rest : std::to_string(id->second)) +
                                 (flags == "GRAYED" ? " grayed" : flags.empty() ? "" : " " + flags));
    } else {
      out += Line(depth - 1, "unexpected: " + t);
    }
  }
  return out;
}

TEST(ResourceMenu, ScriptHasTheMenuTablesItemsTextsAndIds) {
  std::ifstream rc(QUORLIN_TEST_SOURCE "/src/hostwin/resources/quorlin.rc");
  ASSERT_TRUE(rc) << "quorlin.rc not found";
  EXPECT_EQ(ScriptOutline(rc), TableOutline());
}

TEST(ResourceMenu, OutlineSeesADriftedTextOrId) {
  // The comparison above is only as good as the reading of the script.
  std::istringstream drifted(
      "MAINMENU MENU\nBEGIN\n  POPUP \"&File\"\n  BEGIN\n    MENUITEM \"&New\", IDM_FILEOPEN\n"
      "    MENUITEM \"&Opn...\", IDM_FILEOPEN\n  END\nEND\n");
  EXPECT_EQ(ScriptOutline(drifted), "popup &File\n  item &New 5\n  item &Opn... 5\n");
}

}  // namespace
