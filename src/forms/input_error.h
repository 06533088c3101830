// The caption of the boxes that refuse what was typed into the paging and
// autodial dialogs.
#pragma once

inline constexpr const char* kInputErrorCaption = "Input Error";
