#include "forms/dlg_main.h"
#include "radio/catalog.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "radio/memchan.h"
#include "radio/utf8text.h"

namespace {

constexpr const char* kApoEntries[] = {N_("Off"), N_("30 minutes"), N_("1 hour"), N_("3 hours"), N_("5 hours"), N_("8 hours")};
constexpr const char* kTotEntries[] = {N_("OFF"), N_("1 Minute"), N_("2.5 Minutes"), N_("5 Minutes"), N_("10 Minutes")};
constexpr const char* kRxSaverEntries[] = {N_("Off"),      N_("200 msec"), N_("300 msec"),
                                           N_("500 msec"), N_("1 second"), N_("2 second")};
constexpr const char* kSubDisplayEntries[] = {N_("Off"), N_("On"), N_("DC")};
constexpr const char* kScanResumeEntries[] = {N_("5 seconds"), N_("Signal drop")};
constexpr const char* kLampEntries[] = {N_("5 seconds"), N_("Any key"), N_("Continuous")};
constexpr const char* kLocksEntries[] = {N_("Key"),        N_("Dial"),       N_("Key + Dial"),      N_("PTT"),
                                         N_("Key + PTT"),  N_("Dial + PTT"), N_("Key + Dial + PTT")};
constexpr const char* kArtsModeEntries[] = {N_("OFF"), N_("Receive"), N_("Transmit"), N_("Rcv/Transmit")};
constexpr const char* kArtsBeepEntries[] = {N_("OFF"), N_("In/Out"), N_("All")};

// An "RX Battery Saver" byte above this shows and stores "Off".
constexpr int kRxSaverMaxShown = 11;

// Puts text (at most 79 characters are kept) into doc's 80-byte comment
// field.
void StoreComment(FT50DATAFILE& doc, const std::string& text) {
  char* field = doc.Comment();
  // The field holds 8-bit characters, one byte each.
  const size_t n = std::min<size_t>(text.size(), DOC_COMMENT_MAX);
  // The comment as it already stands (terminated inside the field) leaves
  // the field alone, bytes after its terminator included, so an untouched
  // comment never marks the document changed.
  if (field[n] == '\0' && std::memcmp(field, text.data(), n) == 0) return;
  // A new comment clears the whole field first: the old text's tail must
  // not travel on inside the file after the new terminator.
  std::memset(field, 0, DOC_COMMENT_MAX + 1);
  std::memcpy(field, text.data(), n);
}

}  // namespace

const std::array<MainListDef, 9> kMainLists = {{
    {IDC_APO, N_("Auto Power Off"), nullptr, 2121, -1, true, kApoEntries},
    {IDC_TOT, N_("Time Out Timer"), nullptr, 2122, -1, false, kTotEntries},
    {IDC_RXSAVER, N_("RX Battery Saver"), nullptr, 2124, -1, false, kRxSaverEntries},
    {IDC_SUBDISPLAY, N_("Sub Display"), nullptr, 2119, -1, false, kSubDisplayEntries},
    {IDC_SCANRESUME, N_("Scan Resume"), nullptr, IMG_SET_3506, 4, false, kScanResumeEntries},
    {IDC_LAMPMODE, N_("Lamp Mode"), nullptr, 2125, -1, false, kLampEntries},
    {IDC_LOCKS, N_("Locks"), kGroupLock, 2123, -1, true, kLocksEntries},
    {IDC_ARTSMODE, N_("ARTS Mode"), kGroupArts, IMG_ARTS_MODE, -1, true, kArtsModeEntries},
    {IDC_ARTSBEEP, N_("ARTS Beep"), kGroupArts, 2145, -1, false, kArtsBeepEntries},
}};

const std::array<MainCheckDef, 14> kMainChecks = {{
    {IDC_LOCKED, N_("Locked"), kGroupLock, CheckKind::Bit, IMG_SET_3506, 1},
    {IDC_ARTSFAST, N_("ARTS fast poll"), kGroupArts, CheckKind::InvertedBit, IMG_SET_3508, 3},
    {IDC_AUTORXMODE, N_("Auto Receive Mode"), kGroupToggles, CheckKind::Bit, IMG_SET_3506, 6},
    {IDC_ARS, N_("Auto repeater shift"), kGroupToggles, CheckKind::Bit, IMG_SET_3506, 3},
    {IDC_KEYBEEP, N_("Keypad beep"), kGroupToggles, CheckKind::Bit, IMG_SET_3506, 2},
    {IDC_SCANLAMP, N_("Scan Lamp"), kGroupToggles, CheckKind::Bit, IMG_SET_3506, 5},
    {IDC_BCLO, N_("Busy chan lockout"), kGroupToggles, CheckKind::Bit, IMG_SET_3507, 4},
    {IDC_BUSYLED, N_("Busy LED"), kGroupToggles, CheckKind::Bit, IMG_SET_3507, 7},
    {IDC_TXSAVER, N_("TX Battery saver"), kGroupToggles, CheckKind::Bit, IMG_SET_3507, 0},
    {IDC_RPTTRACK, N_("Repeater Input Tracking"), kGroupToggles, CheckKind::Bit, IMG_SET_3506, 7},
    {IDC_REVHMRV, N_("Reverse primary on Hm/Rv"), kGroupToggles, CheckKind::InvertedBit, IMG_SET_3508, 1},
    {IDC_MONTCALL, N_("Mon/T.Call is Monitor"), kGroupToggles, CheckKind::InvertedBit, IMG_SET_3508, 0},
    {IDC_GENCOV, N_("General coverage receive"), kGroupToggles, CheckKind::GenCoverage, IMG_GENCOV, 0},
    {IDC_MEMONLY, N_("Memory only mode"), kGroupToggles, CheckKind::MemoryOnly, IMG_MEM_ONLY, 0},
}};

namespace {

struct MainText {
  int id;
  const char* text;
};

// The texts as the form shows them, with their mnemonics.  The menu bar's
// letters are left to the menus, and 24 controls share the 16 letters left:
// the last eight check boxes take digits, written after the text as in
// "Busy LED (&5)".
constexpr MainText kMainTexts[] = {
    {IDC_APO, "Auto Po&wer Off"},
    {IDC_TOT, "&Time Out Timer"},
    {IDC_RXSAVER, "RX Battery Sa&ver"},
    {IDC_SUBDISPLAY, "Sub &Display"},
    {IDC_SCANRESUME, "Scan Res&ume"},
    {IDC_LAMPMODE, "&Lamp Mode"},
    {IDC_LOCKS, "Loc&ks"},
    {IDC_ARTSMODE, "ART&S Mode"},
    {IDC_ARTSBEEP, "ARTS &Beep"},
    {IDC_COMMENT, "&Comment"},
    {IDC_LOCKED, "L&ocked"},
    {IDC_KEYBEEP, "Ke&ypad beep"},
    {IDC_SCANLAMP, "Sca&n Lamp"},
    {IDC_TXSAVER, "T&X Battery saver"},
    {IDC_RPTTRACK, "Repeater &Input Tracking"},
    {IDC_GENCOV, "&General coverage receive"},
    {IDC_ARTSFAST, "ARTS fast poll (&1)"},
    {IDC_AUTORXMODE, "Auto Receive Mode (&2)"},
    {IDC_ARS, "Auto repeater shift (&3)"},
    {IDC_BCLO, "Busy chan lockout (&4)"},
    {IDC_BUSYLED, "Busy LED (&5)"},
    {IDC_REVHMRV, "Reverse primary on Hm/Rv (&6)"},
    {IDC_MONTCALL, "Mon/T.Call is Monitor (&7)"},
    {IDC_MEMONLY, "Memory only mode (&8)"},
};

}  // namespace

const char* MainFormText(int id) {
  for (const MainText& t : kMainTexts) {
    if (t.id == id) return t.text;
  }
  for (const MainListDef& l : kMainLists) {
    if (l.id == id) return l.label;
  }
  for (const MainCheckDef& c : kMainChecks) {
    if (c.id == id) return c.label;
  }
  return id == IDC_COMMENT ? kCommentLabel : "";
}

void DlgMain::OnInit() {
  for (const MainListDef& list : kMainLists) {
    view_.ClearList(list.id);
    for (const char* entry : list.entries) view_.AddListItem(list.id, Tr(entry));
  }
  view_.SetTextLimit(IDC_COMMENT, DOC_COMMENT_MAX);
  // The radio's memory-only state is shown, never changed here.
  view_.Enable(IDC_MEMONLY, false);
}

void DlgMain::FillMainDlg(const FT50DATAFILE* doc) {
  const unsigned char* img = doc->image.bytes();
  for (const MainListDef& list : kMainLists) {
    int pos;
    if (list.bit >= 0) {
      pos = (img[list.imageOffset] >> list.bit) & 1;
    } else {
      pos = img[list.imageOffset];
      if (list.id == IDC_RXSAVER && pos > kRxSaverMaxShown) pos = 0;
    }
    // A byte outside the list shows no selection.
    if (pos >= static_cast<int>(list.entries.size())) pos = -1;
    view_.SetListSel(list.id, pos);
  }

  // The comment field is 80 bytes; show it even when the file left it
  // without a terminating zero.
  const char* comment = doc->Comment();
  view_.SetText(IDC_COMMENT, Latin1ToUtf8(std::string(comment, strnlen(comment, DOC_COMMENT_MAX))));

  for (const MainCheckDef& box : kMainChecks) {
    int checked = 0;
    switch (box.kind) {
      case CheckKind::Bit:
        checked = (img[box.imageOffset] >> box.bit) & 1;
        break;
      case CheckKind::InvertedBit:
        checked = ((img[box.imageOffset] >> box.bit) & 1) ^ 1;
        break;
      case CheckKind::GenCoverage:
        checked = img[box.imageOffset] == 3 && img[box.imageOffset + 1] == 1;
        break;
      case CheckKind::MemoryOnly:
        checked = img[box.imageOffset] == 0 && img[box.imageOffset + 1] == 0;
        break;
    }
    view_.SetCheck(box.id, checked);
  }
}

int DlgMain::ReadMainDlg(DocState& ds) {
  FT50DATAFILE& ed = ds.EdDoc;
  ed = ds.Doc;
  unsigned char* img = ed.image.bytes();

  for (const MainListDef& list : kMainLists) {
    const int sel = view_.GetListSel(list.id);
    // A list without a selection leaves its byte as it was: the form only
    // ever writes positions it offers.
    if (sel < 0) continue;
    if (list.bit >= 0) {
      const unsigned char mask = static_cast<unsigned char>(1u << list.bit);
      img[list.imageOffset] = static_cast<unsigned char>((img[list.imageOffset] & ~mask) |
                                                         ((sel & 1) ? mask : 0));
    } else {
      img[list.imageOffset] = static_cast<unsigned char>(sel & 0xFF);
    }
  }

  StoreComment(ed, Utf8ToLatin1(view_.GetText(IDC_COMMENT)));

  for (const MainCheckDef& box : kMainChecks) {
    const int checked = view_.GetCheck(box.id) ? 1 : 0;
    switch (box.kind) {
      case CheckKind::Bit:
      case CheckKind::InvertedBit: {
        const int bit = box.kind == CheckKind::Bit ? checked : checked ^ 1;
        const unsigned char mask = static_cast<unsigned char>(1u << box.bit);
        img[box.imageOffset] =
            static_cast<unsigned char>((img[box.imageOffset] & ~mask) | (bit ? mask : 0));
        break;
      }
      case CheckKind::GenCoverage:
        img[box.imageOffset] = checked ? 3 : 0;
        img[box.imageOffset + 1] = checked ? 1 : 0;
        break;
      case CheckKind::MemoryOnly:
        break;  // shown only
    }
  }

  if (std::memcmp(&ed, &ds.Doc, sizeof(FT50DATAFILE)) == 0) return 0;
  SyncChangesToMemory(&ed);
  ds.Doc = ed;
  ds.bDocDirty = 1;
  return 1;
}
