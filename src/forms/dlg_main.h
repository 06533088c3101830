// The radio settings form that fills the main window: the radio's menu
// settings, the row of toggles and the document comment.  The form holds no
// state of its own; FillMainDlg shows a document, ReadMainDlg copies what the
// user set back into it.
//
// The control tables below are the single statement of the form's ids,
// labels, list entries, groups and image bytes: the Qt form builds its
// widgets from them and DlgMain reads and writes the image through them.
#pragma once

#include "radio/catalog.h"

#include <array>
#include <span>

#include "radio/document.h"
#include "radio/ft50.h"
#include "ui/form_view.h"

// Control ids of the form.
constexpr int IDC_RXSAVER = 102;
constexpr int IDC_APO = 103;
constexpr int IDC_LOCKS = 104;
constexpr int IDC_SCANRESUME = 105;
constexpr int IDC_LAMPMODE = 106;
constexpr int IDC_COMMENT = 107;
constexpr int IDC_LOCKED = 108;
constexpr int IDC_TOT = 112;
constexpr int IDC_ARTSGROUP = 113;
constexpr int IDC_AUTORXMODE = 114;
constexpr int IDC_TXSAVER = 115;
constexpr int IDC_BCLO = 116;
constexpr int IDC_ARS = 117;
constexpr int IDC_KEYBEEP = 118;
constexpr int IDC_GENCOV = 119;
constexpr int IDC_SCANLAMP = 120;
constexpr int IDC_ARTSMODE = 121;
constexpr int IDC_BUSYLED = 122;
constexpr int IDC_ARTSFAST = 123;
constexpr int IDC_REVHMRV = 125;
constexpr int IDC_MONTCALL = 126;
constexpr int IDC_MEMONLY = 127;
constexpr int IDC_SUBDISPLAY = 128;
constexpr int IDC_RPTTRACK = 129;
constexpr int IDC_ARTSBEEP = 130;

// Group box captions.
inline constexpr const char* kGroupLock = N_(" Lock Switch Controls ");
inline constexpr const char* kGroupArts = N_(" ARTS Control ");
inline constexpr const char* kGroupToggles = N_(" Toggles ");
inline constexpr const char* kCommentLabel = N_("Comment");

// A drop-down list: the entry's position is the stored value.  When bit is
// -1 the whole byte holds the position, otherwise bit 0 of the position is
// kept in that bit of the byte.
struct MainListDef {
  int id;
  const char* label;
  const char* group;  // nullptr: not in a group box
  int imageOffset;
  int bit;
  bool vscroll;       // the list has a vertical scroll bar
  std::span<const char* const> entries;
};

enum class CheckKind {
  Bit,          // checked when the bit is 1
  InvertedBit,  // checked when the bit is 0
  GenCoverage,  // checked when bytes 1804, 1805 are 3 and 1
  MemoryOnly,   // checked when bytes 3474, 3475 are both 0; never written
};

struct MainCheckDef {
  int id;
  const char* label;
  const char* group;
  CheckKind kind;
  int imageOffset;  // the byte (or the first of the pair)
  int bit;
};

// The lists in the order their entries are added.
extern const std::array<MainListDef, 9> kMainLists;
// The check boxes: "Locked" and "ARTS fast poll" first, then the toggles
// group in its on-screen order.
extern const std::array<MainCheckDef, 14> kMainChecks;

// A control's label as both desktop programs show it, its mnemonic marked
// with "&"; the plain label for a control without one.  The form's letters
// leave out the menu bar's (F, E, R, M, P, A, H), which Alt must still
// open, and the labels hold too few other letters for every control: eight
// of the check boxes have none.
const char* MainFormText(int id);

class DlgMain {
 public:
  explicit DlgMain(FormView& view) : view_(view) {}

  // The form's initialisation: every list's entries in order, the comment
  // limited to 79 characters, "Memory only mode" disabled.  Nothing is
  // selected or checked until FillMainDlg runs.
  void OnInit();
  // Shows doc in the form.
  void FillMainDlg(const FT50DATAFILE* doc);
  // Writes the form's values into ds.Doc through the working copy ds.EdDoc;
  // only when a byte differs is Doc replaced and marked changed.  Returns 1
  // when the document changed.
  int ReadMainDlg(DocState& ds);

  FormView& view() { return view_; }

 private:
  FormView& view_;
};
