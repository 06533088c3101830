// The Windows headers, after the forms' view: windows.h defines IDOK,
// IDCANCEL and IDHELP as macros, which would hide the forms' constants of
// those names (and IDHELP is 9 there, 998 in every dialog of the program).
// The macros go again, so each name means the forms' control.
#pragma once

#include "ui/form_view.h"

#include <windows.h>

#undef IDOK
#undef IDCANCEL
#undef IDHELP
