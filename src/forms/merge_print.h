// Channels to and from other files, and the printout: Memory > Merge
// from..., Import channels..., Export channels... and File > Print.
#pragma once

#include "clone/settings.h"
#include "forms/app_host.h"
#include "forms/documents.h"
#include "radio/merge.h"

class MergeAndPrint {
 public:
  MergeAndPrint(AppHost& host, Documents& documents) : host_(host), documents_(documents) {}

  void CmMemMerge();
  void CmFilePrint();
  // Channel lists in the CSV layout other radio programmers read and write.
  void CmMemImport();
  void CmMemExport();

  MergeSettings& mergeSettings() { return mergeSettings_; }
  // The file name of the last merge source chosen.
  const std::string& mergedFrom() const { return mergedFrom_; }

 private:
  AppHost& host_;
  Documents& documents_;
  MergeSettings mergeSettings_;  // kept from one merge to the next
  std::string mergedFrom_;
};
