// A dialog template carries the English texts; when the dialog opens, each
// of its texts (the caption, every control's) is replaced by its translation
// from the program's catalog.
#pragma once

#include "hostwin/win32.h"

void TranslateDialogTexts(HWND dialog);
