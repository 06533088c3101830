// The About box: the program's name, its version, its licence and an OK button.
#pragma once

#include "radio/catalog.h"

#include "ui/form_view.h"

inline constexpr const char* kAboutCaption = N_("About Quorlin");
inline constexpr const char* kAboutName = "Quorlin";
inline constexpr const char* kAboutVersion = N_("Version 1.07");
// TRANSLATORS: the About box's line that names the translation, with the
// language written in itself ("Deutsche Übersetzung", "日本語訳").
inline constexpr const char* kAboutTranslation = N_("English");
inline constexpr const char* kAboutHelpEnglish = N_("The help is in English.");
inline constexpr const char* kAboutLicense = N_("Free software under the GNU GPL, version 3 or later");

// Static text ids of the box.
constexpr int IDC_ABOUT_NAME = 101;
constexpr int IDC_ABOUT_VERSION = 102;
constexpr int IDC_ABOUT_LICENSE = 103;

class DlgAbout : public Form {
 public:
  // Opening: the three lines, and with a translation in use two more below
  // the version: the translation's language and that the help is English.
  // The host centres the box over the main window.
  bool OnInit(FormView& view) override;
  // OK ends the box with 0.
  void OnCommand(int id) override;
  // Closing the window ends it with -1.
  void OnClose() override;

 private:
  FormView* view_ = nullptr;
};
