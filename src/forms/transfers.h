// The Radio menu's transfers as the user sees them: a transfer dialog and
// the dialog that follows it, each run by the one run sequence of the
// transfer dialogs.
#pragma once

#include "forms/clone_dialog.h"
#include "radio/ft50.h"

// Runs "DlgReadFT50" on image through host; 1 when a complete stream with a
// correct checksum arrived, else 0.  The caller uses image only on 1.
int ReadFT50(CloneHost& host, CloneEnv& env, FT50DATA* image);

// Copies image, runs "DlgWriteFT50" on the copy (so image stays as it is)
// and on success "DlgWriteFT50Done".  1 when every block and the checksum
// went out and were acknowledged, else 0.
int WriteFT50(CloneHost& host, CloneEnv& env, const FT50DATA* image);

// Reads the radio through "DlgReadFT50" into image (inside env.doc.EdDoc),
// then runs "DlgCreateTemplate"; a saved template becomes "TemplateFile".
// 1 when the read succeeded (whether or not a file was then saved), else 0.
int CreateTemplate(CloneHost& host, CloneEnv& env, FT50DATA* image);
