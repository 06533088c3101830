// The file choosers.  (The small dialogs' builders are in dialog_builders.h.)
#pragma once

#include <string>

class QWidget;
struct FileDialogSpec;
struct FileChoice;

// The file choosers, with the title, filters, start folder, default
// extension and checks asked for.  True with choice filled in when the user
// chose a file.
bool RunOpenFileDialog(QWidget* owner, const FileDialogSpec& request, FileChoice& choice);
bool RunSaveFileDialog(QWidget* owner, const FileDialogSpec& request, FileChoice& choice);
