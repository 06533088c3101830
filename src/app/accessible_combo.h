// What a screen reader hears of a drop-down list or combo box.  Qt names
// such a box by its value on Linux, so a screen reader (and anything that
// looks for a box by its label) would find "Off" where the form says
// "Auto Power Off".  The interface here names it by its accessible name
// (its label's text, see NameControlsByTheirLabels) and keeps the value,
// the entries and the edit field as its parts.
#pragma once

// Makes Qt use the interface for every combo box; once, before any window.
void InstallAccessibleComboBoxes();
