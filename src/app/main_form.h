// The radio settings form that fills the main window, built from the form's
// control tables: the lists and boxes, their groups and the comment field.
#pragma once

#include <QWidget>

#include "app/qt_form_view.h"

class QGroupBox;

class MainForm : public QWidget {
  Q_OBJECT
 public:
  explicit MainForm(QWidget* parent = nullptr);

  QtFormView& view() { return view_; }
  QGroupBox* Group(const char* title) const;

 private:
  QtFormView view_;
  QGroupBox* lockGroup_;
  QGroupBox* artsGroup_;
  QGroupBox* togglesGroup_;
};
