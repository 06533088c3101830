// A modal dialog driven by a form class: the dialog builds its widgets,
// binds them to their ids in view(), and forwards its events.  The close box
// goes to OnCloseRequest and Escape to the Cancel button, so the form
// decides how the dialog ends; the result is what the form passed to
// EndDialog (-1 when it never did).
#pragma once

#include <QDialog>

#include "app/qt_form_view.h"

class QPushButton;

class FormDialog : public QDialog {
  Q_OBJECT
 public:
  explicit FormDialog(QWidget* owner);

  QtFormView& view() { return view_; }

  // Opens the dialog centred over its owner, runs it and returns the form's
  // result.
  int Run();

  // A push button bound to id whose clicks go to OnButton(id).
  QPushButton* AddButton(int id, const QString& text);

 protected:
  // Called once the dialog is shown (the form's "opening" event).
  virtual void OnOpen() {}
  virtual void OnButton(int id) = 0;
  // The close box (and Escape in a dialog without a Cancel button).
  virtual void OnCloseRequest() = 0;

  void reject() override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* owner_;
  QtFormView view_;
};
