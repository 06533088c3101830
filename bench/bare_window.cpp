// The yardstick for the desktop program's start: a bare Qt main window with
// a title and an empty menu bar, linked with the same Qt modules as the
// program (Network, PrintSupport, SerialPort), each used so the linker keeps
// it.
#include <QApplication>
#include <QLabel>
#include <QLocalServer>
#include <QMainWindow>
#include <QMenuBar>
#include <QPrintDialog>
#include <QSerialPort>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Never true, but the compiler cannot know: the modules stay linked.
  if (argc > 1000) {
    QLocalServer server;
    QSerialPort port;
    QPrintDialog print;
    return print.exec() + static_cast<int>(server.isListening()) + static_cast<int>(port.isOpen());
  }
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Bare window"));
  window.menuBar()->addMenu(QStringLiteral("&File"));
  window.setCentralWidget(new QLabel(QStringLiteral("A bare window")));
  window.show();
  return app.exec();
}
