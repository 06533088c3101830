// The review of a channel-list import: every row of the file with the
// channel it goes to and what it holds, every row left out with the reason,
// and a choice to clear all channels first.  Import stores the rows into the
// working copy it was given; Cancel changes nothing.
#pragma once

#include <string>
#include <vector>

#include "radio/chancsv.h"
#include "radio/ft50.h"
#include "ui/form_view.h"

class DlgImportChannels : public Form {
 public:
  static constexpr const char* kCaption = "Import Channels";
  static constexpr const char* kListLabel = "&Rows of the file:";
  static constexpr const char* kReplaceText = "&Clear all channels first";
  static constexpr const char* kImportButton = "&Import";
  static constexpr int IDC_ROWS = 101;
  static constexpr int IDC_ROWS_LABEL = 102;
  static constexpr int IDC_SUMMARY = 103;
  static constexpr int IDC_REPLACE = 104;
  static constexpr int kHelpContext = 115;

  // target is the working copy the rows are stored into on Import.
  DlgImportChannels(const CsvImport& import, FT50DATAFILE& target) : import_(import), target_(target) {}

  bool OnInit(FormView& view) override;
  void OnCommand(int id) override;
  void OnClose() override;

  // The review's lines in the file's order (8-bit text for the screen).
  static std::vector<std::string> ReviewLines(const CsvImport& import, const FT50DATAFILE& doc);
  // "Channels to import: N. Rows left out: M."
  static std::string SummaryText(const CsvImport& import);

 private:
  const CsvImport& import_;
  FT50DATAFILE& target_;
  FormView* view_ = nullptr;
};
