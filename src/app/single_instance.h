// One running copy per user: the first start listens on a local socket; a
// later start finds it there, asks it to come to the front and gives up.
#pragma once

#include <functional>

#include <QObject>
#include <QString>

class QLocalServer;

class SingleInstance : public QObject {
  Q_OBJECT
 public:
  // key: distinguishes copies that may run side by side (one per user and
  // profile file).
  explicit SingleInstance(const QString& key, QObject* parent = nullptr);
  ~SingleInstance() override;

  // True when another copy answered; it has been asked to come forward.
  bool OtherRunning();
  // Starts listening; onRaise runs whenever a later start knocks.  False
  // when another copy turned out to be listening already.
  bool Listen(std::function<void()> onRaise);

  QString ServerName() const { return name_; }
  // The socket name of the copies that share key.
  static QString NameFor(const QString& key);

 private:
  QString name_;
  QLocalServer* server_ = nullptr;
  std::function<void()> onRaise_;
};

// Brings a main window to the front, and the dialog it is showing above it.
class QWidget;
void BringToFront(QWidget* mainWindow);
