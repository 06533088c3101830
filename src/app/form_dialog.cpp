#include "app/form_dialog.h"

#include <QCloseEvent>
#include <QLayout>
#include <QPushButton>
#include <QTimer>

FormDialog::FormDialog(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      owner_(owner),
      view_(owner, this) {
  // Modal to the main window only, so the help window stays usable while a
  // dialog is open.
  setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
}

int FormDialog::Run() {
  // The dialog keeps the size its layout asks for; stretching it would only
  // pull its rows apart.
  if (layout()) layout()->setSizeConstraint(QLayout::SetFixedSize);
  adjustSize();
  CenterPopup(this, owner_);
  // The opening event runs inside the dialog's own loop, so a form that
  // ends the dialog at once (a port that cannot report) ends it cleanly.
  QTimer::singleShot(0, this, [this] {
    if (!view_.Ended()) OnOpen();
  });
  exec();
  return view_.Ended() ? view_.Result() : -1;
}

QPushButton* FormDialog::AddButton(int id, const QString& text) {
  // A focused button takes Enter; elsewhere Enter goes to the dialog's
  // default button.
  auto* b = new QPushButton(text, this);
  b->setAutoDefault(true);
  b->setObjectName(QStringLiteral("button%1").arg(id));
  view_.Bind(id, b);
  connect(b, &QPushButton::clicked, this, [this, id] { OnButton(id); });
  return b;
}

void FormDialog::reject() {
  if (view_.Ended()) {
    QDialog::reject();
    return;
  }
  // Escape is the Cancel button, and does nothing while that is disabled
  // (a transfer is running); a dialog without one closes.
  if (QWidget* cancel = view_.Widget(IDCANCEL)) {
    if (cancel->isEnabled()) OnButton(IDCANCEL);
    return;
  }
  OnCloseRequest();
}

void FormDialog::closeEvent(QCloseEvent* event) {
  if (view_.Ended()) {
    event->accept();
    return;
  }
  event->ignore();
  OnCloseRequest();
}
