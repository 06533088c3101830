// What the pseudo-language tests look for: words outside the brackets that
// read as English, less the words that are the same in every language.
#pragma once

#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

// Words that are the same in every language: the radio's and its
// display's, units, the program's and the systems' names.
inline const QSet<QString>& SameInEveryLanguage() {
  static const QSet<QString> words = {
      QStringLiteral("FT"), QStringLiteral("CTCSS"), QStringLiteral("DCS"), QStringLiteral("DTMF"),
      QStringLiteral("MHz"), QStringLiteral("kHz"), QStringLiteral("Hz"), QStringLiteral("COM"),
      QStringLiteral("Quorlin"), QStringLiteral("CLON"), QStringLiteral("CERR"), QStringLiteral("LOAD"),
      QStringLiteral("rdf"), QStringLiteral("tpl"), QStringLiteral("dev"), QStringLiteral("tty"),
      QStringLiteral("pts"), QStringLiteral("Yaesu"), QStringLiteral("ARTS"), QStringLiteral("PTT"),
  };
  return words;
}

// What a text shows outside its brackets that reads as English.
inline QStringList EnglishOutsideBrackets(QString text) {
  text.remove(QRegularExpression(QStringLiteral("\\[[^\\]]*\\]")));
  QStringList out;
  const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
  for (auto it = word.globalMatch(text); it.hasNext();) {
    const QString w = it.next().captured();
    if (!SameInEveryLanguage().contains(w)) out << w;
  }
  return out;
}

