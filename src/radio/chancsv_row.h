// One row of a channel list: its fields by column, and the reading of a
// row into a channel.  Private to the channel-list files.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "radio/chancsv.h"
#include "radio/chancsv_columns.h"

namespace chancsv {

// The row's fields, by column; a column the file lacks reads as empty.
class CsvRow {
 public:
  // decimalComma: a comma in a number is the decimal point.
  CsvRow(const std::vector<std::string>& fields, const std::array<int, kCsvColumns.size()>& where,
         bool decimalComma = false)
      : fields_(fields), where_(where), decimalComma_(decimalComma) {}
  // The field without the blanks around it.
  std::string operator[](Col c) const { return Trim(Raw(c)); }
  std::string Raw(Col c) const {
    const int k = where_[c];
    return k >= 0 && static_cast<std::size_t>(k) < fields_.size() ? fields_[static_cast<std::size_t>(k)] : "";
  }
  // A field that holds a number: as operator[], with a decimal comma (the
  // one comma of a field without a point) read as the point.
  std::string Number(Col c) const {
    std::string s = (*this)[c];
    const std::size_t comma = s.find(',');
    if (decimalComma_ && comma != std::string::npos && s.find(',', comma + 1) == std::string::npos &&
        s.find('.') == std::string::npos) {
      s[comma] = '.';
      commaRead_ = true;
    }
    return s;
  }
  // Whether Number has read a decimal comma.
  bool CommaRead() const { return commaRead_; }

 private:
  const std::vector<std::string>& fields_;
  const std::array<int, kCsvColumns.size()>& where_;
  bool decimalComma_;
  mutable bool commaRead_ = false;
};

// Fills out from one row placed at the 0-based channel position, or gives
// the reason the FT-50 cannot hold it.
std::string ReadCsvRow(const CsvRow& row, int position, CsvChannelRow& out);

}  // namespace chancsv
