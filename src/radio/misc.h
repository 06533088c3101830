// Value encodings: packed BCD, the radio's character codes, frequency text,
// small string helpers.
#pragma once

long GetBcd(const unsigned char* src, int digits);
void SetBcd(unsigned char* dst, long value, int digits);
void AsciiToFT50(unsigned char* dst, const char* text, int count);
// The character one radio code stands for: codes 0 to 47 their LegalAlpha
// character, every other code "?".  The one decoder of the radio's texts.
char FT50CharOf(unsigned char code);
void FT50ToAscii(char* dst, const unsigned char* codes, int count);  // writes count chars + NUL
// Whether c is stored as a radio code that reads back as c again: the
// characters an alpha tag can hold as typed (the codes from 48 on all read
// back as "?").
bool IsAlphaTagChar(char c);
long FreqStrToLong(const char* text);
void FormatFreq(long kHz, char* dst);  // "%ld.%03ld"; dst of at least 16 bytes
int CharToHex(int ch);
char HexToChar(int value);
int IsStrAllSpaces(const char* s);
void StripTrailingSpaces(char* s);
