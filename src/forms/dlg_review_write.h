// "Review Write": what a write will change in the radio, shown before the
// write dialog's steps.  The owner continues or cancels; "Don't show again"
// turns the review off in the profile.
#pragma once

#include "radio/catalog.h"

#include <string>
#include <vector>

#include "ui/form_view.h"

// The profile entry that turns the review off: "0" off, anything else (or
// nothing) on.
inline constexpr const char* pszIniReviewWrite = "ReviewWrite";

class DlgReviewWrite : public Form {
 public:
  static constexpr int IDC_SUMMARY = 101;
  static constexpr int IDC_CHANGES = 102;
  static constexpr int IDC_DONT_SHOW = 103;

  static constexpr const char* kCaption = N_("Review Write");
  static constexpr const char* kChangesLabel = N_("&Changes:");
  static constexpr const char* kDontShow = N_("&Don't show again");
  static constexpr const char* kContinue = N_("Continue");
  static constexpr const char* kCancel = N_("Cancel");
  static constexpr const char* kHelp = N_("Help");

  // Texts of the summary line; %s is the backup's file name.
  static constexpr const char* kCompared = N_("Compared with %s, the last image read from this radio, the write changes:");
  static constexpr const char* kSame = N_("The write sends the image read last from this radio (%s): nothing changes.");
  static constexpr const char* kNoBackup =
      N_("No image read from this radio was found, so its changes cannot be shown.\n"
      "The write replaces everything in the radio.");
  static constexpr const char* kNoTemplate =
      N_("The template could not be read: this is the image without it.");

  // summary: the line above the changes; changes: one line each.
  DlgReviewWrite(std::string summary, std::vector<std::string> changes)
      : summary_(std::move(summary)), changes_(std::move(changes)) {}

  bool OnInit(FormView& view) override;
  void OnCommand(int id) override;  // IDOK (Continue), IDCANCEL, IDHELP
  void OnClose() override;

  // Whether "Don't show again" was checked when the owner continued.
  bool DontShowAgain() const { return dontShow_; }

 private:
  FormView* view_ = nullptr;
  std::string summary_;
  std::vector<std::string> changes_;
  bool dontShow_ = false;
};
