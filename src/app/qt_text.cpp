/*
 * Converts with the explicit length, so an embedded NUL does not cut the text.
 */
#include "app/qt_text.h"

QString ToQt(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string FromQt(const QString& text) { return text.toStdString(); }
