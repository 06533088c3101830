// The one conversion between form text (8-bit bytes, the Latin-1 set the
// radio's files hold) and Qt text.
#pragma once

#include <string>

#include <QString>

// A character the set has no place for becomes kNoByte, a control byte no
// form takes for a letter, digit or sign, so a form's filter drops it (it
// would otherwise pass for a "?", which the radio can show).
inline constexpr char kNoByte = 0x1A;

QString ToQt(const std::string& bytes);
std::string FromQt(const QString& text);
