/*
 * Finds or becomes the one running copy through a local socket whose name is derived from the user
 * and key. OtherRunning needs only that name, so it works before Listen; Listen keeps the server
 * that later starts connect to.
 */
#include "app/single_instance.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>

SingleInstance::SingleInstance(const QString& key, QObject* parent)
    : QObject(parent), name_(NameFor(key)) {}

// Hashing gives a name of fixed length without path characters, whatever the key holds: 16 hex
// digits, the first 64 bits of the SHA-1. With neither variable set, the key alone tells copies
// apart.
QString SingleInstance::NameFor(const QString& key) {
  QString user = qEnvironmentVariable("USER");
  if (user.isEmpty()) user = qEnvironmentVariable("USERNAME");
  const QByteArray hash =
      QCryptographicHash::hash((user + QLatin1Char('|') + key).toUtf8(), QCryptographicHash::Sha1)
          .toHex()
          .left(16);
  return QStringLiteral("quorlin-") + QString::fromLatin1(hash);
}

SingleInstance::~SingleInstance() {
  if (server_) server_->close();
}

bool SingleInstance::OtherRunning() {
  QLocalSocket socket;
  socket.connectToServer(name_);
  if (!socket.waitForConnected(500)) return false;
  socket.write("raise\n");
  socket.waitForBytesWritten(500);
  socket.disconnectFromServer();
  return true;
}

bool SingleInstance::Listen(std::function<void()> onRaise) {
  onRaise_ = std::move(onRaise);
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  // The check made here also asks the other copy to come forward, as it does at any start.
  if (!server_->listen(name_)) {
    // Another copy may have started at the same moment; only a socket that
    // nobody answers on (left by a copy that crashed) is taken over.
    if (OtherRunning()) {
      delete server_;
      server_ = nullptr;
      return false;
    }
    QLocalServer::removeServer(name_);
    if (!server_->listen(name_)) return false;
  }
  // The connection itself is the request: the bytes sent are not read. One signal may stand for
  // several waiting connections, hence the loop, and each socket deletes itself once its peer has
  // gone.
  connect(server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* s = server_->nextPendingConnection()) {
      connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
      if (onRaise_) onRaise_();
    }
  });
  return true;
}

void BringToFront(QWidget* mainWindow) {
  if (!mainWindow) return;
  if (mainWindow->isMinimized()) mainWindow->showNormal();
  mainWindow->raise();
  mainWindow->activateWindow();
  // An open modal dialog is raised after the main window, so that it ends up on top.
  QWidget* popup = QApplication::activeModalWidget();
  if (popup && popup != mainWindow) {
    popup->raise();
    popup->activateWindow();
  }
}
