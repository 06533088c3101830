// "Find Channel": the text the channel list's Find looks for in the
// channels' frequencies, tags and comments.  OK ("Find") keeps the text for
// the list (and for Find next); Cancel drops it.
#pragma once

#include "radio/catalog.h"

#include <string>

#include "ui/form_view.h"

class DlgFindMemory : public Form {
 public:
  static constexpr const char* kCaption = N_("Find Channel");
  static constexpr const char* kTextLabel = N_("Fi&nd what (frequency, tag or comment):");
  static constexpr const char* kFindButton = N_("&Find");
  static constexpr int IDC_TEXT = 101;
  static constexpr int IDC_TEXT_LABEL = 102;
  static constexpr int kTextLimit = 31;

  // text starts as the last text looked for and holds the new one after OK.
  explicit DlgFindMemory(std::string& text) : text_(text) {}

  bool OnInit(FormView& view) override;
  void OnCommand(int id) override;
  void OnClose() override;

 private:
  std::string& text_;
  FormView* view_ = nullptr;
};
