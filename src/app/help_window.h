// The help window: shows the program's help file (HTML, installed next to
// the program as "quorlin.hlp") at the topic of a context number, its
// contents, its index and search, and how to use the window itself.
#pragma once

#include <QString>
#include <QWidget>

class QLineEdit;
class QLabel;
class QTextBrowser;

class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  explicit HelpWindow(const QString& helpFile, QWidget* parent = nullptr);

  // Opens the topic of a context number (the anchor "ctx-N").
  void ShowContext(int context);
  void ShowContents();
  // Opens the index and puts the keyboard in the search field.
  void ShowSearch(const QString& key = QString());
  void ShowHowToUse();

  // The anchor shown last (for tests), and whether the file could be read.
  QString CurrentAnchor() const { return anchor_; }
  bool Loaded() const { return loaded_; }
  QTextBrowser* Browser() const { return browser_; }

 private:
  void ShowAnchor(const QString& anchor);
  void FindNext();
  void SetStatus(const QString& text);
  bool Load();

  QString file_;
  QString anchor_;
  bool loaded_ = false;
  QTextBrowser* browser_;
  QLineEdit* find_;
  QLabel* status_;
};
