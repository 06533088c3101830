// The widgets the dialog builders make again and again: a label, a
// drop-down list, an edit field and a check box, each named and bound to
// its control id the same way in every dialog.
#pragma once

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;
class QtFormDialog;

// A plain-text label; with a buddy, the buddy takes the label's text as its
// accessible name (NameControlsByTheirLabels) and the mnemonic's focus.
QLabel* Label(const char* text, QWidget* buddy, QWidget* parent);

// A drop-down list bound to id ("list<id>"): at least minChars characters
// wide, or as wide as its entries when minChars is 0.
QComboBox* DropDown(QtFormDialog& dlg, int id, int minChars = 0);

// An edit field bound to id ("edit<id>") wide enough to show chars digits
// whole.
QLineEdit* Edit(QtFormDialog& dlg, int id, int chars);

// A check box bound to id ("check<id>").
QCheckBox* Check(QtFormDialog& dlg, int id, const char* text);
