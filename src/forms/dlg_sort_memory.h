// "Sort Channels": the key the channel list's Sort... orders its channels
// by, and which channels it orders (the selected lines, or channels 1 to
// 100).  OK ("Sort") keeps the choice for the list; Cancel drops it.
#pragma once

#include "radio/catalog.h"

#include <string>

#include "radio/memsort.h"
#include "ui/form_view.h"

class DlgSortMemory : public Form {
 public:
  static constexpr const char* kCaption = N_("Sort Channels");
  static constexpr const char* kKeyLabel = N_("Sort &by:");
  static constexpr const char* kSortButton = N_("&Sort");
  static constexpr int IDC_KEY = 101;
  static constexpr int IDC_KEY_LABEL = 102;
  static constexpr int IDC_WHAT = 103;
  // The keys, in the order of MemSortKey.
  static constexpr const char* kKeys[] = {N_("Receive frequency"), N_("Tag"), N_("Comment")};

  // what tells which channels are sorted ("The 3 selected channels",
  // "Channels 1 to 100"); key starts as the last choice and holds the new
  // one after OK.
  DlgSortMemory(std::string what, MemSortKey& key) : what_(std::move(what)), key_(key) {}

  bool OnInit(FormView& view) override;
  void OnCommand(int id) override;
  void OnClose() override;

 private:
  std::string what_;
  MemSortKey& key_;
  FormView* view_ = nullptr;
};
