// From a dialog's kind to the Qt function that builds its widgets.  A new
// dialog is a form class, a builder, and one row in dialog_table.cpp.
#pragma once

#include <functional>
#include <memory>

#include "app/qt_dialog_runner.h"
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

// The dialogs run through here (RunQtDialog, qt_dialog_runner.h); the
// modeless one is shown through ShowQtDialog.
std::unique_ptr<QtFormDialog> ShowQtDialog(QWidget* owner, Form& form, DialogKind kind);
