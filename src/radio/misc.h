// Value encodings: packed BCD, the radio's character codes, frequency text,
// small string helpers, and the geometry of centring a dialog.
#pragma once

long GetBcd(const unsigned char* src, int digits);
void SetBcd(unsigned char* dst, long value, int digits);
void AsciiToFT50(unsigned char* dst, const char* text, int count);
void FT50ToAscii(char* dst, const unsigned char* codes, int count);  // writes count chars + NUL
long FreqStrToLong(const char* text);
void FormatFreq(long kHz, char* dst);  // "%ld.%03ld"; dst of at least 16 bytes
int CharToHex(int ch);
char HexToChar(int value);
int IsStrAllSpaces(const char* s);
void StripTrailingSpaces(char* s);

// CenterPopup's arithmetic, free of any window system: where the top-left
// corner of a window of size (w, h) goes so that its centre lies on the centre
// of the area (ax, ay, aw, ah); negative coordinates become 0.
struct PopupPos {
  int x;
  int y;
};
PopupPos CenterPopupPos(int w, int h, int ax, int ay, int aw, int ah);
