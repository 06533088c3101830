/*
 * Assembles the expected contents of the program's dialog templates, one spec after another, and
 * hands them out together with sample lines and tab stops for the channel list. Ctl makes one
 * control entry, OkCancelHelp makes the closing row of buttons, and With appends such a list to a
 * spec, so that Build reads as a table. Build runs once, at the first call of Templates, and later
 * callers share its result. Captions and many texts come from the forms' constants, while many
 * samples are typed in here by hand.
 */
#include "template_table.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "ids_check.h"
#include "radio/chanedit.h"

namespace {

using K = CtlKind;

// The longest of a list's entries, as the box must show it.
std::string Longest(std::span<const char* const> entries) {
  // Starts empty, so a list without entries gives an empty string, which a CtlSpec takes as having
  // no sample.
  std::string best;
  for (const char* e : entries) {
    // Length is counted in bytes, not in drawn width, and the strict comparison keeps the first of
    // equals: of "Off", "Tone" and "DTMF" the result is "Tone".
    if (std::strlen(e) > best.size()) best = e;
  }
  return best;
}

// multiSelect is not among the parameters and keeps its default of false; a list that needs it is
// changed afterwards, as in DlgListMemory. Text and sample are taken by value and moved into the
// entry.
CtlSpec Ctl(int id, K kind, std::string text = {}, std::string sample = {}, bool tab = true) {
  return {id, kind, std::move(text), std::move(sample), tab};
}

TemplateSpec MainForm() {
  // The last value sets child; resizable is left at false.
  TemplateSpec t{"DlgMain", "", {}, true};
  // The lists and check boxes come from the form's own definition tables, so a control added there
  // is expected in the template without a change here.
  for (const MainListDef& def : kMainLists) t.controls.push_back(Ctl(def.id, K::DropList, {}, Longest(def.entries)));
  for (const MainCheckDef& def : kMainChecks) t.controls.push_back(Ctl(def.id, K::Check, MainFormText(def.id)));
  t.controls.push_back(Ctl(IDC_ARTSGROUP, K::Group, kGroupArts));
  t.controls.push_back(Ctl(IDC_COMMENT, K::Edit, {}, "Club repeaters and the local simplex channels, 2026"));
  return t;
}

// The ids and their order are fixed; a dialog whose IDOK button reads differently passes its own
// wording, as the import dialog does.
std::vector<CtlSpec> OkCancelHelp(const char* ok = "OK") {
  return {Ctl(IDOK, K::DefPush, ok), Ctl(IDCANCEL, K::Push, "Cancel"), Ctl(IDHELP, K::Push, "Help")};
}

// Works on its own copy of the spec, so a named spec passed in, such as codes or dial below, is
// left as it was and the returned one must be used.
TemplateSpec With(TemplateSpec t, const std::vector<CtlSpec>& more) {
  t.controls.insert(t.controls.end(), more.begin(), more.end());
  return t;
}

std::vector<TemplateSpec> Build() {
  std::vector<TemplateSpec> all;
  // Must stay the first entry, since the header promises callers the settings form at the front.
  all.push_back(MainForm());

  all.push_back({"DlgAbout", kAboutCaption,
                 {Ctl(IDC_ABOUT_NAME, K::Static, kAboutName), Ctl(IDC_ABOUT_VERSION, K::Static, kAboutVersion),
                  Ctl(IDC_ABOUT_LICENSE, K::Static, kAboutLicense),
                  Ctl(IDOK, K::DefPush, "OK")}});

  // The status sample has three lines, so it tries the height of that control as well as its
  // width.
  all.push_back({"DlgSetupPort", DlgSetupPort::kCaption,
                 {Ctl(DlgSetupPort::IDC_PORTLIST, K::DropList, {}, "COM9"),
                  Ctl(DlgSetupPort::IDC_FIND, K::Push, DlgSetupPort::kFindText),
                  Ctl(DlgSetupPort::IDC_FIND_STATUS, K::Static, {},
                      "Listening on COM1, COM2, COM3, COM4, COM5, COM6, COM7, COM8, COM9.\n"
                      "Start SEND on the FT-50.\nSkipped: COM3: Device in use."),
                  Ctl(IDOK, K::DefPush, "OK"), Ctl(IDCANCEL, K::Push, "Cancel")}});

  // The step text is picked by index counted from 0, so kSteps[3] is the fourth one; reordering
  // the form's steps changes what the template must show. The bar has neither text nor sample,
  // being drawn by its owner.
  all.push_back({"DlgReadFT50", DlgReadFT50::kCaption,
                 {Ctl(IDC_READ_HEADING, K::Static, DlgReadFT50::kHeading),
                  Ctl(IDC_LAST_STEP, K::Static, DlgReadFT50::kSteps[3]), Ctl(IDC_PCBAR, K::OwnerDraw),
                  Ctl(IDCANCEL, K::Push, "Cancel"), Ctl(IDHELP, K::Push, "Help")}});

  // The template name has both strings: the text is what the template itself must show, the sample
  // what the form may put there later.
  all.push_back(With({"DlgWriteFT50", DlgWriteFT50::kCaption,
                      {Ctl(IDC_LAST_STEP, K::Static, DlgWriteFT50::kSteps[5]),
                       Ctl(IDC_USE_TEMPLATE, K::Check, DlgWriteFT50::kUseTemplate),
                       Ctl(IDC_BROWSE_TEMPLATE, K::Push, DlgWriteFT50::kBrowseTemplate),
                       Ctl(IDC_TEMPLATE_NAME, K::Static, DlgWriteFT50::kTemplateNone, "Template.tpl"),
                       Ctl(IDC_PCBAR, K::OwnerDraw)}},
                     OkCancelHelp()));

  all.push_back({"DlgWriteFT50Done", DlgWriteFT50Done::kCaption,
                 {Ctl(IDOK, K::DefPush, "OK"), Ctl(IDHELP, K::Push, "Help")}});

  // The default button here is IDC_TPL_SAVE and there is no IDOK, which is why OkCancelHelp is not
  // used.
  all.push_back({"DlgCreateTemplate", DlgCreateTemplate::kCaption,
                 {Ctl(IDC_TPL_NAME, K::Edit, {}, DlgCreateTemplate::kDefaultName),
                  Ctl(IDC_TPL_SAVE, K::DefPush, "Save"), Ctl(IDCANCEL, K::Push, "Cancel"),
                  Ctl(IDHELP, K::Push, "Help")}});

  all.push_back(With({"DlgPageOptions", kPageOptionsCaption,
                      {Ctl(IDC_PAGE_SPEED, K::DropList, {}, "100 mSeconds"),
                       Ctl(IDC_PAGE_DELAY, K::DropList, {}, "1000 mSeconds"),
                       Ctl(IDC_PAGE_ANSWERBACK, K::DropList, {}, "Ans-Back"),
                       Ctl(IDC_PAGE_BEEP, K::DropList, {}, "5 Rings"), Ctl(IDC_PAGE_CWACTIVE, K::Check, kPageActiveText),
                       Ctl(IDC_PAGE_CALLSIGN, K::Edit, {}, "DE WB2XYZ/QRP 73"),
                       Ctl(IDC_PAGE_RINGER, K::Check, kPageRingerText)}},
                     OkCancelHelp()));

  TemplateSpec codes{"DlgPageCodes", kPageCodesCaption, {Ctl(IDC_CODE_PERSONAL, K::Edit, {}, "888")}};
  // Each row is an edit box and a check box, addressed by adding the row to the first id: row 2
  // uses IDC_CODE_ROW1 + 2 and IDC_DECODE_ROW1 + 2. Both id ranges must therefore stay consecutive
  // over CODE_ROWS. The check boxes carry no text, so none is compared.
  for (int r = 0; r < CODE_ROWS; ++r) {
    codes.controls.push_back(Ctl(IDC_CODE_ROW1 + r, K::Edit, {}, "888"));
    codes.controls.push_back(Ctl(IDC_DECODE_ROW1 + r, K::Check));
  }
  all.push_back(With(codes, OkCancelHelp()));

  TemplateSpec dial{"DlgAutoDial", kAutoDialCaption, {}};
  // The number boxes also need consecutive ids, counted up from IDC_DIAL_NUMBER1.
  for (int k = 0; k < FT50_AUTODIAL_COUNT; ++k) {
    dial.controls.push_back(Ctl(IDC_DIAL_NUMBER1 + k, K::Edit, {}, "0-888-888-8888888"));
  }
  // The one control in the table marked as not reached by Tab. Its sample is longer than that of
  // the boxes above.
  dial.controls.push_back(Ctl(IDC_DIAL_NUMBER9, K::Edit, {}, "88888888888888888888888888888888", false));
  dial.controls.push_back(Ctl(IDC_DIAL_STARPOUND, K::Check, "&Use * for E and # for F"));
  all.push_back(With(dial, OkCancelHelp()));

  using R = DlgReviewWrite;
  // The first part is made a std::string so that + can join the pieces; the sample is both
  // notices, one below the other.
  all.push_back({"DlgReviewWrite", R::kCaption,
                 {Ctl(R::IDC_SUMMARY, K::Static, {}, std::string(R::kNoBackup) + "\n" + R::kNoTemplate), Ctl(R::IDC_CHANGES, K::ChannelList),
                  Ctl(R::IDC_DONT_SHOW, K::Check, R::kDontShow), Ctl(IDOK, K::DefPush, R::kContinue),
                  Ctl(IDCANCEL, K::Push, R::kCancel), Ctl(IDHELP, K::Push, R::kHelp)}});

  {
    // Edit is the default button here, not O&K, and O&K has an id of its own instead of IDOK. The
    // list must stay the first control, because it is reached through front() below.
    TemplateSpec list{"DlgListMemory", kMemListCaption,
                      {Ctl(IDC_ML_LIST, K::ChannelList), Ctl(IDC_ML_OK, K::Push, "O&K"), Ctl(IDCANCEL, K::Push, "Cancel"),
                       Ctl(IDC_ML_EDIT, K::DefPush, "&Edit"), Ctl(IDC_ML_UP, K::Push, "Move &Up"),
                       Ctl(IDC_ML_DOWN, K::Push, "Move &Down"), Ctl(IDC_ML_CLEAR, K::Push, "Cle&ar"),
                       Ctl(IDC_ML_INSERT, K::Push, "&Insert Blank"), Ctl(IDC_ML_DELETE, K::Push, "De&lete"),
                       Ctl(IDC_ML_UNDO, K::Push, "Und&o"), Ctl(IDC_ML_REDO, K::Push, "&Redo"),
                       Ctl(IDC_ML_CUT, K::Push, "Cu&t"),
                       Ctl(IDC_ML_COPY, K::Push, "&Copy"), Ctl(IDC_ML_PASTE, K::Push, "&Paste"),
                       Ctl(IDC_ML_SORT, K::Push, "&Sort..."), Ctl(IDC_ML_FIND, K::Push, "&Find..."),
                       Ctl(IDC_ML_FINDNEXT, K::Push, "Find &next"), Ctl(IDHELP, K::Push, "&Help")}};
    list.controls.front().multiSelect = true;
    list.resizable = true;
    all.push_back(list);
  }

  // Lists with a table of entries in the forms get their sample from Longest; the others get a
  // typed value. The group boxes are given without text, so their titles are not compared.
  all.push_back(With({"DlgEditMemory", kEditMemoryCaption,
                      {Ctl(IDC_EM_RECEIVE, K::Edit, {}, "146.520"), Ctl(IDC_EM_TRANSMIT, K::Edit, {}, "999.990"),
                       Ctl(IDC_EM_MINUS, K::Check, kEmMinusText), Ctl(IDC_EM_PLUS, K::Check, kEmPlusText),
                       Ctl(IDC_EM_SPLIT, K::Check, kEmSplitText), Ctl(IDC_EM_RXMODEGROUP, K::Group),
                       Ctl(IDC_EM_RXMODE, K::DropList, {}, Longest(kRxModeEntries)),
                       Ctl(IDC_EM_TONEMODE, K::DropList, {}, Longest(kToneModeEntries)),
                       Ctl(IDC_EM_CTCSS, K::DropList, {}, "254.1"), Ctl(IDC_EM_DCS, K::DropList, {}, "754"),
                       Ctl(IDC_EM_COMMENTGROUP, K::Group),
                       Ctl(IDC_EM_COMMENT, K::Edit, {}, "Repeater on the hill, 88.5"),
                       Ctl(IDC_EM_HIGH, K::Check, kEmHighText),
                       Ctl(IDC_EM_LOWPOWER, K::DropList, {}, Longest(kLowPowerEntries)),
                       Ctl(IDC_EM_SHIFTGROUP, K::Group),
                       Ctl(IDC_EM_SHIFT, K::DropDown, {}, "1.600 MHz"),
                       Ctl(IDC_EM_STEP, K::DropList, {}, "12.5 kHz"), Ctl(IDC_EM_ALPHAGROUP, K::Group),
                       Ctl(IDC_EM_ALPHA, K::Edit, {}, "WWWW"), Ctl(IDC_EM_SHOW, K::Check, kEmShowText),
                       Ctl(IDC_EM_PAGING, K::DropList, {}, Longest(kPagingModeEntries)),
                       Ctl(IDC_EM_CODEMEM, K::DropList, {}, "P - 888 *"),
                       Ctl(IDC_EM_SKIP, K::Check, kEmSkipText), Ctl(IDC_EM_MASK, K::Check, kEmMaskText)}},
                     OkCancelHelp()));

  using I = DlgImportChannels;
  // The import button keeps the id IDOK and differs from the usual one in its wording alone.
  all.push_back(With({"DlgImportChannels", I::kCaption,
                      {Ctl(I::IDC_SUMMARY, K::Static, {}, "Channels to import: 110. Rows left out: 110."),
                       Ctl(I::IDC_ROWS_LABEL, K::Label, I::kListLabel), Ctl(I::IDC_ROWS, K::ChannelList),
                       Ctl(I::IDC_REPLACE, K::Check, I::kReplaceText),
                       Ctl(I::IDC_PLACE_LABEL, K::Label, I::kPlaceLabel),
                       Ctl(I::IDC_PLACE, K::DropList, {}, "From channel 110")}},
                     OkCancelHelp(I::kImportButton)));

  using S = DlgSortMemory;
  // There is no Help button in this dialog or in the find dialog after it, so both spell out their
  // two buttons.
  all.push_back({"DlgSortMemory", S::kCaption,
                 {Ctl(S::IDC_WHAT, K::Static, {},
                      "The 100 selected channels are put in order; L1 to U5 stay where they are, and channels not in "
                      "use go to the end."),
                  Ctl(S::IDC_KEY_LABEL, K::Label, S::kKeyLabel), Ctl(S::IDC_KEY, K::DropList, {}, Longest(S::kKeys)),
                  Ctl(IDOK, K::DefPush, S::kSortButton), Ctl(IDCANCEL, K::Push, "Cancel")}});

  using F = DlgFindMemory;
  all.push_back({"DlgFindMemory", F::kCaption,
                 {Ctl(F::IDC_TEXT_LABEL, K::Label, F::kTextLabel), Ctl(F::IDC_TEXT, K::Edit, {}, "146.520"),
                  Ctl(IDOK, K::DefPush, F::kFindButton), Ctl(IDCANCEL, K::Push, "Cancel")}});

  using M = DlgMergeMem;
  // The radio type has a sample of wide letters beside its normal text, so that a long name is
  // tried for room too.
  all.push_back(With({"DlgMergeMem", M::kCaption,
                      {Ctl(M::IDC_MERGE_RADIOTYPE, K::Static, "Radio Type: Yaesu FT-50",
                           "Radio Type: WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"),
                       Ctl(M::IDC_MERGE_AVAILABLE, K::Static, {}, "65535"),
                       Ctl(M::IDC_MERGE_SELECTED, K::Static, {}, "65535"),
                       Ctl(M::IDC_MERGE_KEY, K::Edit, {}, "repeater"),
                       Ctl(M::IDC_MERGE_USEKEY, K::Check, "&Use Key"),
                       Ctl(M::IDC_MERGE_HAMONLY, K::Check, "Only &ham frequencies"),
                       Ctl(M::IDC_MERGE_START, K::Edit, {}, "110"),
                       Ctl(M::IDC_MERGE_OVERWRITE, K::Check, "&Overwrite existing memories")}},
                     OkCancelHelp()));

  // Cancel is the default button, as it is the dialog's one button.
  all.push_back({"DlgPrinting", "Printing",
                 {Ctl(IDC_PRINT_NAME, K::Static, "Printing", "Printing NONAME.RDF"),
                  Ctl(IDC_PRINT_PAGE, K::Static, "Page 1", "Page 99"),
                  Ctl(IDC_PRINT_COPY, K::Static, "", "Copy 10 of 10"), Ctl(IDCANCEL, K::DefPush, "Cancel")}});
  return all;
}

}  // namespace

const std::vector<TemplateSpec>& Templates() {
  // Built at the first call and kept until the program ends, so the reference stays valid; the
  // language lets one thread build it while others wait.
  static const std::vector<TemplateSpec> all = Build();
  return all;
}

std::vector<std::string> SampleChannelLines() {
  // Tabs part the columns, and two in a row leave one empty: "1" and "146.520" are followed by
  // four empty columns, and HOME stands in the seventh. Lines such as "15" have a number and
  // nothing else.
  return {"1\t146.520\t\t\t\t\tHOME", "2\t146.940-\tP\tE", "12\t146.520+\t\tE\tS\t\tHOME",
          "13\t445.500\xB1\tTP\tED\tS\tM\tWWWW", "14\t999.990+\tC\tDCS\tS\tM\tWWWW", "15", "99", "100", "L1", "U5"};
}

// Copies the form's constants, so the caller may change the result freely.
std::vector<int> ChannelListTabStops() { return {kMemListTabStops.begin(), kMemListTabStops.end()}; }
