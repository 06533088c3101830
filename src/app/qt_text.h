// The one conversion between form text (UTF-8) and Qt text.  The radio's
// own 8-bit texts are converted by the forms where they read and write the
// records (radio/utf8text.h).
#pragma once

#include <string>

#include <QString>

#include "radio/utf8text.h"

QString ToQt(const std::string& text);
std::string FromQt(const QString& text);
