// A dialog template carries the English texts; when the dialog opens, each
// of its texts (the caption, every control's) is replaced by its translation
// from the program's catalog.
#pragma once

#include "hostwin/win32.h"

#include <string>

// Where a translated text does not fit its control, the control grows and
// the controls right of it move over, and the dialog grows with them.  The
// English templates stay as they are.
void TranslateDialogTexts(HWND dialog);
// After the form has filled the dialog: a text of more lines than its
// control holds (the About box's with a translation) makes room below it.
void FitFormTexts(HWND dialog);

// The width of a one-line text in the control's font, in pixels; with
// prefix, an "&" mark is not counted.
int TextWidth(HWND ctl, std::wstring text, bool prefix);
// The height of one line of text in the control's font.
int LineHeight(HWND ctl);
