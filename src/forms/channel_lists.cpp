// Memory > Import channels... and Export channels...: channel lists in the
// CSV layout other radio programmers read and write.

#include <filesystem>
#include "radio/catalog.h"
#include <fstream>

#include "forms/merge_print.h"
#include "forms/dlg_import_channels.h"
#include "radio/chancsv.h"
#include "radio/datafile.h"
#include "radio/memchan.h"
#include "radio/pathtext.h"

namespace {

constexpr const char* kImportTitle = N_("Import Channels");
constexpr const char* kExportTitle = N_("Export Channels");
constexpr const char* kCsvExt = "csv";

}  // namespace

const std::vector<FileFilter>& CsvFilter() {
  // Static, because callers get a reference that must outlive the call.
  static const std::vector<FileFilter> filters = {{N_("Channel lists (*.csv)"), "*.csv"},
                                                  {N_("All files (*.*)"), "*.*"}};
  return filters;
}

// Reads the list once to see whether it can be used at all, lets the review work on EdDoc, and
// copies EdDoc to Doc only after the user accepts.
void MergeAndPrint::CmMemImport() {
  FileDialogSpec request = documents_.FileRequest(kImportTitle, CsvFilter(), kCsvExt);
  request.mustExist = true;
  FileChoice choice;
  if (!host_.ChooseOpenFile(request, choice)) return;

  std::error_code ec;
  std::ifstream in;
  // A directory is never opened, since some systems let a stream open one; in then stays closed
  // and the message below covers this case too.
  if (!std::filesystem::is_directory(FsPath(choice.path), ec)) in.open(FsPath(choice.path), std::ios::binary);
  if (!in.is_open()) {
    host_.ShowMessage(Fill(Tr("Cannot open file:\n%s"), {choice.path}), MsgBoxErrCaption, MsgIcon::Error, MsgButtons::Ok);
    return;
  }
  DocState& doc = documents_.doc();
  const CsvImport import = ReadChannelsCsv(in, GetNumMemChans(&doc.Doc));
  if (!import.refusal.empty()) {
    host_.ShowMessage(CsvRefusalText(choice.path, import.refusal), MsgBoxErrCaption,
                      MsgIcon::Error, MsgButtons::Ok);
    return;
  }
  // Nothing changes before the user has seen the review and chosen Import.
  doc.EdDoc = doc.Doc;
  const std::string path = choice.path;
  const int channels = GetNumMemChans(&doc.Doc);
  // The review calls this to read the file again under another placement. The path and channel
  // count are captured by value, and the file is opened anew because the first stream has already
  // been read.
  DlgImportChannels review(import, doc.EdDoc, [path, channels](const CsvPlacement& placement) {
    std::ifstream again(FsPath(path), std::ios::binary);
    CsvImport failed;
    // Filled in beforehand, so that a file gone since the first read comes back as a refusal the
    // review can show.
    failed.refusal = Fill(Tr("Cannot open file:\n%s"), {path});
    if (!again.is_open()) return failed;
    return ReadChannelsCsv(again, channels, placement, CsvReport{});
  });
  // On any non-zero result Doc stays as it was; only the working copy may differ.
  if (host_.RunDialog(review, DialogKind::ImportChannels) != 0) return;
  // An import that changes nothing does not mark the document as changed.
  if (!(doc.EdDoc == doc.Doc)) {
    doc.Doc = doc.EdDoc;
    doc.bDocDirty = 1;
  }
}

void MergeAndPrint::CmMemExport() {
  DocState& doc = documents_.doc();
  FileDialogSpec request = documents_.FileRequest(kExportTitle, CsvFilter(), kCsvExt);
  request.confirmOverwrite = true;
  // The document's name with the list's extension.
  const std::string name = doc.pszDocName;
  // Only the last extension is replaced: club.rdf gives club.csv, a.b.rdf gives a.b.csv, and a
  // name without a dot just gains .csv.
  const auto dot = name.find_last_of('.');
  request.initialName = (dot == std::string::npos ? name : name.substr(0, dot)) + "." + kCsvExt;
  FileChoice choice;
  if (!host_.ChooseSaveFile(request, choice)) return;
  // The whole list is built in memory from Doc, not from the working copy, before the file is
  // written.
  const std::string csv = ExportChannelsCsv(doc.Doc);
  const WriteResult r = WriteFileBytes(csv.data(), csv.size(), choice.path);
  if (r != WriteResult::Ok) {
    host_.ShowMessage(WriteFailureText(r, choice.path), MsgBoxErrCaption, MsgIcon::Error, MsgButtons::Ok);
  }
}
