/*
 * Converts between decimal text and whole units using integers only. ParseDecimal gathers digits
 * up to the scale and then multiplies by the power of ten still missing; FormatDecimal splits the
 * units again by division.
 */
#include "radio/decimal.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

long long Pow10(int n) {
  long long p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

}  // namespace

DecimalStatus ParseDecimal(std::string_view text, int scale, long long& value) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  if (text.empty()) return DecimalStatus::Empty;
  bool negative = false;
  if (text.front() == '+' || text.front() == '-') {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  long long units = 0;
  bool tooLarge = false;
  bool tooPrecise = false;
  bool point = false;
  int places = 0;  // digits read after the point
  int digits = 0;
  for (char c : text) {
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    if (!IsDigit(c)) return DecimalStatus::NotANumber;
    // Counted apart from places so that a lone "." or "-" is rejected while "7." and ".5" pass.
    ++digits;
    const int d = c - '0';
    if (point && places >= scale) {
      // Beyond the scale only zeros keep the value exact.
      if (d != 0) tooPrecise = true;
      continue;
    }
    if (point) ++places;
    // Tested before multiplying, so units stays near the limit and cannot overflow. The loop goes
    // on after setting the flag, so a later stray letter still gives NotANumber.
    if (units > kDecimalLimit / 10) tooLarge = true;
    else units = units * 10 + d;
  }
  if (digits == 0) return DecimalStatus::NotANumber;
  if (tooLarge) return DecimalStatus::TooLarge;
  if (tooPrecise) return DecimalStatus::TooPrecise;
  // "146.52" with scale 6 arrives as 14652 with 2 places; rest is 10^4, giving 146520000.
  const long long rest = Pow10(scale - places);
  if (units > kDecimalLimit / rest) return DecimalStatus::TooLarge;
  units *= rest;
  if (units > kDecimalLimit) return DecimalStatus::TooLarge;
  value = negative ? -units : units;
  return DecimalStatus::Ok;
}

std::string FormatDecimal(long long value, int scale) {
  const long long p = Pow10(scale);
  // Negated as unsigned, because the most negative value has no positive counterpart in long long.
  const unsigned long long mag =
      value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  std::string out = value < 0 ? "-" : "";
  out += std::to_string(mag / static_cast<unsigned long long>(p));
  if (scale > 0) {
    std::string frac = std::to_string(mag % static_cast<unsigned long long>(p));
    out += '.';
    // Restores zeros lost by to_string: 5 with scale 3 has the fraction "5", padded to "0.005".
    out += std::string(static_cast<std::size_t>(scale) - frac.size(), '0') + frac;
  }
  return out;
}
