// The channel list: every memory channel of the working copy EdDoc on one
// line, and the commands that edit, move, clear, insert and delete them.
// OK hands EdDoc back to Doc; Cancel drops it.
#pragma once

#include "radio/catalog.h"

#include <array>
#include <string>
#include <vector>

#include "radio/chanedit.h"
#include "radio/document.h"
#include "radio/memsort.h"
#include "radio/undo.h"
#include "ui/clipboard.h"
#include "ui/form_view.h"

// Control ids of the list.
constexpr int IDC_ML_LIST = 101;
constexpr int IDC_ML_DELETE = 102;
constexpr int IDC_ML_UP = 103;
constexpr int IDC_ML_DOWN = 104;
constexpr int IDC_ML_INSERT = 105;
constexpr int IDC_ML_OK = 106;
constexpr int IDC_ML_CLEAR = 107;
// Undo and redo of the list's own changes since it opened.
constexpr int IDC_ML_UNDO = 108;
constexpr int IDC_ML_REDO = 115;
// The clipboard: the selected channels as CSV text with its header.
constexpr int IDC_ML_COPY = 109;
constexpr int IDC_ML_CUT = 110;
constexpr int IDC_ML_PASTE = 111;
// Sort... and Find... open their dialogs; Find next looks again.
constexpr int IDC_ML_SORT = 112;
constexpr int IDC_ML_FIND = 113;
constexpr int IDC_ML_FINDNEXT = 114;
// Edit is the dialog's default button, so Enter edits the selected line.
constexpr int IDC_ML_EDIT = IDOK;

constexpr int HELP_CHANNEL_LIST = 106;

inline constexpr const char* kMemListCaption = N_("Memory Channels");
inline constexpr const char* kMemListHeading = "#     Frequency   Pg  PL    Sk  M  Alpha";
// The heading's words stand over the fields of a line, which start at the
// list's tab stops (dialog units).
inline constexpr std::array<const char*, 7> kMemListHeadingFields = {"#",  N_("Frequency"), N_("Pg"),   N_("PL"),
                                                                    N_("Sk"), "M",         N_("Alpha")};
inline constexpr std::array<int, 6> kMemListTabStops = {18, 58, 72, 90, 102, 112};
inline constexpr const char* kMsgChannel1Required = N_("Memory channel 1 must always be programmed");
inline constexpr const char* kMsgLastChannelActive = N_("Memory channel %s is active and will be deleted\nProceed?");
// The name of one step of the list's own undo, and of the whole list's
// change in the document's history.
inline constexpr const char* kUndoListChanges = N_("Channel list changes");
// Clipboard text the import refuses as a whole: this and the reason.
inline constexpr const char* kMsgCannotPaste = N_("Cannot paste channels:\n");
inline constexpr const char* kMsgNotFound = N_("Cannot find \"%s\"");
inline constexpr const char* kMsgCancelChannelChanges = N_("Cancel all changes to memory channels?");

class DlgListMemory : public Form {
 public:
  // Without a clipboard, Copy, Cut and Paste beep.
  DlgListMemory(DocState& ds, ChannelDefaults& defaults, Clipboard* clipboard = nullptr)
      : ds_(ds), defaults_(defaults), clipboard_(clipboard) {}

  bool OnInit(FormView& view) override;
  void OnNotify(int id, Notice notice) override;
  void OnCommand(int id) override;
  void OnClose() override;

  // Rebuilds every line from EdDoc and selects position (-1: none).
  void LoadMemList(int position);
  // The same, selecting the lines given.
  void LoadMemList(const std::vector<int>& lines);
  // Rebuilds the one line at position from doc.
  void PutMemListItem(int id, const FT50DATAFILE* doc, int position);
  void SetMemListDraw(bool on);

 private:
  void Edit();
  // The editor on all the selected lines' channels in use.
  void EditSeveral(const std::vector<int>& lines);
  void Move(const std::vector<int>& lines, int delta);
  void Clear(const std::vector<int>& lines);
  void InsertBlank(const std::vector<int>& lines);
  void Delete(const std::vector<int>& lines);
  // Undo, or with redo Redo, one step of the list's own changes.
  void Undo(bool redo);
  // Copy (and for Cut, clear) the selected channels; Paste from the first
  // selected line on.
  void Copy(const std::vector<int>& lines, bool cut);
  void Paste(int first);
  void Sort(const std::vector<int>& lines);
  // Find... asks for the text first; Find next asks only when there is none.
  void Find(bool ask);
  // Runs change on EdDoc as one step of the list's undo.
  template <typename Change>
  void Step(Change change);
  void Ok();
  void Cancel();
  int Count() const;

  DocState& ds_;
  ChannelDefaults& defaults_;
  Clipboard* clipboard_;
  FormView* view_ = nullptr;
  UndoHistory undo_;
  MemSortKey sortKey_ = MemSortKey::RxFreq;
  std::string findText_;
};
