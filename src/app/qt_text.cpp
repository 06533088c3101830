#include "app/qt_text.h"

QString ToQt(const std::string& bytes) {
  return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string FromQt(const QString& text) { return text.toLatin1().toStdString(); }
