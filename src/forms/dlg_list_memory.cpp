/*
 * Runs the channel list as an editor on EdDoc, a working copy that OnInit takes from Doc and that
 * only Ok writes back. OnCommand reads the selection once, beeps if a command cannot work on it,
 * and otherwise passes the selected lines on. The commands that change channels go through Step,
 * which records the document before and after for the list's own undo. The document changes first
 * and the lines are then rebuilt from it, one by one where channels keep their places and all
 * together where they shift. Lines and positions count from 0, while channel names and CSV
 * placements count from 1.
 */
#include "forms/dlg_list_memory.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <sstream>

#include "forms/dlg_edit_memories.h"
#include "forms/dlg_edit_memory.h"
#include "forms/dlg_find_memory.h"
#include "forms/dlg_sort_memory.h"
#include "forms/dlg_import_channels.h"
#include "forms/dlg_paste_channels.h"
#include "radio/chanclip.h"
#include "radio/chancsv.h"
#include "radio/chanpaste.h"
#include "radio/chantext.h"
#include "radio/memchan.h"
#include "radio/memlist.h"
#include "radio/utf8text.h"
#include "radio/catalog.h"

int DlgListMemory::Count() const { return GetNumMemChans(&ds_.EdDoc); }

bool DlgListMemory::OnInit(FormView& view) {
  view_ = &view;
  // Starting from a fresh copy drops whatever an earlier dialog left in EdDoc, such as changes
  // that were cancelled.
  ds_.EdDoc = ds_.Doc;
  undo_.Reset(0);
  view.SetTabStops(IDC_ML_LIST, {kMemListTabStops.begin(), kMemListTabStops.end()});
  LoadMemList(-1);
  return false;
}

void DlgListMemory::SetMemListDraw(bool on) { view_->SetRedraw(IDC_ML_LIST, on); }

// A line is replaced by deleting it and inserting a new one, so its description has to be set
// again as well. The callers set the selection afterwards, once their last line has been replaced.
void DlgListMemory::PutMemListItem(int id, const FT50DATAFILE* doc, int position) {
  view_->DeleteListItem(id, position);
  view_->InsertListItem(id, position, Latin1ToUtf8(GetMemListLine(doc, position)));
  view_->SetListItemDescription(id, position, Latin1ToUtf8(GetMemListDescription(doc, position)));
}

void DlgListMemory::LoadMemList(int position) {
  LoadMemList(position >= 0 ? std::vector<int>{position} : std::vector<int>());
}

// Clearing the list also loses its selection and scroll position. Callers that want to keep the
// view read GetListTop before this call and set it again after it.
void DlgListMemory::LoadMemList(const std::vector<int>& lines) {
  SetMemListDraw(false);
  view_->ClearList(IDC_ML_LIST);
  for (int i = 0; i < Count(); ++i) {
    view_->AddListItem(IDC_ML_LIST, Latin1ToUtf8(GetMemListLine(&ds_.EdDoc, i)));
    view_->SetListItemDescription(IDC_ML_LIST, i, Latin1ToUtf8(GetMemListDescription(&ds_.EdDoc, i)));
  }
  if (!lines.empty()) view_->SetListSelection(IDC_ML_LIST, lines);
  SetMemListDraw(true);
}

// The whole document is copied before change runs, so change may touch any number of channels and
// still be one undo step. Record is reached even when change returns early, as it does in
// EditSeveral after a cancelled dialog, so before and after can be equal.
template <typename Change>
void DlgListMemory::Step(Change change) {
  const FT50DATAFILE before = ds_.EdDoc;
  change();
  undo_.Record(kUndoListChanges, before, ds_.EdDoc);
}

void DlgListMemory::OnNotify(int id, Notice notice) {
  if (id == IDC_ML_LIST && notice == Notice::DoubleClicked) Edit();
}

void DlgListMemory::Edit() {
  const std::vector<int> lines = view_->GetListSelection(IDC_ML_LIST);
  if (lines.size() > 1) {
    EditSeveral(lines);
    return;
  }
  if (lines.empty()) {
    view_->Beep();
    return;
  }
  const int sel = lines.front();
  Step([&] {
    DlgEditMemory editor(ds_, defaults_, sel);
    // A negative result is a cancelled editor: the line and the selection then stay as they are.
    if (view_->RunDialog(editor, DialogKind::EditMemory) >= 0) {
      PutMemListItem(IDC_ML_LIST, &ds_.EdDoc, sel);
      view_->SetListSel(IDC_ML_LIST, sel);
    }
  });
}

void DlgListMemory::EditSeveral(const std::vector<int>& lines) {
  DlgEditMemories editor(ds_, defaults_, lines);
  // Only channels in use are edited: with none, there is nothing to do.
  if (editor.Channels().empty()) {
    view_->Beep();
    return;
  }
  Step([&] {
    if (view_->RunDialog(editor, DialogKind::EditMemory) < 0) return;
    SetMemListDraw(false);
    // Only the lines of edited channels are rebuilt, but the selection set afterwards is the full
    // one, unused channels included.
    for (int i : editor.Channels()) PutMemListItem(IDC_ML_LIST, &ds_.EdDoc, i);
    view_->SetListSelection(IDC_ML_LIST, lines);
    SetMemListDraw(true);
  });
}

void DlgListMemory::Move(const std::vector<int>& lines, int delta) {
  std::vector<int> moved;
  for (int line : lines) moved.push_back(line + delta);
  Step([&] {
    SetMemListDraw(false);
    MoveMemChanBlock(&ds_.EdDoc, lines.front(), lines.back(), delta);
    // The run and the channel that changed places with it.
    const int from = std::min(lines.front(), moved.front());
    const int to = std::max(lines.back(), moved.back());
    for (int i = from; i <= to; ++i) PutMemListItem(IDC_ML_LIST, &ds_.EdDoc, i);
    view_->SetListSelection(IDC_ML_LIST, moved);
    SetMemListDraw(true);
  });
}

// Cleared channels keep their places, so no other line has to be rebuilt. Cut ends here too, which
// makes its clearing one undo step.
void DlgListMemory::Clear(const std::vector<int>& lines) {
  Step([&] {
    for (int line : lines) {
      ClearMemChan(&ds_.EdDoc, line);
      PutMemListItem(IDC_ML_LIST, &ds_.EdDoc, line);
    }
    view_->SetListSelection(IDC_ML_LIST, lines);
  });
}

void DlgListMemory::InsertBlank(const std::vector<int>& lines) {
  const int sel = lines.front();
  const int count = static_cast<int>(lines.size());
  const int top = view_->GetListTop(IDC_ML_LIST);
  // The question comes before Step, so answering No leaves both EdDoc and the undo history
  // untouched.
  const std::vector<int> lost = MemChansPushedOut(&ds_.EdDoc, sel, count);
  if (!lost.empty()) {
    std::string names;
    for (int i : lost) names += (names.empty() ? "" : ", ") + GetMemChanName(&ds_.EdDoc, i + 1);
    char text[512];
    std::snprintf(text, sizeof text, kMsgLastChannelActive, names.c_str());
    if (view_->ShowMessage(text, MsgBoxCaption, MsgIcon::Question, MsgButtons::YesNo) != MsgAnswer::Yes) return;
  }
  Step([&] { InsertBlankMemChans(&ds_.EdDoc, sel, count); });
  // The blanks are selected.
  std::vector<int> blanks;
  for (int i = sel; i < std::min(sel + count, Count()); ++i) blanks.push_back(i);
  LoadMemList(blanks);
  view_->SetListTop(IDC_ML_LIST, top);
}

void DlgListMemory::Delete(const std::vector<int>& lines) {
  const int top = view_->GetListTop(IDC_ML_LIST);
  Step([&] { DeleteMemChans(&ds_.EdDoc, lines); });
  // The lines below have moved up, so the selection goes to the place where the first removed
  // channel stood.
  LoadMemList(lines.front());
  view_->SetListTop(IDC_ML_LIST, top);
}

void DlgListMemory::Copy(const std::vector<int>& lines, bool cut) {
  // The text for other programs, and beside it the whole channels for a
  // paste in this program or another copy of it.
  clipboard_->SetClipboardChannels(CopyChannelsCsv(ds_.EdDoc, lines), CopyChannelsExact(ds_.EdDoc, lines));
  // The clipboard must be filled first, since Clear wipes these channels from EdDoc.
  if (cut) Clear(lines);
}

void DlgListMemory::Paste(int first) {
  DlgPasteChannels::Planner planner;
  // Whole channels are preferred; the clipboard's text is read only when this gives no value.
  const std::optional<std::vector<ClipChannel>> exact = ReadChannelsExact(clipboard_->GetClipboardChannels());
  if (exact) {
    planner = [this, channels = *exact](int from) { return PlanExactPaste(ds_.EdDoc, channels, from); };
  } else {
    const std::string text = clipboard_->GetClipboardText();
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
      view_->Beep();
      return;
    }
    // The rows go to the channels from the first selected line on, in
    // order, whatever they hold and whatever the text's Location column
    // says; text from a spreadsheet comes separated by tabs, which the
    // reader takes.
    auto read = [this, text](int from) {
      // With from at 4, first becomes 5, the channel's number. Marking every channel as not in use
      // keeps the reader from passing over occupied ones.
      CsvPlacement placement;
      placement.first = from + 1;
      placement.inUse.assign(static_cast<std::size_t>(Count()), false);
      // Reading uses up the stream, so each call opens a new one on the captured text and starts
      // at its first line again.
      std::istringstream in(text);
      return ReadChannelsCsv(in, Count(), placement, {}, CsvSource::Clipboard);
    };
    // This first read finds a refusal before the review opens; the planner reads the text again
    // for each plan.
    const CsvImport import = read(first);
    if (!import.refusal.empty()) {
      view_->ShowMessage(Tr(kMsgCannotPaste) + import.refusal, MsgBoxErrCaption, MsgIcon::Error,
                         MsgButtons::Ok);
      return;
    }
    planner = [this, read](int from) {
      const CsvImport again = read(from);
      return PlanCsvPaste(ds_.EdDoc, again, DlgImportChannels::ReviewLines(again, ds_.EdDoc));
    };
  }
  // Every row or channel with the channel it goes to, and every channel in
  // use it replaces; nothing changes before Paste.
  const int top = view_->GetListTop(IDC_ML_LIST);
  // The review gets this copy, while the planner keeps reading EdDoc. Each plan therefore starts
  // from the channels as they were before the paste, and leaving the review without a paste needs
  // no clean-up.
  FT50DATAFILE work = ds_.EdDoc;
  DlgPasteChannels review(work, first, exact.has_value(), planner);
  if (view_->RunDialog(review, DialogKind::ImportChannels) != 0) return;
  Step([&] { ds_.EdDoc = work; });
  LoadMemList(review.Written());
  view_->SetListTop(IDC_ML_LIST, top);
}

void DlgListMemory::Sort(const std::vector<int>& lines) {
  // Several selected lines are sorted among themselves; otherwise the
  // numbered channels.
  const bool selected = lines.size() > 1;
  const std::vector<int> which = selected ? SortableMemChans(&ds_.EdDoc, lines) : NumberedMemChans(&ds_.EdDoc);
  // Fewer than two channels have no order to change, so no dialog opens.
  if (which.size() < 2) {
    view_->Beep();
    return;
  }
  // TRANSLATORS: the subject of "%s are put in order; ...": how many
  // channels are selected, or the last channel of the list.
  const std::string what = selected ? Fill(Tr("The %s selected channels"), {std::to_string(which.size())})
                                    // TRANSLATORS: the subject of "%s are put in order; ...".
                                    : Fill(Tr("Channels 1 to %s"), {GetMemChanName(&ds_.EdDoc, which.back() + 1)});
  DlgSortMemory dialog(what, sortKey_);
  if (view_->RunDialog(dialog, DialogKind::SortMemory) != 0) return;
  const int top = view_->GetListTop(IDC_ML_LIST);
  std::vector<int> to;
  Step([&] { to = SortMemChans(&ds_.EdDoc, which, sortKey_); });
  // The selection follows the channels it held to their new places.
  std::vector<int> held;
  for (int line : lines) held.push_back(to[static_cast<std::size_t>(line)]);
  std::sort(held.begin(), held.end());
  LoadMemList(held);
  view_->SetListTop(IDC_ML_LIST, top);
}

void DlgListMemory::Find(bool ask) {
  if (ask || findText_.empty()) {
    // The dialog writes to findText_ only on OK, so Cancel keeps the last text for Find next. The
    // text is stored in the radio's 8-bit form and turned into UTF-8 only for the message below.
    DlgFindMemory dialog(findText_);
    if (view_->RunDialog(dialog, DialogKind::FindMemory) != 0) return;
  }
  // The selected line goes into the search, and a hit becomes the selected line, so the following
  // Find next passes that one on.
  const int found = FindMemChan(&ds_.EdDoc, findText_, view_->GetListSel(IDC_ML_LIST));
  if (found < 0) {
    char text[512];
    std::snprintf(text, sizeof text, Tr(kMsgNotFound), Latin1ToUtf8(findText_).c_str());
    view_->ShowMessage(text, MsgBoxCaption, MsgIcon::Information, MsgButtons::Ok);
    return;
  }
  view_->SetListSel(IDC_ML_LIST, found);
  view_->SetFocus(IDC_ML_LIST);
}

// The selection is restored by line, not by channel: after a move is undone, the same line numbers
// are selected though other channels may stand there.
void DlgListMemory::Undo(bool redo) {
  int unused = 0;
  const std::vector<int> lines = view_->GetListSelection(IDC_ML_LIST);
  const int top = view_->GetListTop(IDC_ML_LIST);
  if (!(redo ? undo_.Redo(ds_.EdDoc, unused) : undo_.Undo(ds_.EdDoc, unused))) {
    view_->Beep();
    return;
  }
  LoadMemList(lines);
  view_->SetListTop(IDC_ML_LIST, top);
}

void DlgListMemory::Ok() {
  if (!GetMemChanUsedBit(&ds_.EdDoc, 0)) {
    view_->ShowMessage(kMsgChannel1Required, MsgBoxErrCaption, MsgIcon::Error, MsgButtons::Ok);
    view_->SetListSel(IDC_ML_LIST, 0);
    view_->SetFocus(IDC_ML_LIST);
    return;
  }
  // Without a difference Doc is not marked dirty, though the dialog still ends with 0. The sync
  // runs before the copy so that Doc receives its result too.
  if (!(ds_.EdDoc == ds_.Doc)) {
    SyncChangesToMemory(&ds_.EdDoc);
    ds_.Doc = ds_.EdDoc;
    ds_.bDocDirty = 1;
  }
  view_->EndDialog(0);
}

// Asks only if EdDoc differs from Doc at this moment, so changes that were all undone again close
// without a question.
void DlgListMemory::Cancel() {
  if (!(ds_.EdDoc == ds_.Doc) &&
      view_->ShowMessage(kMsgCancelChannelChanges, MsgBoxCaption, MsgIcon::Question, MsgButtons::YesNo) !=
          MsgAnswer::Yes) {
    return;
  }
  view_->EndDialog(-1);
}

void DlgListMemory::OnCommand(int id) {
  const std::vector<int> lines = view_->GetListSelection(IDC_ML_LIST);
  const bool any = !lines.empty();
  const int last = Count() - 1;
  // Several lines move as one run: a scattered selection cannot.
  const bool run = any && IsContiguous(lines);
  // Each command and the selection it needs; without it the command beeps.
  // Delete of one line needs one after it; several are removed whatever
  // their place, the freed places at the end left clear.
  struct Command {
    int id;
    bool valid;
  };
  // The tests of any and run come first because front() and back() must not be called on an empty
  // selection. The calls below rely on this, as with lines.front() for Paste. Commands without an
  // entry, such as Edit, Sort and Undo, do their own checks.
  const Command commands[] = {
      {IDC_ML_UP, run && lines.front() > 0},
      {IDC_ML_DOWN, run && lines.back() < last},
      {IDC_ML_CLEAR, any},
      {IDC_ML_INSERT, any},
      {IDC_ML_DELETE, lines.size() > 1 || (any && lines.front() < last)},
      {IDC_ML_COPY, any && clipboard_ != nullptr},
      {IDC_ML_CUT, any && clipboard_ != nullptr},
      {IDC_ML_PASTE, any && clipboard_ != nullptr},
  };
  for (const Command& c : commands) {
    if (c.id == id && !c.valid) {
      view_->Beep();
      return;
    }
  }
  switch (id) {
    case IDC_ML_EDIT: Edit(); break;
    case IDC_ML_UP: Move(lines, -1); break;
    case IDC_ML_DOWN: Move(lines, 1); break;
    case IDC_ML_CLEAR: Clear(lines); break;
    case IDC_ML_INSERT: InsertBlank(lines); break;
    case IDC_ML_DELETE: Delete(lines); break;
    case IDC_ML_UNDO: Undo(false); break;
    case IDC_ML_REDO: Undo(true); break;
    case IDC_ML_COPY: Copy(lines, false); break;
    case IDC_ML_CUT: Copy(lines, true); break;
    case IDC_ML_PASTE: Paste(lines.front()); break;
    case IDC_ML_SORT: Sort(lines); break;
    case IDC_ML_FIND: Find(true); break;
    case IDC_ML_FINDNEXT: Find(false); break;
    case IDC_ML_OK: Ok(); break;
    case IDCANCEL: Cancel(); break;
    case IDHELP: view_->OpenHelp(HELP_CHANNEL_LIST); break;
    default: break;
  }
}

// Ends with the same result as Cancel but without its question; Doc stays as it was.
void DlgListMemory::OnClose() { view_->EndDialog(-1); }
