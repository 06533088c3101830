#include "app/qt_form_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include "radio/misc.h"

namespace {

// Room the title bar takes besides the caption: the window icon and the
// close box, with the frame's own margins.
constexpr int kTitleBarExtras = 110;

}  // namespace

MsgAnswer ShowQtMessage(QWidget* owner, const std::string& text, const std::string& caption,
                        MsgIcon icon, MsgButtons buttons) {
  QMessageBox box(owner);
  if (owner) box.setWindowModality(Qt::WindowModal);
  box.setWindowTitle(QString::fromStdString(caption.empty() ? DefaultCaption : caption));
  box.setText(QString::fromStdString(text));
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

void CenterPopup(QWidget* dialog, QWidget* owner) {
  if (!dialog) return;
  dialog->adjustSize();
  const QSize size = dialog->frameGeometry().size();
  QRect area;
  if (owner && owner->isVisible()) {
    const QPoint topLeft = owner->mapToGlobal(QPoint(0, 0));
    area = QRect(topLeft, owner->size());
  } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
    area = screen->availableGeometry();
  } else {
    return;
  }
  const PopupPos p =
      CenterPopupPos(size.width(), size.height(), area.x(), area.y(), area.width(), area.height());
  dialog->move(p.x, p.y);
}

QtFormView::QtFormView(QWidget* owner, QDialog* dialog) : owner_(owner), dialog_(dialog) {}

void QtFormView::Bind(int id, QWidget* widget) { controls_[id] = widget; }

QWidget* QtFormView::Widget(int id) const {
  auto it = controls_.find(id);
  return it == controls_.end() ? nullptr : it->second.data();
}

std::string QtFormView::GetText(int id) {
  QWidget* w = Widget(id);
  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    return byteText_.count(id) ? e->text().toLatin1().toStdString() : e->text().toStdString();
  }
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text().toStdString();
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text().toStdString();
  if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title().toStdString();
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText().toStdString();
  return {};
}

void QtFormView::SetText(int id, const std::string& text) {
  QWidget* w = Widget(id);
  const QString t = byteText_.count(id) ? QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()))
                                        : QString::fromStdString(text);
  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    e->setText(t);
  } else if (auto* l = qobject_cast<QLabel*>(w)) {
    l->setText(t);
  } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
    b->setText(t);
  } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
    g->setTitle(t);
  }
}

void QtFormView::SetTextLimit(int id, int chars) {
  if (auto* e = qobject_cast<QLineEdit*>(Widget(id))) e->setMaxLength(chars > 0 ? chars : 32767);
}

int QtFormView::GetCheck(int id) {
  if (auto* b = qobject_cast<QAbstractButton*>(Widget(id))) return b->isChecked() ? 1 : 0;
  return 0;
}

void QtFormView::SetCheck(int id, int checked) {
  if (auto* b = qobject_cast<QAbstractButton*>(Widget(id))) b->setChecked(checked != 0);
}

void QtFormView::ClearList(int id) {
  QWidget* w = Widget(id);
  if (auto* c = qobject_cast<QComboBox*>(w)) c->clear();
  if (auto* l = qobject_cast<QListWidget*>(w)) l->clear();
}

void QtFormView::AddListItem(int id, const std::string& text) {
  QWidget* w = Widget(id);
  const QString t = QString::fromStdString(text);
  if (auto* c = qobject_cast<QComboBox*>(w)) {
    c->addItem(t);
    // Adding to an empty list must not select anything of its own accord.
    if (c->count() == 1) c->setCurrentIndex(-1);
  }
  if (auto* l = qobject_cast<QListWidget*>(w)) l->addItem(t);
}

int QtFormView::GetListSel(int id) {
  QWidget* w = Widget(id);
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentIndex();
  if (auto* l = qobject_cast<QListWidget*>(w)) return l->currentRow();
  return -1;
}

void QtFormView::SetListSel(int id, int index) {
  QWidget* w = Widget(id);
  if (auto* c = qobject_cast<QComboBox*>(w)) c->setCurrentIndex(index >= 0 && index < c->count() ? index : -1);
  if (auto* l = qobject_cast<QListWidget*>(w)) l->setCurrentRow(index >= 0 && index < l->count() ? index : -1);
}

void QtFormView::Enable(int id, bool on) {
  if (QWidget* w = Widget(id)) w->setEnabled(on);
}

void QtFormView::SetFocus(int id) {
  if (QWidget* w = Widget(id)) w->setFocus(Qt::OtherFocusReason);
}

void QtFormView::Beep() { QApplication::beep(); }

void QtFormView::EndDialog(int result) {
  ended_ = true;
  result_ = result;
  if (dialog_) dialog_->done(result);
}

void QtFormView::OpenHelp(int context) {
  if (help_) help_(context);
}

MsgAnswer QtFormView::ShowMessage(const std::string& text, const std::string& caption, MsgIcon icon,
                                  MsgButtons buttons) {
  QWidget* owner = dialog_ ? static_cast<QWidget*>(dialog_.data()) : owner_.data();
  return ShowQtMessage(owner, text, caption, icon, buttons);
}
