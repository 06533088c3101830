/*
 * Converts by value: each byte pairs with the character of the same code, so 0xE9 is U+00E9 both
 * ways.
 */
#include "app/qt_text.h"

QString ToQt(const std::string& bytes) {
  return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string FromQt(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  for (QChar c : text) bytes.push_back(static_cast<char>(c.unicode() <= 0xFF ? c.unicode() : kNoByte));
  return bytes;
}
