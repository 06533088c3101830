// Writes the seed corpora of the fuzz targets into fuzz/*/corpus (run from
// the source tree's root: build/fuzz/fuzz_make_seeds).  The seeds are
// committed; this program says how each was made.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "clone/wire.h"
#include "radio/chancsv.h"
#include "radio/datafile.h"
#include "radio/factory.h"
#include "radio/memchan.h"
#include "radio/misc.h"

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

namespace {

void Write(const std::string& target, const std::string& name, const Bytes& b) {
  const fs::path dir = fs::path("fuzz") / target / "corpus";
  fs::create_directories(dir);
  std::ofstream(dir / name, std::ios::binary)
      .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}
void WriteText(const std::string& target, const std::string& name, const std::string& s) {
  Write(target, name, Bytes(s.begin(), s.end()));
}
// A profile file: the section and its entries.
void WriteProfile(const std::string& name, const std::string& entries) {
  WriteText("profile", name, "[Quorlin]\n" + entries);
}

FT50DATAFILE NewDoc() {
  FT50DATAFILE doc;
  InitNewDocHeader(&doc);
  SetFactory(&doc.image);
  return doc;
}

// A few channels as a user programs them: repeaters with shift and tones, a
// split channel, a DCS one, tags and comments.
FT50DATAFILE ProgrammedDoc() {
  FT50DATAFILE doc = NewDoc();
  struct Chan {
    int index;
    long rx;
    int shiftMode;
    long shift;
    int toneMode;
    int ctcss;
    const char* tag;
    const char* comment;
  };
  const Chan chans[] = {
      {0, 146520, 0, 0, 0, 0, "CALL", "National calling"},
      {1, 146940, 1, 600, 1, 12, "RPT1", "Club repeater"},
      {2, 442100, 2, 5000, 2, 20, "UHF", "Tone squelch"},
      {3, 147000, 3, 144500, 0, 0, "", "Split"},
      {4, 446000, 0, 0, 3, 0, "DCS", ""},
      {99, 162550, 0, 0, 0, 0, "WX", "Weather"},
      {100, 144000, 0, 0, 0, 0, "", "Lower scan limit"},
      {101, 148000, 0, 0, 0, 0, "", "Upper scan limit"},
  };
  for (const Chan& c : chans) {
    FT50MCHN& rec = doc.image.mem[c.index];
    std::memset(&rec, 0, sizeof rec);
    SetBcd(rec.RxFreqField(), c.rx, 6);
    SetBcd(rec.ShiftField(), c.shift, 6);
    rec.SetShiftMode(c.shiftMode);
    rec.SetToneMode(c.toneMode);
    rec.SetCtcssIndex(c.ctcss);
    AsciiToChanAlpha(&rec, c.tag);
    doc.image.memInfo[c.index] = MEMINFO_USED | MEMINFO_SHOWN;
    std::strncpy(doc.comments[c.index], c.comment, DOC_COMMENT_SIZE - 1);
    std::strncpy(doc.alpha[c.index], c.tag, DOC_ALPHA_SIZE - 1);
  }
  std::strcpy(doc.Comment(), "Seed document");
  SyncMemCommon(&doc);
  return doc;
}

Bytes BytesOf(const FT50DATAFILE& doc) { return Bytes(doc.bytes(), doc.bytes() + DOC_FILE_SIZE); }

// The stream a radio holding image sends.
Bytes StreamOf(const FT50DATA& image) {
  Bytes s;
  for (int b = 0; b < CLONE_NUM_BLOCKS; ++b) {
    const unsigned char* p = image.bytes() + BlockWriteImageOffset[b];
    s.insert(s.end(), p, p + BlockSize[b]);
  }
  return s;
}

// Records of the clone targets: up to 63 bytes each.
void Chunks(Bytes& out, const unsigned char* p, int n, unsigned char flags = 0) {
  while (n > 0) {
    const int k = n < 63 ? n : 63;
    out.push_back(static_cast<unsigned char>(k | flags));
    out.insert(out.end(), p, p + k);
    p += k;
    n -= k;
  }
}
void Pause(Bytes& out, int passes) {
  while (passes > 0) {
    const int k = passes < 255 ? passes : 255;
    out.push_back(0x80);
    out.push_back(static_cast<unsigned char>(k));
    passes -= k;
  }
}

// What the computer hears while reading a radio: each block, then the echo
// of its acknowledgement; after the last the echo and the checksum (in
// either order).  A fault can be put at one block: silence (the timeout,
// then Retry and nothing more), a garbled echo (Retry, then the whole stream
// again) or a receive error (Retry and nothing more).
Bytes ReadSession(const FT50DATA& image, bool checksumFirst, int silenceAtBlock = -1, int badEchoAtBlock = -1,
                  int errorAtBlock = -1) {
  const Bytes s = StreamOf(image);
  unsigned sum = 0;
  for (unsigned char c : s) sum += c;
  Bytes out;
  for (int b = 0; b < CLONE_NUM_BLOCKS; ++b) {
    if (b == silenceAtBlock) {
      Chunks(out, s.data() + BlockOffset[b], BlockSize[b] / 2);
      Pause(out, 250);      // 12.5 s: the receive timeout
      out.push_back(0x00);  // Retry
      return out;
    }
    if (b == errorAtBlock) {
      Chunks(out, s.data() + BlockOffset[b], 20, 0x40);  // a receive error with these bytes
      out.push_back(0x00);                               // Retry
      return out;
    }
    Chunks(out, s.data() + BlockOffset[b], BlockSize[b]);
    if (b < 6) {
      const unsigned char echo = b == badEchoAtBlock ? 0x15 : CLONE_ACK;
      Chunks(out, &echo, 1);
      if (b == badEchoAtBlock) {
        out.push_back(0x00);  // Retry: the radio starts again from block 0
        const Bytes again = ReadSession(image, checksumFirst);
        out.insert(out.end(), again.begin(), again.end());
        return out;
      }
    }
  }
  const unsigned char tail[2] = {checksumFirst ? static_cast<unsigned char>(sum) : CLONE_ACK,
                                 checksumFirst ? CLONE_ACK : static_cast<unsigned char>(sum)};
  Chunks(out, tail, 2);
  return out;
}

// What a radio in load mode answers, on a line that echoes: after each
// block (once its echo has been read back) an acknowledgement.
Bytes WriteSession(unsigned char mode, unsigned char reply = CLONE_ACK, int replyAtBlock = -1, int okAtBlock = -1) {
  Bytes out{mode};
  // Passes to wait before each acknowledgement: the echo of the block must
  // have been read back (30 bytes a look, block 5 piece by piece).
  const int wait[CLONE_NUM_BLOCKS] = {2, 3, 6, 3, 3, 130, 70};
  for (int b = 0; b < CLONE_NUM_BLOCKS; ++b) {
    Pause(out, wait[b]);
    const unsigned char r = b == replyAtBlock ? reply : CLONE_ACK;
    Chunks(out, &r, 1, b == okAtBlock ? 0x40 : 0);
    if (b == replyAtBlock) {
      // The refusal's message is answered, OK is pressed again and the
      // radio takes the whole image this time.
      out.push_back(0x00);
      out.push_back(0x40);
      const Bytes again = WriteSession(mode);
      out.insert(out.end(), again.begin() + 1, again.end());
      return out;
    }
  }
  return out;
}

// A radio data file of another layout for the merge: its common records,
// alpha texts and comments at other places and strides than a document's.
Bytes ForeignMergeFile(int commonSize, int alphaSize, int commentSize) {
  struct Chan {
    std::uint32_t rx, tx;  // 10 Hz
    unsigned char flags;
    std::uint16_t tone;
    const char* alpha;
    const char* comment;
  };
  const Chan chans[] = {
      {14694000, 14634000, 0x17, 1000, "NRTH", "Club rpt north"},
      {14725500, 14785500, 0x23, 1318, "STH", "Club rpt south"},
      {7599500, 7599500, 0x01, 0, "", "below range"},
      {16255000, 16255000, 0x01, 0, "WX1", "NOAA weather"},
      // The last channel is merged, so its texts are read up to the file's
      // very end.
      {44410000, 44910000, 0x2F, 1000, "HILL", "UHF rpt hilltop"},
  };
  const int n = static_cast<int>(std::size(chans));
  const int common = 200, alpha = common + n * commonSize, comment = alpha + n * alphaSize;
  Bytes b(static_cast<std::size_t>(comment + n * commentSize), 0);
  auto put = [&](int ofs, std::uint32_t v, int width) {
    for (int k = 0; k < width; ++k) b[static_cast<std::size_t>(ofs + k)] = static_cast<unsigned char>(v >> (8 * k));
  };
  std::memcpy(b.data(), "RDF\0XY99", 8);
  put(8, 3, 4);
  put(12, static_cast<std::uint32_t>(b.size()), 4);
  std::memcpy(b.data() + 16, "Other Radio 2000", 16);
  put(56, static_cast<std::uint32_t>(n), 2);
  put(58, static_cast<std::uint32_t>(commonSize), 2);
  put(60, static_cast<std::uint32_t>(alphaSize), 2);
  put(62, static_cast<std::uint32_t>(commentSize), 2);
  put(64, static_cast<std::uint32_t>(common), 4);
  put(68, static_cast<std::uint32_t>(alpha), 4);
  put(72, static_cast<std::uint32_t>(comment), 4);
  for (int j = 0; j < n; ++j) {
    const int r = common + j * commonSize;
    b[static_cast<std::size_t>(r)] = chans[j].flags;
    put(r + 2, chans[j].rx, 4);
    put(r + 6, chans[j].tx, 4);
    put(r + 10, chans[j].tone, 2);
    std::memcpy(b.data() + alpha + j * alphaSize, chans[j].alpha,
                std::min<std::size_t>(std::strlen(chans[j].alpha), static_cast<std::size_t>(alphaSize)));
    std::memcpy(b.data() + comment + j * commentSize, chans[j].comment,
                std::min<std::size_t>(std::strlen(chans[j].comment), static_cast<std::size_t>(commentSize)));
  }
  return b;
}

}  // namespace

int main() {
  // Files.
  const FT50DATAFILE factory = NewDoc();
  FT50DATAFILE synced = factory;
  SyncMemCommon(&synced);
  Write("datafile", "factory.rdf", BytesOf(synced));
  FT50DATAFILE tpl = synced;
  std::memcpy(tpl.header, DOC_MAGIC_TPL, 4);
  Write("datafile", "factory.tpl", BytesOf(tpl));
  const FT50DATAFILE programmed = ProgrammedDoc();
  Write("datafile", "programmed.rdf", BytesOf(programmed));
  Bytes b = BytesOf(programmed);
  b.resize(DOC_HEADER_SIZE);
  Write("datafile", "header-only.rdf", b);
  b = BytesOf(programmed);
  std::memcpy(b.data() + 4, "VX-8", 4);
  std::memcpy(b.data() + 16, "Yaesu VX-8", 11);
  Write("datafile", "other-radio.rdf", b);
  b = BytesOf(programmed);
  b[56] = 0xFF;  // a channel count beyond the tables
  b[57] = 0xFF;
  b.resize(9300, 0xEE);
  Write("datafile", "odd-count-trailing.rdf", b);

  // The clone read.
  Write("clone_read", "factory-stream", ReadSession(FT50FactoryImage, false));
  Write("clone_read", "checksum-before-echo", ReadSession(programmed.image, true));
  Write("clone_read", "timeout-retry", [&] {
    Bytes s = ReadSession(FT50FactoryImage, false, 5);
    const Bytes again = ReadSession(FT50FactoryImage, false);
    s.insert(s.end(), again.begin(), again.end());
    return s;
  }());
  Write("clone_read", "no-checksum", [&] {
    Bytes s = ReadSession(FT50FactoryImage, false);
    s.resize(s.size() - 3);  // the echo of the last acknowledgement, then silence
    Chunks(s, &CLONE_ACK, 1);
    return s;
  }());
  Write("clone_read", "bad-echo", ReadSession(FT50FactoryImage, false, -1, 2));
  Write("clone_read", "line-error-retry", [&] {
    Bytes s = ReadSession(FT50FactoryImage, false, -1, -1, 4);
    const Bytes again = ReadSession(FT50FactoryImage, false);
    s.insert(s.end(), again.begin(), again.end());
    return s;
  }());

  // The clone write.
  Write("clone_write", "echo-ack", WriteSession(1));
  Write("clone_write", "nak-at-block-3", WriteSession(1, 0x15, 3));
  Write("clone_write", "ok-while-sending", WriteSession(1, CLONE_ACK, -1, 2));
  Write("clone_write", "no-echo", WriteSession(0));
  Write("clone_write", "template-wanted", WriteSession(3));
  Write("clone_write", "usa-template", WriteSession(1 | 2 | 4));
  Write("clone_write", "other-template", WriteSession(1 | 2 | 8));
  Write("clone_write", "missing-template", WriteSession(1 | 2 | 12));

  // The profile.
  WriteProfile("typical.ini",
               "Com=1\nComDevice=/dev/ttyUSB0\nDataDir=/home/user/Radio\n"
               "TemplateFile=/home/user/Radio/USA.tpl\nUseTemplate=1\nCalibrate=250000\n");
  WriteText("profile", "first-run.ini", "");
  WriteText("profile", "hand-written.ini",
            "; typed by hand\r\n[Other]\r\nCom=7\r\n[quorlin]\r\n  datadir = C:\\RADIO\\My, Radio \r\n"
            "TemplateFile=\"usa.tpl\"\r\nUseTemplate='0'\r\nCom\r\n[Quorlin]\r\nCom=2\r\n");
  WriteProfile("odd-values.ini", "Com=-3\nDataDir=\nTemplateFile=usa\nUseTemplate=0off\nCalibrate=  +12abc\n");
  WriteProfile("large-numbers.ini",
               "Com=70000\nCalibrate=99999999999999999999\nUseTemplate=\nTemplateFile=C:\\RADIO\\usa.TPL\n");
  WriteProfile("negative-calibration.ini", "Com=2\nCalibrate=-250000\nUseTemplate=0\n");
  WriteProfile("windows.ini", "Com=9\nDataDir=C:\\RADIO\nTemplateFile=C:\\RADIO\\TEMPLATE.TPL\n");

  // Channel lists.
  const std::string header =
      "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,"
      "CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\n";
  WriteText("csv", "header-only.csv", header);
  WriteText("csv", "programmed-export.csv", ExportChannelsCsv(programmed));
  WriteText("csv", "factory-export.csv", ExportChannelsCsv(synced));
  WriteText("csv", "repeaters.csv",
            header +
                "1,RPT1,146.940000,-,0.600000,Tone,100.0,88.5,023,NN,023,Tone->Tone,FM,5,,5.0W,Club,,,,\n"
                "2,UHF,442.462500,+,5.000000,TSQL,88.5,123.0,023,NN,023,,NFM,12.5,S,1.0W,,,,,\n"
                "3,SPLT,147.000000,split,144.500000,,88.5,88.5,023,NN,023,,FM,10,,0.1W,Split,,,,\n"
                "4,DCS,446.000000,,0.000000,DTCS,88.5,88.5,754,NN,754,,FM,25,,2.5W,,,,,\n"
                "5,AIR,121.500000,,0.000000,,88.5,88.5,023,NN,023,,AM,25,,Low,,,,,\n"
                "6,FMBC,100.100000,,0.000000,,88.5,88.5,023,NN,023,,WFM,50,,High,,,,,\n");
  WriteText("csv", "quoted-comments-crlf.csv",
            "Location,Frequency,Name,Comment\r\n"
            "1,146.520,CALL,\"Calling, national \"\"simplex\"\"\"\r\n"
            "2,162.550,wx,\"two\r\nlines\"\r\n"
            "\r\n"
            "3,446.0125,PMR,caf\xc3\xa9 \xe2\x82\xac\r\n");
  WriteText("csv", "bom-short-columns.csv",
            "\xef\xbb\xbflocation , FREQUENCY,Duplex,Offset,Tone,rToneFreq\n"
            "1,145.500\n"
            "2,145.600,+,0.6,Tone,67.0\n"
            "1,145.700\n"
            "111,145.800\n"
            "x,145.900\n"
            ",146.000\n"
            "7,250.000\n"
            "8,1300.000\n"
            "9,145.5001\n"
            "10,145.500,off\n");
  WriteText("csv", "unclosed-quote.csv", "Location,Frequency,Comment\n1,146.520,\"never closed\n");
  WriteText("csv", "rows-without-header.tsv", "1\tCALL\t146.520000\n2\t\t146.940000\t-\t0.600000\tTone\t100.0\n");
  WriteText("csv", "semicolons-decimal-commas.csv",
            "Location;Frequency;Duplex;Offset;Tone;rToneFreq;TStep;Power\n1;145,500;-;0,6;Tone;88,5;12,5;2,5W\n");
  // A spreadsheet's "Unicode text": UTF-16, little-endian, with its mark.
  std::string utf16 = "\xFF\xFE";
  for (char c : std::string("Location\tFrequency\tDuplex\tOffset\r\n1\t146.52\t\t\r\n2\t146.52\tsplit\t223.5\r\n")) {
    utf16 += std::string{c, '\0'};
  }
  WriteText("csv", "unicode-text.txt", utf16);

  // Merge sources: a file of this layout, and one of another layout whose
  // tables sit elsewhere, with repeaters, a weather channel and a channel
  // below the radio's range.
  // Each input starts with the dialog's settings (see fuzz_merge.cpp).
  auto merge = [](const std::string& name, unsigned char flags, unsigned char start, const std::string& key,
                  const Bytes& file) {
    Bytes in{flags, start, static_cast<unsigned char>(key.size())};
    in.insert(in.end(), key.begin(), key.end());
    in.insert(in.end(), file.begin(), file.end());
    Write("merge", name, in);
  };
  constexpr unsigned char kUseKey = 1, kHamOnly = 2, kOverwrite = 4, kProposed = 8;
  merge("programmed.rdf", kProposed, 0, "", BytesOf(programmed));
  merge("programmed-overwrite-at-1.rdf", kOverwrite, 1, "", BytesOf(programmed));
  merge("foreign.rdf", kProposed | kUseKey, 0, "rpt", ForeignMergeFile(16, 8, 40));
  merge("foreign-ham-overwrite.rdf", kHamOnly | kOverwrite, 108, "", ForeignMergeFile(16, 8, 40));
  merge("foreign-empty-texts.rdf", kProposed, 0, "", ForeignMergeFile(12, 0, 0));
  // Tables of exactly the widths the merge copies, the last ending with
  // the file.
  merge("foreign-tight.rdf", kProposed, 0, "", ForeignMergeFile(12, 5, 32));
  Bytes tiny = ForeignMergeFile(12, 5, 32);
  tiny[12] = 100;  // a declared size below the header's
  tiny[13] = 0;
  merge("declared-below-header.rdf", kProposed, 0, "", tiny);
  Bytes beyond = ForeignMergeFile(12, 5, 32);
  beyond[72] = 0xF0;  // the comments past the file's end
  merge("comments-beyond-end.rdf", kProposed, 0, "", beyond);
  return 0;
}
