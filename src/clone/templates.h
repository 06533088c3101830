// Templates: a radio data file read straight from one radio and saved as
// ".tpl", whose radio-specific bytes are laid over every image sent to that
// radio.  The names a template is saved under and shown by, and its saving.
#pragma once

#include <string>
#include <system_error>

#include "clone/transfer.h"
#include "radio/datafile.h"

// The file name a typed name is saved under: its first 8 characters, cut at
// the first "." and then at the first blank, with ".tpl" (so "my radio.x"
// gives "my.tpl").
std::string TemplateFileName(const std::string& typed);
// The full path in folder: folder, the platform's separator, the file name.
std::string TemplatePath(const std::string& folder, const std::string& typed);

// The name shown for the chosen template: the part after the last path
// separator, else the whole path up to 30 characters, else its last 30.
std::string TemplateItemText(const std::string& templateFile);

// Saves env.doc.EdDoc as the template named typed in the data folder (the
// fallback folder while none is set): the document path and the chosen
// template become its path, the document is marked changed and in need of
// a name.  A file that cannot be written is told through owner; 1 when saved.
int SaveTemplateFile(CloneEnv& env, MessageHost& owner, const std::string& typed);
// The same without the message: the write's result, its reason in why, and
// the path in path.
WriteResult WriteTemplateFile(CloneEnv& env, const std::string& typed, std::string& path, std::error_code* why);
