// The channel editor: one memory channel, VFO or home record, field by
// field, on the working copy EdDoc.  The radio's rules and the record
// building live in radio/chanrules and radio/chanedit; this form maps them
// to the dialog's controls and events.
#pragma once

#include "radio/catalog.h"

#include <array>
#include <string>

#include "radio/chanedit.h"
#include "radio/document.h"
#include "radio/editrecs.h"
#include "ui/form_view.h"

// Control ids of the editor.
constexpr int IDC_EM_RECEIVE = 101;
constexpr int IDC_EM_TRANSMIT = 102;
constexpr int IDC_EM_MINUS = 103;
constexpr int IDC_EM_PLUS = 104;
constexpr int IDC_EM_SPLIT = 105;
constexpr int IDC_EM_TONEMODE = 106;
constexpr int IDC_EM_RXMODEGROUP = 107;
constexpr int IDC_EM_CTCSS = 108;
constexpr int IDC_EM_DCS = 109;
constexpr int IDC_EM_COMMENT = 110;
constexpr int IDC_EM_HIGH = 111;
constexpr int IDC_EM_LOWPOWER = 112;
constexpr int IDC_EM_STEP = 113;
constexpr int IDC_EM_ALPHA = 114;
constexpr int IDC_EM_SHOW = 115;
constexpr int IDC_EM_PAGING = 116;
constexpr int IDC_EM_CODEMEM = 117;
constexpr int IDC_EM_RXMODE = 118;
constexpr int IDC_EM_SKIP = 119;
constexpr int IDC_EM_MASK = 120;
constexpr int IDC_EM_SHIFTGROUP = 123;
constexpr int IDC_EM_SHIFT = 124;
constexpr int IDC_EM_COMMENTGROUP = 200;
constexpr int IDC_EM_ALPHAGROUP = 201;

constexpr int HELP_CHANNEL_EDITOR = 107;
constexpr int HELP_VFO_EDITOR = 111;

// The fixed entries of the editor's lists (position = stored code).
inline constexpr std::array<const char*, 4> kToneModeEntries = {N_("None"), N_("CTCSS Tone"), N_("CTCSS Tone Squelch"),
                                                               N_("Digital Code Squelch")};
inline constexpr std::array<const char*, 3> kRxModeEntries = {N_("Narrow FM"), N_("AM"), N_("Wide FM")};
inline constexpr std::array<const char*, 3> kLowPowerEntries = {N_("L1 (0.1 W)"), N_("L2 (1.0 W)"), N_("L3 (2.5 W)")};
inline constexpr std::array<const char*, 4> kPagingModeEntries = {N_("None"), N_("Page"), N_("Trigger Page"),
                                                                 N_("Code Squelch")};

// The dialog's caption before the form replaces it.
inline constexpr const char* kEditMemoryCaption = N_("Edit Memory");
// The check boxes' texts, each with its mnemonic ("&"), as both desktop
// programs show them.
inline constexpr const char* kEmMinusText = N_("Min&us");
inline constexpr const char* kEmPlusText = N_("Plu&s");
inline constexpr const char* kEmSplitText = N_("Spl&it");
inline constexpr const char* kEmHighText = N_("Hi&gh");
inline constexpr const char* kEmShowText = N_("Sho&w");
inline constexpr const char* kEmSkipText = N_("S&kip on scan");
inline constexpr const char* kEmMaskText = N_("Mask memor&y");

class DlgEditMemory : public Form {
 public:
  // Edits the record `selector` names in ds.EdDoc: a channel position (from
  // the channel list) or the negative selector of a VFO or home record.
  // defaults is the application's, shared by every editor run.
  DlgEditMemory(DocState& ds, ChannelDefaults& defaults, int selector)
      : ds_(ds), defaults_(defaults), EditMemSel(selector) {}

  // The window title: "Edit Memory Channel %s" with the channel's name, or
  // the VFO or home record's own.  Known before the dialog opens, so the
  // dialog is built with it.
  virtual std::string Title() const;

  bool OnInit(FormView& view) override;
  void OnNotify(int id, Notice notice) override;
  void OnCommand(int id) override;
  void OnClose() override;

  // 1 when Minus is checked, else 2 for Plus, else 3 for Split, else 0.
  int GetDlgShiftDir();
  long GetDlgShiftFreq();
  void UpdateTxFreq();
  // The editor's fields as the user set them; lists without a selection
  // give the code the record was shown with.
  ChannelFields ReadFields();

  int SixMHzPlus() const { return SixMHzPlus_; }

 protected:
  void FillLists();
  // The longest texts the boxes take.
  void LimitTexts();
  void FillFromRecord(const FT50MCHN& rec, unsigned char info);
  // The receive checks while editing, then the transmit update.
  void CheckOnLeave();
  // A frequency or shift box's text with a decimal comma read as the point.
  std::string FreqText(int id);
  void FilterAlpha();
  void EnableTransmit(bool on);
  void StepCorrection();
  void StepCheck();
  void OnOk();
  void ShowRefusal(const RuleVerdict& v);
  int Sel(int id, int storedCode);

  DocState& ds_;
  ChannelDefaults& defaults_;
  FormView* view_ = nullptr;
  int EditMemSel;
  int SixMHzPlus_ = 0;
  bool txEnabled_ = true;
  EditTarget target_;
  FT50MCHN shown_{};  // the record the form was filled from
};
