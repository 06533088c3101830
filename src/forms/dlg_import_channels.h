// The review of a channel-list import: every row of the file with the
// channel it goes to and what it holds, every row left out with the reason,
// the names that now stand for several channels, a choice to clear all
// channels first, and where the rows go: to the file's Locations, or into
// the free channels from a first channel on (the file is read again for
// it).  Import stores the rows into the working copy it was given; Cancel
// changes nothing.
#pragma once

#include "radio/catalog.h"

#include <functional>
#include <string>
#include <vector>

#include "radio/chancsv.h"
#include "radio/ft50.h"
#include "ui/form_view.h"

class DlgImportChannels : public Form {
 public:
  static constexpr const char* kCaption = N_("Import Channels");
  static constexpr const char* kListLabel = N_("&Rows of the file:");
  static constexpr const char* kReplaceText = N_("&Clear all channels first");
  static constexpr const char* kImportButton = N_("&Import");
  static constexpr int IDC_ROWS = 101;
  static constexpr int IDC_ROWS_LABEL = 102;
  static constexpr int IDC_SUMMARY = 103;
  static constexpr int IDC_REPLACE = 104;
  static constexpr int IDC_PLACE = 105;
  static constexpr int IDC_PLACE_LABEL = 106;
  static constexpr const char* kPlaceLabel = N_("&Place the rows:");
  static constexpr const char* kPlaceByLocation = N_("At the file's Locations");
  static constexpr int kHelpContext = 115;

  // Reads the file again with another placement.
  using Reread = std::function<CsvImport(const CsvPlacement&)>;

  // target is the working copy the rows are stored into on Import.  Without
  // reread the rows can only go to their Locations.
  DlgImportChannels(const CsvImport& import, FT50DATAFILE& target, Reread reread = nullptr)
      : import_(import), target_(target), reread_(std::move(reread)) {}

  bool OnInit(FormView& view) override;
  void OnCommand(int id) override;
  void OnClose() override;
  void OnNotify(int id, Notice notice) override;

  // The review's lines in the file's order (8-bit text for the screen).
  static std::vector<std::string> ReviewLines(const CsvImport& import, const FT50DATAFILE& doc);
  // "Channels to import: N. Rows left out: M."
  static std::string SummaryText(const CsvImport& import);

 private:
  void Fill();
  void Place();

  CsvImport import_;
  FT50DATAFILE& target_;
  Reread reread_;
  FormView* view_ = nullptr;
};
