// Running a form in its Qt dialog, for code that opens dialogs without
// building them (the view's nested dialogs, the application).
#pragma once

#include <functional>

#include "ui/form.h"

class QWidget;

// Builds the dialog of kind around form, owned by owner, with its Help
// buttons going to help, and runs it; returns the form's result.
int RunQtDialog(QWidget* owner, Form& form, DialogKind kind, const std::function<void(int)>& help);
