// The one Qt dialog every form runs in.  A builder (one per dialog kind, see
// dialog_table.h) sets the title and makes the widgets, binding each to its
// id; the dialog then opens the form and forwards what the user does: push
// buttons as commands, other controls' notices, timer periods, Escape as the
// Cancel button and the close box as closing.  The result is what the form
// passed to EndDialog, or -1 when it never did.
#pragma once

#include <QDialog>
#include <QKeySequence>

#include "app/qt_form_view.h"
#include "app/qt_text.h"

class QPushButton;

class QtFormDialog : public QDialog {
  Q_OBJECT
 public:
  QtFormDialog(QWidget* owner, Form& form);
  ~QtFormDialog() override;

  Form& form() { return form_; }
  QtFormView& view() { return view_; }

  // For builders.
  void Bind(int id, QWidget* widget) { view_.Bind(id, widget); }
  // A push button bound to id.  A focused button takes Enter; elsewhere
  // Enter goes to the dialog's default button (the first one added with
  // isDefault).
  QPushButton* AddButton(int id, const QString& text, bool isDefault = false);
  // A dialog people work in for a while (the channel list): it can be
  // resized and maximised, down to the size its layout needs; the builder's
  // layout decides what grows.
  void SetResizable();
  // A key that presses the push button id, as its click would.
  void AddShortcut(const QKeySequence& key, int id);

  // Opens the form (its controls are there, the dialog not yet shown),
  // then shows the dialog centred over its owner and runs it.  A form that
  // ends the dialog while it opens ends it without showing it.
  int Run();
  // The modeless case (the Printing window): opens the form the same way,
  // then shows the dialog beside the work that drives it, without a loop of
  // its own; only its Cancel button ends it.  False when the form ended the
  // dialog while it opened.
  bool Show();

  // The innermost dialog running now (nullptr when none).
  static QtFormDialog* Active();

 protected:
  void reject() override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // What both cases do first: the fixed size, the boxes' names and the
  // form's OnInit; false when the form ended the dialog meanwhile.
  bool Open();

  QWidget* owner_;
  Form& form_;
  QtFormView view_;
  bool resizable_ = false;
};
