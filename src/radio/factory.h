// The constant tables: the factory image, the tone and code tables and the
// radio's character set.
#pragma once

#include "ft50.h"

constexpr int CTCSS_COUNT = 39;
constexpr int DCS_COUNT = 104;
constexpr int LEGAL_ALPHA_LEN = 60;
constexpr int LEGAL_ALPHA_DECODE_LIMIT = 48;  // codes from here on decode as "?"
constexpr unsigned char FT50_SPACE_CODE = 36;

extern const FT50DATA FT50FactoryImage;
extern const unsigned short CtcssTable[CTCSS_COUNT];  // tenths of Hz
extern const unsigned short DcsTable[DCS_COUNT];      // octal digits read as decimal
extern const char LegalAlpha[LEGAL_ALPHA_LEN + 1];

void SetFactory(FT50DATA* image);
