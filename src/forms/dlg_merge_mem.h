// "Merge Memories": which channels of the source file to merge, and where
// to put them in the open document.
#pragma once

#include "radio/catalog.h"

#include "radio/ft50.h"
#include "radio/merge.h"
#include "ui/form_view.h"

class DlgMergeMem : public Form {
 public:
  static constexpr const char* kCaption = N_("Merge Memories");
  static constexpr int IDC_MERGE_RADIOTYPE = 101;
  static constexpr int IDC_MERGE_AVAILABLE = 102;
  static constexpr int IDC_MERGE_SELECTED = 103;
  static constexpr int IDC_MERGE_KEY = 104;
  static constexpr int IDC_MERGE_USEKEY = 105;
  static constexpr int IDC_MERGE_HAMONLY = 106;
  static constexpr int IDC_MERGE_START = 107;
  static constexpr int IDC_MERGE_OVERWRITE = 108;
  static constexpr int HELP_MERGE = 110;

  // Merges src into doc on OK and then sets dirty; the settings are the
  // ones kept for the run of the program.  Refusals are shown through owner
  // (the main window).
  DlgMergeMem(FT50DATAFILE& doc, int& dirty, const MergeSource& src, MergeSettings& settings, MessageHost& owner)
      : doc_(doc), dirty_(dirty), src_(src), set_(settings), owner_(owner) {}

  bool OnInit(FormView& view) override;
  void OnCommand(int id) override;  // IDOK, IDCANCEL, IDHELP
  void OnNotify(int id, Notice notice) override;
  void OnClose() override;

 private:
  void SetSelectedCount();
  void Ok();

  FT50DATAFILE& doc_;
  int& dirty_;
  const MergeSource& src_;
  MergeSettings& set_;
  MessageHost& owner_;
  FormView* view_ = nullptr;
};
