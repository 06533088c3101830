// The caption of the boxes that refuse what was typed into the paging and
// autodial dialogs.
#pragma once

#include "radio/catalog.h"

inline constexpr const char* kInputErrorCaption = N_("Input Error");
