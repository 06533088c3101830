/*
 * Keeps text to characters that fit in one byte and tells the user what was dropped. The validator
 * edits the text in place while the box checks it, then emits the refused characters.
 * LimitToByteText connects that signal to a tooltip built by RefusedCharsNotice.
 */
#include "app/byte_text_validator.h"
#include "radio/catalog.h"
#include "app/qt_text.h"

#include <algorithm>

#include <QLineEdit>
#include <QStringList>
#include <QToolTip>

namespace {

// The highest character the 8-bit set holds.
constexpr char16_t kLastByteChar = 0xFF;

}  // namespace

QValidator::State ByteTextValidator::validate(QString& input, int& pos) const {
  QString kept;
  QString refused;
  // Counts only code units ahead of the cursor: in "a€b" with pos 2, the euro sign goes and pos
  // becomes 1.
  int removedBeforePos = 0;
  kept.reserve(input.size());
  for (qsizetype i = 0; i < input.size();) {
    // A character beyond the basic plane is two code units: both go.
    const qsizetype units =
        input[i].isHighSurrogate() && i + 1 < input.size() && input[i + 1].isLowSurrogate() ? 2 : 1;
    const char16_t c = input[i].unicode();
    if (units == 1 && c != 0 && c <= kLastByteChar) {
      kept.append(input[i]);
    } else {
      const QString ch = input.mid(i, units);
      if (!refused.contains(ch)) refused.append(ch);
      // Counts just the part of a surrogate pair that lies before pos, so pos cannot drop below
      // zero.
      if (i < pos) removedBeforePos += static_cast<int>(std::min<qsizetype>(units, pos - i));
    }
    i += units;
  }
  if (!refused.isEmpty()) {
    input = kept;
    pos -= removedBeforePos;
    emit Refused(refused);
  }
  return Acceptable;
}

QString RefusedCharsNotice(const QString& chars) {
  QStringList quoted;
  // Goes by code points, so a surrogate pair is quoted as one character.
  for (char32_t c : chars.toUcs4()) quoted.append(QStringLiteral("\"%1\"").arg(QString::fromUcs4(&c, 1)));
  // TRANSLATORS: %1 is the list of characters left out.
  const char* text = quoted.size() == 1 ? Tr("%1 was left out: the file holds only Western European (Latin-1) characters.")
                                        : Tr("%1 were left out: the file holds only Western European (Latin-1) characters.");
  return ToQt(text).arg(quoted.join(QStringLiteral(", ")));
}

void LimitToByteText(QLineEdit* box) {
  // The box is the validator's parent and deletes it.
  auto* validator = new ByteTextValidator(box);
  QObject::connect(validator, &ByteTextValidator::Refused, box, [box](const QString& chars) {
    QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), RefusedCharsNotice(chars), box);
  });
  box->setValidator(validator);
}
