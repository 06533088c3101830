// The Paging and Autodial menu commands: each runs its dialog on the
// working copy and hands it back to the document on OK.
#include "forms/channel_editors.h"
#include "forms/dlg_auto_dial.h"
#include "forms/dlg_page_codes.h"
#include "forms/dlg_page_options.h"

namespace {

// Doc -> EdDoc, the dialog, and on OK EdDoc -> Doc with the changed flag
// when any byte differs.  Cancel and closing drop the working copy.
template <typename Dialog, typename... Args>
void EditWorkingCopy(DocState& ds, DialogRunner& host, DialogKind kind, Args&... args) {
  ds.EdDoc = ds.Doc;
  Dialog dialog(ds.EdDoc, args...);
  if (host.RunDialog(dialog, kind) != 0) return;
  if (ds.EdDoc == ds.Doc) return;
  ds.Doc = ds.EdDoc;
  ds.bDocDirty = 1;
}

}  // namespace

void ChannelEditors::EditPageOptions() { EditWorkingCopy<DlgPageOptions>(doc_, host_, DialogKind::PageOptions); }

void ChannelEditors::EditCodeMem() { EditWorkingCopy<DlgPageCodes>(doc_, host_, DialogKind::PageCodes); }

void ChannelEditors::EditAutoDial() { EditWorkingCopy<DlgAutoDial>(doc_, host_, DialogKind::AutoDial, bStarPound_); }
