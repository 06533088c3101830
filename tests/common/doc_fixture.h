// A new document to test on: the header of a new document and the factory
// image, as the program makes one, plus a helper to program a channel.
#pragma once

#include <cstring>

#include "radio/datafile.h"
#include "radio/factory.h"
#include "radio/memchan.h"
#include "radio/misc.h"

struct ChanSetup {
  long rxKHz = 146520;
  int shiftMode = 0;
  long shiftKHz = 0;  // or the transmit frequency for split
  int toneMode = 0;
  int ctcss = 8;
  int dcs = 0;
  int paging = 0;
  const char* tag = "";
  unsigned char info = MEMINFO_USED | MEMINFO_SHOWN;
  const char* comment = "";
};

inline FT50DATAFILE NewDoc() {
  FT50DATAFILE doc;
  InitNewDocHeader(&doc);
  SetFactory(&doc.image);
  return doc;
}

// Programs channel i of an image: its whole record and its info byte.
inline void Program(FT50DATA& image, int i, const ChanSetup& s) {
  FT50MCHN& rec = image.mem[i];
  std::memset(&rec, 0, sizeof rec);
  SetBcd(rec.RxFreqField(), s.rxKHz, 6);
  SetBcd(rec.ShiftField(), s.shiftKHz, 6);
  rec.SetShiftMode(s.shiftMode);
  rec.SetToneMode(s.toneMode);
  rec.SetCtcssIndex(s.ctcss);
  rec.SetDcsIndex(s.dcs);
  rec.SetPagingMode(s.paging);
  AsciiToChanAlpha(&rec, s.tag);
  image.memInfo[i] = s.info;
}

// The same in a document, with the channel's comment.
inline void Program(FT50DATAFILE& doc, int i, const ChanSetup& s) {
  Program(doc.image, i, s);
  std::memset(doc.comments[i], 0, DOC_COMMENT_SIZE);
  std::strncpy(doc.comments[i], s.comment, DOC_COMMENT_SIZE - 1);
}
