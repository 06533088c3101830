/*
 * Runs the simulator as a child process and learns its device from the first line it prints. One
 * process exists at a time: Start ends the previous one, and a failed start after launching ends
 * in Stop, so process_ is null again.
 */
#include "app/sim_launcher.h"
#include "radio/catalog.h"
#include "app/qt_text.h"

#include <QFileInfo>
#include <QProcess>

SimLauncher::SimLauncher(const QString& program, const QString& saveFile, QObject* parent)
    : QObject(parent), program_(program), saveFile_(saveFile) {}

SimLauncher::~SimLauncher() { Stop(); }

void SimLauncher::Stop() {
  if (!process_) return;
  // Asks politely first, then kills; with two seconds for each wait, this can block the caller for
  // about four seconds.
  process_->terminate();
  if (!process_->waitForFinished(2000)) {
    process_->kill();
    process_->waitForFinished(2000);
  }
  delete process_;
  process_ = nullptr;
}

QString SimLauncher::Start(Mode mode, QString* error) {
  Stop();
  if (!QFileInfo(program_).isExecutable()) {
    if (error) *error = ToQt(Tr("%1 was not found.")).arg(program_);
    return {};
  }
  QStringList args{QStringLiteral("--pace")};
  if (mode == Send) {
    // Sends two seconds after the port is opened, as a user presses PTT
    // once the read dialog is on screen.
    args << QStringLiteral("--mode=send") << QStringLiteral("--start-delay=2000");
  } else {
    args << QStringLiteral("--mode=load") << (QStringLiteral("--save=") + saveFile_);
  }
  process_ = new QProcess(this);
  // Standard error goes straight to our own, so only standard output is searched for the device.
  process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process_->start(program_, args);
  if (!process_->waitForStarted(3000)) {
    if (error) *error = process_->errorString();
    Stop();
    return {};
  }
  // The first line is the device.
  QByteArray line;
  // The output may arrive in pieces; the three seconds apply to each wait, not to the whole loop.
  while (!line.contains('\n')) {
    if (!process_->waitForReadyRead(3000)) break;
    line += process_->readAllStandardOutput();
  }
  // Without a newline the index is -1 and left() gives an empty array, so a partial line counts as
  // no device.
  const QString device = QString::fromLocal8Bit(line.left(line.indexOf('\n'))).trimmed();
  if (device.isEmpty()) {
    if (error) *error = ToQt(Tr("%1 did not name its device.")).arg(program_);
    Stop();
    return {};
  }
  return device;
}
