// Templates: a radio data file read straight from one radio and saved as
// ".tpl", whose radio-specific bytes are laid over every image sent to that
// radio.  Making one ("DlgCreateTemplate"), choosing one, showing its name.
#pragma once

#include <string>

#include "clone/clone_view.h"
#include "radio/ft50.h"

// The file name a typed name is saved under: its first 8 characters, cut at
// the first "." and then at the first blank, with ".tpl" (so "my radio.x"
// gives "my.tpl").
std::string TemplateFileName(const std::string& typed);
// The full path in folder: folder, the platform's separator, the file name.
std::string TemplatePath(const std::string& folder, const std::string& typed);

inline constexpr const char* kTplDialogTitle = "Select Radio Template File";
inline constexpr const char* kTplFilterName = "Radio Files (*.tpl)";
inline constexpr const char* kTplPattern = "*.tpl";
inline constexpr const char* kTplDefaultExt = "tpl";

// Lets the user choose a template file; 1 and pszTemplateFile set to its full
// path, or 0 when the user cancelled (nothing changes).
int BrowseTemplate(CloneHost& host, Settings& settings);

// The name shown for the chosen template: the part after the last path
// separator, else the whole path up to 30 characters, else its last 30.
std::string TemplateItemText(const std::string& templateFile);
// Shows it in control 104 of dialog.
void SetTemplateItem(FormView& dialog, const Settings& settings);
