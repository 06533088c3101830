/*
 * Starts the simulated radio and points the program's port at its device, just before the wrapped
 * port control or dialog host needs it.
 */
#include "app/sim_host.h"

#include "app/sim_launcher.h"
#include "radio/catalog.h"
#include "app/qt_text.h"

void SimulatedRadio::Start(bool radioSends) {
  // Until Attach has been called, a start does nothing.
  if (!ps_) return;
  ::ClosePort(*ps_);
  QString error;
  const QString device = sim_.Start(radioSends ? SimLauncher::Send : SimLauncher::Load, &error);
  if (device.isEmpty()) {
    // TRANSLATORS: %s is the reason.
    owner_.ShowMessage(Fill(Tr("The simulated radio could not be started:\n%s"), {error.toStdString()}),
                       MsgBoxErrCaption, MsgIcon::Error, MsgButtons::Ok);
    // The port was closed above and stays closed; portOverride keeps its earlier value.
    return;
  }
  ps_->portOverride = device.toStdString();
  ::OpenPort(*ps_, owner_, kPortSettings);
}

bool SimulatedPortControl::IsPortOpen() {
  // The radio of the last transfer has ended, and its device with it.
  if (!inner_.IsPortOpen()) radio_.Start(true);
  // Asked again because the start may have failed.
  return inner_.IsPortOpen();
}

int SimulatedCloneHost::RunDialog(Form& form, DialogKind kind) {
  if (kind == DialogKind::ReadFT50) radio_.Start(true);
  if (kind == DialogKind::WriteFT50) radio_.Start(false);
  return inner_.RunDialog(form, kind);
}
