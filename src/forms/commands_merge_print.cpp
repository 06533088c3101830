// Memory > Merge from... and File > Print.

#include "forms/app.h"
#include "forms/dlg_merge_mem.h"
#include "forms/print.h"
#include "radio/merge.h"

void QuorlinApp::CmMemMerge() {
  FileDialogSpec request;
  request.title = kMergeTitle;
  request.filters = RdfFilter();
  request.startDir = settings_.pszDataDir;
  request.defaultExt = kRdfExt;
  request.mustExist = true;
  FileChoice choice;
  if (!host_.ChooseOpenFile(request, choice)) return;
  // The source file lives only while the dialog is open.
  MergeSource src;
  if (!LoadFileForMerge(host_, choice.path, src)) return;
  DlgMergeMem dialog(doc_.Doc, doc_.bDocDirty, src, mergeSettings_, host_);
  host_.RunDialog(dialog, DialogKind::MergeMem);
}

void QuorlinApp::CmFilePrint() {
  Printer* printer = host_.GetPrinter();
  PrintProgress* progress = host_.GetPrintProgress();
  if (printer == nullptr || progress == nullptr) return;
  ::CmFilePrint(*printer, *progress, host_, doc_.Doc, doc_.pszDocName);
}
