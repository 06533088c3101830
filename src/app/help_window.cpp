/*
 * Shows one HTML file in a browser pane, with buttons for moving about and a word search. The
 * public Show methods all go through ShowAnchor, which brings up the window, has Load read the
 * file if that has not yet succeeded, and scrolls to the topic. FindNext works from the browser's
 * text cursor, and both it and ShowAnchor write the status line.
 */
#include "app/help_window.h"
#include "radio/catalog.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QVBoxLayout>

#include "forms/app_host.h"
#include "app/qt_text.h"

HelpWindow::HelpWindow(const QString& helpFile, QWidget* parent)
    : QWidget(parent, Qt::Window), file_(helpFile) {
  setWindowTitle(ToQt(Tr("Quorlin Help")));
  auto* top = new QVBoxLayout(this);
  auto* bar = new QHBoxLayout;
  auto* contents = new QPushButton(ToQt(Tr("&Contents")), this);
  auto* back = new QPushButton(ToQt(Tr("&Back")), this);
  auto* label = new QLabel(ToQt(Tr("&Search:")), this);
  find_ = new QLineEdit(this);
  find_->setPlaceholderText(ToQt(Tr("word to find")));
  label->setBuddy(find_);
  auto* next = new QPushButton(ToQt(Tr("Find &Next")), this);
  bar->addWidget(contents);
  bar->addWidget(back);
  bar->addSpacing(12);
  bar->addWidget(label);
  bar->addWidget(find_, 1);
  bar->addWidget(next);
  top->addLayout(bar);
  browser_ = new QTextBrowser(this);
  browser_->setOpenExternalLinks(true);
  top->addWidget(browser_, 1);
  status_ = new QLabel(this);
  status_->hide();
  top->addWidget(status_);
  resize(720, 600);

  connect(contents, &QPushButton::clicked, this, &HelpWindow::ShowContents);
  connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
  // The browser signals only changes in its history, so the button must start out disabled.
  back->setEnabled(false);
  connect(next, &QPushButton::clicked, this, &HelpWindow::FindNext);
  connect(find_, &QLineEdit::returnPressed, this, &HelpWindow::FindNext);
}

// Opens the file only to test that it can be read; the browser then reads it itself. A failure
// leaves loaded_ false, so the next topic asked for tries again.
bool HelpWindow::Load() {
  if (loaded_) return true;
  QFile f(file_);
  if (!f.exists() || !f.open(QIODevice::ReadOnly)) {
    browser_->setPlainText(ToQt(Tr(kMsgHelpFileUnreadable)) + file_);
    return false;
  }
  f.close();
  // The file is HTML whatever its extension says.
  browser_->setSearchPaths({QFileInfo(file_).absolutePath()});
  browser_->setSource(QUrl::fromLocalFile(QFileInfo(file_).absoluteFilePath()),
                      QTextDocument::HtmlResource);
  loaded_ = true;
  return true;
}

void HelpWindow::ShowAnchor(const QString& anchor) {
  anchor_ = anchor;
  SetStatus(QString());
  // A minimised window comes back as it was; a hidden or covered one comes
  // to the front.
  if (isMinimized()) {
    showNormal();
  } else {
    show();
  }
  raise();
  activateWindow();
  // The window is already up by now, so a failed load leaves its message in view.
  if (!Load()) return;
  QUrl url = QUrl::fromLocalFile(QFileInfo(file_).absoluteFilePath());
  url.setFragment(anchor);
  browser_->setSource(url, QTextDocument::HtmlResource);
  // A word found before is no longer highlighted in the new topic.
  QTextCursor c = browser_->textCursor();
  c.clearSelection();
  browser_->setTextCursor(c);
  // Room under the last topic, so every topic's heading can stand at the
  // top of the pane.
  QTextFrame* root = browser_->document()->rootFrame();
  QTextFrameFormat format = root->frameFormat();
  format.setBottomMargin(browser_->viewport()->height());
  root->setFrameFormat(format);
  // Scrolls again now that the margin has made the document longer. In a 500-pixel pane, a last
  // topic starting 200 pixels above the end would otherwise stop 300 pixels short of the top.
  browser_->scrollToAnchor(anchor);
}

void HelpWindow::SetStatus(const QString& text) {
  status_->setText(text);
  // The status line takes room only while it says something.
  status_->setVisible(!text.isEmpty());
}

void HelpWindow::ShowContext(int context) { ShowAnchor(QStringLiteral("ctx-%1").arg(context)); }

void HelpWindow::ShowContents() { ShowAnchor(QStringLiteral("contents")); }

// Fills in the word without searching; the selected text is replaced by the first key typed.
void HelpWindow::ShowSearch(const QString& key) {
  ShowAnchor(QStringLiteral("search"));
  find_->setText(key);
  find_->setFocus(Qt::OtherFocusReason);
  find_->selectAll();
}

void HelpWindow::ShowHowToUse() { ShowAnchor(QStringLiteral("howto")); }

// Each match becomes the browser's selection, so the next call goes on after it. With a single
// match in the file, a second call fails below it, wraps and finds the same one again.
void HelpWindow::FindNext() {
  const QString word = find_->text();
  if (word.isEmpty()) return;
  if (browser_->find(word)) {
    SetStatus(QString());
    return;
  }
  // Wrap round to the top once.
  QTextCursor c = browser_->textCursor();
  c.movePosition(QTextCursor::Start);
  browser_->setTextCursor(c);
  if (browser_->find(word)) {
    SetStatus(ToQt(Tr("Search continued from the top.")));
  } else {
    SetStatus(ToQt(Tr("\"%1\" was not found.")).arg(word));
  }
}
