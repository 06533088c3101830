// The Windows headers, after the forms' view: windows.h defines IDOK,
// IDCANCEL and IDHELP as macros of the same values the forms name as
// constants, so the forms' header must be read first.
#pragma once

#include "ui/form_view.h"

#include <windows.h>
