// A text box whose text goes into a file as 8-bit characters, one byte each,
// can hold only the characters of that set (Latin-1).  The validator takes
// every other character out of what is typed, pasted or dropped, so the box
// always shows what will be stored, and says which characters it took out.
#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

class ByteTextValidator : public QValidator {
  Q_OBJECT
 public:
  explicit ByteTextValidator(QObject* parent = nullptr) : QValidator(parent) {}

  // Removes the characters the file cannot hold (anything beyond U+00FF, and
  // U+0000, which would end the stored text early) and keeps the cursor on
  // the same character.  What remains is always acceptable.
  State validate(QString& input, int& pos) const override;

 signals:
  // The characters just taken out, each once, in the order typed.
  void Refused(const QString& chars) const;
};

// The notice shown when characters were refused.
QString RefusedCharsNotice(const QString& chars);

// Lets box hold only 8-bit characters and shows the notice as a tooltip
// under it whenever some were refused.
void LimitToByteText(QLineEdit* box);
