// Decimal numbers as text, read and written exactly: a value is a whole
// number of units of 10^-scale (Hz for MHz with scale 6, tenths of Hz for a
// tone with scale 1), so nothing passes through binary floating point.
#pragma once

#include <string>
#include <string_view>

enum class DecimalStatus {
  Ok,
  Empty,       // nothing but blanks
  NotANumber,  // anything but an optional sign, digits and one point
  TooPrecise,  // a digit other than 0 beyond the scale's places
  TooLarge,    // more than kDecimalLimit units
};

// The largest magnitude ParseDecimal gives, in units.
inline constexpr long long kDecimalLimit = 1'000'000'000'000'000LL;

// Reads text such as "146.52", "442.4625", "-0.6", "+5", ".5", "023" or "7."
// as value x 10^-scale (scale 0 to 9).  Blanks before and after are ignored;
// there is no exponent and no digit grouping.  value is set only with Ok.
DecimalStatus ParseDecimal(std::string_view text, int scale, long long& value);

// value x 10^-scale with exactly scale decimals: 146520000 with scale 6 is
// "146.520000", 885 with scale 1 is "88.5", -600 with scale 3 is "-0.600".
std::string FormatDecimal(long long value, int scale);
