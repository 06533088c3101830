/*
 * Builds the text shown before a write by comparing the image to be sent with a backup of the same
 * radio. The template is laid over a private copy first, and that copy serves both to find the
 * backup and to compare against it. A missing backup or template ends up as a line in the summary,
 * not as a message box.
 */
#include "forms/write_review.h"

#include "radio/catalog.h"

#include <cstdio>
#include <memory>

#include "clone/clone_write.h"
#include "forms/dlg_review_write.h"
#include "forms/docdiff.h"
#include "radio/backups.h"
#include "radio/datafile.h"

namespace {

// Loads without a word to the user: a file that does not load is simply
// not a candidate.
class QuietHost : public MessageHost {
 public:
  MsgAnswer ShowMessage(const std::string&, const std::string&, MsgIcon, MsgButtons) override {
    return MsgAnswer::Cancel;
  }
};

// Cuts at the last separator of either kind, so "a/b\c.rdf" gives "c.rdf".
std::string FileName(const std::string& path) {
  const size_t sep = path.find_last_of("/\\");
  return sep == std::string::npos ? path : path.substr(sep + 1);
}

}  // namespace

bool SameRadio(const FT50DATA& a, const FT50DATA& b) {
  for (const ImageRegion& r : FT50_RADIO_SPECIFIC_REGIONS) {
    for (int i = r.offset; i < r.offset + r.size; ++i) {
      if (i == IMG_USA_FLAG) continue;
      if (a.bytes()[i] != b.bytes()[i]) return false;
    }
  }
  return true;
}

std::string FindRadioBackup(const std::string& folder, const FT50DATA& image, FT50DATAFILE* found) {
  const std::vector<std::string> backups = ListBackups(folder);
  QuietHost quiet;
  for (auto it = backups.rbegin(); it != backups.rend(); ++it) {
    // Each try loads into the same found, so after an empty result its contents are no match;
    // callers go by the returned path.
    if (LoadRdfFile(quiet, found, *it) && SameRadio(found->image, image)) return *it;
  }
  return {};
}

WriteReview BuildWriteReview(const FT50DATAFILE& doc, const Settings& settings) {
  WriteReview review;
  // The overlay changes the image, so it is done on a copy and doc stays as it was.
  auto sent = std::make_unique<FT50DATAFILE>(doc);
  bool templateMissing = false;
  if (settings.bUseTemplate && !settings.pszTemplateFile.empty()) {
    auto tpl = std::make_unique<FT50DATAFILE>();
    QuietHost quiet;
    if (LoadTplFile(quiet, tpl.get(), settings.pszTemplateFile)) {
      ApplyFT50Template(&sent->image, &tpl->image, settings.pszTemplateFile);
    } else {
      templateMissing = true;
    }
  }
  auto backup = std::make_unique<FT50DATAFILE>();
  review.backupPath = FindRadioBackup(settings.backupDir, sent->image, backup.get());
  if (review.backupPath.empty()) {
    review.summary = Tr(DlgReviewWrite::kNoBackup);
  } else {
    review.lines = DiffReportLines(CompareDocs(*backup, *sent, DiffScope::Image));
    // No difference lines means the backup equals what will be sent, and the summary says so.
    review.summary = Fill(Tr(review.lines.empty() ? DlgReviewWrite::kSame : DlgReviewWrite::kCompared),
                          {FileName(review.backupPath)});
  }
  if (templateMissing) review.summary += std::string("\n") + Tr(DlgReviewWrite::kNoTemplate);
  return review;
}
