// Memory > Import channels... and Export channels...: channel lists in the
// CSV layout other radio programmers read and write.

#include <filesystem>
#include <fstream>

#include "forms/app.h"
#include "forms/dlg_import_channels.h"
#include "radio/chancsv.h"
#include "radio/datafile.h"
#include "radio/memchan.h"

namespace {

constexpr const char* kImportTitle = "Import Channels";
constexpr const char* kExportTitle = "Export Channels";
constexpr const char* kCsvExt = "csv";

}  // namespace

const std::vector<FileFilter>& CsvFilter() {
  static const std::vector<FileFilter> filters = {{"Channel lists (*.csv)", "*.csv"},
                                                  {"All files (*.*)", "*.*"}};
  return filters;
}

void QuorlinApp::CmMemImport() {
  FileDialogSpec request;
  request.title = kImportTitle;
  request.filters = CsvFilter();
  request.startDir = settings_.EffectiveDataDir();
  request.defaultExt = kCsvExt;
  request.mustExist = true;
  FileChoice choice;
  if (!host_.ChooseOpenFile(request, choice)) return;

  std::error_code ec;
  std::ifstream in;
  if (!std::filesystem::is_directory(choice.path, ec)) in.open(choice.path, std::ios::binary);
  if (!in.is_open()) {
    host_.ShowMessage("Cannot open file:\n" + choice.path, MsgBoxErrCaption, MsgIcon::Error, MsgButtons::Ok);
    return;
  }
  const CsvImport import = ReadChannelsCsv(in, GetNumMemChans(&doc_.Doc));
  if (!import.refusal.empty()) {
    host_.ShowMessage(CsvTextToLatin1(CsvRefusalText(choice.path, import.refusal)), MsgBoxErrCaption,
                      MsgIcon::Error, MsgButtons::Ok);
    return;
  }
  // Nothing changes before the user has seen the review and chosen Import.
  doc_.EdDoc = doc_.Doc;
  const std::string path = choice.path;
  DlgImportChannels review(import, doc_.EdDoc, [path, this](const CsvPlacement& placement) {
    std::ifstream again(path, std::ios::binary);
    CsvImport failed;
    failed.refusal = "Cannot open file:\n" + path;
    if (!again.is_open()) return failed;
    return ReadChannelsCsv(again, GetNumMemChans(&doc_.Doc), placement, CsvReport{});
  });
  if (host_.RunDialog(review, DialogKind::ImportChannels) != 0) return;
  if (!(doc_.EdDoc == doc_.Doc)) {
    doc_.Doc = doc_.EdDoc;
    doc_.bDocDirty = 1;
  }
}

void QuorlinApp::CmMemExport() {
  FileDialogSpec request;
  request.title = kExportTitle;
  request.filters = CsvFilter();
  request.startDir = settings_.EffectiveDataDir();
  request.defaultExt = kCsvExt;
  request.confirmOverwrite = true;
  // The document's name with the list's extension.
  const std::string name = doc_.pszDocName;
  const auto dot = name.find_last_of('.');
  request.initialName = (dot == std::string::npos ? name : name.substr(0, dot)) + "." + kCsvExt;
  FileChoice choice;
  if (!host_.ChooseSaveFile(request, choice)) return;
  const std::string csv = ExportChannelsCsv(doc_.Doc);
  const WriteResult r = WriteFileBytes(csv.data(), csv.size(), choice.path);
  if (r != WriteResult::Ok) {
    host_.ShowMessage(WriteFailureText(r, choice.path), MsgBoxErrCaption, MsgIcon::Error, MsgButtons::Ok);
  }
}
