// The one conversion between form text (8-bit bytes, the Latin-1 set the
// radio's files hold) and Qt text.
#pragma once

#include <string>

#include <QString>

QString ToQt(const std::string& bytes);
std::string FromQt(const QString& text);
