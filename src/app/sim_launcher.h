// The simulated radio of "--sim": the ft50sim program beside this one, run
// on a pseudo-terminal whose device becomes the port.  The radio is put in
// the mode each transfer needs, as a user puts a real radio in its clone
// send or load mode: it sends for "Get data from..." and "Create template",
// and receives for "Send data to...".
#pragma once

#include <QObject>
#include <QString>

class QProcess;

class SimLauncher : public QObject {
  Q_OBJECT
 public:
  enum Mode { Send, Load };
  // program: the ft50sim executable; saveFile: where load mode keeps what
  // it received.
  SimLauncher(const QString& program, const QString& saveFile, QObject* parent = nullptr);
  ~SimLauncher() override;

  // Starts the radio in mode (ending any earlier one) and returns the device
  // to open, or an empty string with error set.
  QString Start(Mode mode, QString* error);
  void Stop();

  QString SaveFile() const { return saveFile_; }

 private:
  QString program_;
  QString saveFile_;
  QProcess* process_ = nullptr;
};
