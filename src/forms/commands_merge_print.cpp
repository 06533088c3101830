// Memory > Merge from... and File > Print.

#include "forms/dlg_merge_mem.h"
#include "forms/merge_print.h"
#include "forms/print.h"
#include "radio/merge.h"

void MergeAndPrint::CmMemMerge() {
  FileDialogSpec request = documents_.FileRequest(kMergeTitle, RdfFilter(), kRdfExt);
  request.mustExist = true;
  FileChoice choice;
  // A cancelled chooser ends the command here, before anything is loaded or remembered.
  if (!host_.ChooseOpenFile(request, choice)) return;
  // The source file lives only while the dialog is open.
  MergeSource src;
  if (!LoadFileForMerge(host_, choice.path, src)) return;
  // The name is kept only once the file has loaded, so a failed load leaves the earlier
  // mergedFrom_ as it was.
  mergedFrom_ = choice.name;
  DocState& d = documents_.doc();
  DlgMergeMem dialog(d.Doc, d.bDocDirty, src, mergeSettings_, host_);
  host_.RunDialog(dialog, DialogKind::MergeMem);
}

void MergeAndPrint::CmFilePrint() {
  Printer* printer = host_.GetPrinter();
  PrintProgress* progress = host_.GetPrintProgress();
  // If the host lacks either one, the command ends silently with nothing printed.
  if (printer == nullptr || progress == nullptr) return;
  DocState& d = documents_.doc();
  ::CmFilePrint(*printer, *progress, host_, d.Doc, d.pszDocName);
}
