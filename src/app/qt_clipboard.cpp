/*
 * Copies strings to and from the system clipboard. Each setter replaces the whole content, so
 * copying plain text also removes channel bytes put there before.
 */
#include "app/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

std::string QtClipboard::GetClipboardText() {
  return QGuiApplication::clipboard()->text().toUtf8().toStdString();
}

void QtClipboard::SetClipboardText(const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

std::string QtClipboard::GetClipboardChannels() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  // The result is empty both when the format is missing and when its data has no bytes.
  if (data == nullptr || !data->hasFormat(QLatin1String(kChannelsMimeType))) return {};
  return data->data(QLatin1String(kChannelsMimeType)).toStdString();
}

void QtClipboard::SetClipboardChannels(const std::string& text, const std::string& channels) {
  // One QMimeData carries both forms, since a second set call would discard the first.
  auto* data = new QMimeData;
  data->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  data->setData(QLatin1String(kChannelsMimeType),
                QByteArray(channels.data(), static_cast<qsizetype>(channels.size())));
  // The clipboard owns the data from here on.
  QGuiApplication::clipboard()->setMimeData(data);
}
