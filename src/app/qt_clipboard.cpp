/*
 * Converts between UTF-8 strings and the desktop clipboard's text, by length, so a null byte ends
 * nothing early.
 */
#include "app/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

std::string QtClipboard::GetClipboardText() {
  return QGuiApplication::clipboard()->text().toUtf8().toStdString();
}

void QtClipboard::SetClipboardText(const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}
