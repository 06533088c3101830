// Source files for the merge: a radio data file of another layout, built
// field by field, and the bytes of a document of this program's layout.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "doc_fixture.h"
#include "radio/merge.h"

// One channel of a file of another layout.
struct ForeignChan {
  std::uint32_t rx = 14652000;  // 10 Hz units
  std::uint32_t tx = 14652000;
  unsigned char flags = 0x01;   // in use
  std::uint16_t tone = 0;
  const char* alpha = "";
  const char* comment = "";
};

// A file of another layout whose tables sit at other places and strides
// than a document's, so a reader that assumes the document's layout fails.
struct ForeignFile {
  std::string tag = "XY99";
  std::string radioName = "Other Radio 2000";
  int commonSize = 16, alphaSize = 8, commentSize = 40;
  std::vector<ForeignChan> chans;

  int CommonOfs() const { return 200; }
  int AlphaOfs() const { return CommonOfs() + Count() * commonSize; }
  int CommentOfs() const { return AlphaOfs() + Count() * alphaSize; }
  int Count() const { return static_cast<int>(chans.size()); }
  int Size() const { return CommentOfs() + Count() * commentSize; }

  std::vector<unsigned char> Bytes() const {
    std::vector<unsigned char> b(static_cast<std::size_t>(Size()), 0);
    std::memcpy(b.data(), "RDF", 4);
    std::memcpy(b.data() + 4, tag.data(), 4);
    Put32(b, 8, 3);
    Put32(b, 12, static_cast<std::uint32_t>(Size()));
    std::memcpy(b.data() + 16, radioName.data(), radioName.size());
    Put16(b, 56, static_cast<std::uint16_t>(Count()));
    Put16(b, 58, static_cast<std::uint16_t>(commonSize));
    Put16(b, 60, static_cast<std::uint16_t>(alphaSize));
    Put16(b, 62, static_cast<std::uint16_t>(commentSize));
    Put32(b, 64, static_cast<std::uint32_t>(CommonOfs()));
    Put32(b, 68, static_cast<std::uint32_t>(AlphaOfs()));
    Put32(b, 72, static_cast<std::uint32_t>(CommentOfs()));
    Put32(b, 76, 0);
    for (int j = 0; j < Count(); ++j) {
      const ForeignChan& c = chans[static_cast<std::size_t>(j)];
      const int r = CommonOfs() + j * commonSize;
      b[static_cast<std::size_t>(r)] = c.flags;
      Put32(b, r + 2, c.rx);
      Put32(b, r + 6, c.tx);
      Put16(b, r + 10, c.tone);
      std::strncpy(reinterpret_cast<char*>(b.data()) + AlphaOfs() + j * alphaSize, c.alpha,
                   static_cast<std::size_t>(alphaSize));
      std::strncpy(reinterpret_cast<char*>(b.data()) + CommentOfs() + j * commentSize, c.comment,
                   static_cast<std::size_t>(commentSize));
    }
    return b;
  }

  static void Put16(std::vector<unsigned char>& b, int ofs, std::uint16_t v) {
    b[static_cast<std::size_t>(ofs)] = static_cast<unsigned char>(v);
    b[static_cast<std::size_t>(ofs) + 1] = static_cast<unsigned char>(v >> 8);
  }
  static void Put32(std::vector<unsigned char>& b, int ofs, std::uint32_t v) {
    for (int k = 0; k < 4; ++k) b[static_cast<std::size_t>(ofs + k)] = static_cast<unsigned char>(v >> (8 * k));
  }
};

inline std::vector<unsigned char> DocBytes(FT50DATAFILE doc) {
  SyncMemCommon(&doc);
  return std::vector<unsigned char>(doc.bytes(), doc.bytes() + DOC_FILE_SIZE);
}

inline MergeSource Parse(const std::vector<unsigned char>& bytes) {
  MergeSource src;
  const std::string msg = ReadFileForMerge(bytes, "src.rdf", src);
  return src;
}

// A document whose channels are all free, except those listed (0-based).
inline FT50DATAFILE DocWithUsed(const std::vector<int>& used) {
  FT50DATAFILE doc = NewDoc();
  for (int i = 0; i < FT50_MAX_MEM_CHANS; ++i) doc.image.memInfo[i] = 0;
  for (int i : used) Program(doc, i, {.rxKHz = 145000 + i});
  return doc;
}
