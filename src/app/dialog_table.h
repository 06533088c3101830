// From a dialog's kind to the Qt function that builds its widgets.  A new
// dialog is a form class, a builder, and one row in dialog_table.cpp.
#pragma once

#include <functional>

#include "ui/form.h"

class QWidget;
class QtFormDialog;

using DialogBuilder = void (*)(QtFormDialog& dialog);

struct DialogRow {
  DialogKind kind;
  DialogBuilder build;
};

// The row of kind; nullptr when the table has none.
const DialogRow* FindDialogRow(DialogKind kind);

// Builds the dialog of kind around form, owned by owner, with its Help
// buttons going to help, and runs it; returns the form's result.
int RunQtDialog(QWidget* owner, Form& form, DialogKind kind, const std::function<void(int)>& help);
