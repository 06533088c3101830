// The About box: the program's name, its version, its licence and an OK button.
#pragma once

#include "ui/form_view.h"

inline constexpr const char* kAboutCaption = "About Quorlin";
inline constexpr const char* kAboutName = "Quorlin";
inline constexpr const char* kAboutVersion = "Version 1.07";
inline constexpr const char* kAboutLicense = "Free software under the GNU GPL, version 3 or later";

// Static text ids of the box.
constexpr int IDC_ABOUT_NAME = 101;
constexpr int IDC_ABOUT_VERSION = 102;
constexpr int IDC_ABOUT_LICENSE = 103;

class DlgAbout : public Form {
 public:
  // Opening: the three lines.  The host centres the box over the main window.
  bool OnInit(FormView& view) override;
  // OK ends the box with 0.
  void OnCommand(int id) override;
  // Closing the window ends it with -1.
  void OnClose() override;

 private:
  FormView* view_ = nullptr;
};
