#include "app/qt_message_box.h"

#include "radio/catalog.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>

#include "app/qt_text.h"

namespace {

// Room the title bar takes besides the caption: the window icon and the
// close box, with the frame's own margins.
constexpr int kTitleBarExtras = 110;

}  // namespace

MsgAnswer ShowQtMessage(QWidget* owner, const std::string& text, const std::string& caption,
                        MsgIcon icon, MsgButtons buttons) {
  QMessageBox box(owner);
  if (owner) box.setWindowModality(Qt::WindowModal);
  // A message of a fixed text is translated here; one with a name or a
  // number in it was built from translated pieces by the code that shows it.
  box.setWindowTitle(ToQt(Tr(caption.empty() ? std::string(DefaultCaption) : caption)));
  box.setText(ToQt(Tr(text)));
  box.setTextFormat(Qt::PlainText);
  switch (icon) {
    case MsgIcon::Error: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
  }
  switch (buttons) {
    case MsgButtons::Ok:
      box.setStandardButtons(QMessageBox::Ok);
      break;
    case MsgButtons::YesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setDefaultButton(QMessageBox::Yes);
      break;
    case MsgButtons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      box.setDefaultButton(QMessageBox::Yes);
      break;
    case MsgButtons::RetryCancel:
      box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
      box.setDefaultButton(QMessageBox::Retry);
      break;
  }
  // A box with a short text and two buttons would be narrower than its
  // caption, which the title bar then cuts short: the box is made as wide as
  // the caption plus the title bar's icon and buttons.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const int captionWidth = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + kTitleBarExtras;
    grid->addItem(new QSpacerItem(captionWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
  // The close box of a box with a Cancel button answers Cancel; of the
  // others, the last button (No, OK).
  const int r = box.exec();
  switch (r) {
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Retry: return MsgAnswer::Retry;
    case QMessageBox::Ok: return MsgAnswer::Ok;
    default: break;
  }
  if (buttons == MsgButtons::Ok) return MsgAnswer::Ok;
  if (buttons == MsgButtons::YesNo) return MsgAnswer::No;
  return MsgAnswer::Cancel;
}
