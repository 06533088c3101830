// The FT-50's records, byte for byte as the radio and the data files hold them.
//
// FT50DATA is the 3594-byte clone image, FT50MCHN the 16-byte channel record
// and FT50DATAFILE the 9184-byte document (header, common records, image,
// alpha texts, comments) that is also the exact layout of .rdf and .tpl files.
// All three are standard-layout structs made only of bytes, so they have no
// padding, can be copied and compared whole, and every region has a name and
// a checked offset.  Bytes the program does not interpret are kept in named
// "unk"/"rs" arrays so they travel through every load, edit and save intact.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// ---------------------------------------------------------------------------
// Sizes and counts
// ---------------------------------------------------------------------------
constexpr int FT50_IMAGE_SIZE = 3594;     // the clone image
constexpr int FT50_MCHN_SIZE = 16;        // one channel record
constexpr int FT50_MAX_MEM_CHANS = 110;   // what the format's tables hold
constexpr int FT50_NUM_VFOS = 10;
constexpr int FT50_AUTODIAL_COUNT = 8;    // memories the program edits
constexpr int FT50_AUTODIAL_SIZE = 20;    // 4 label bytes + 16 digit bytes
constexpr int FT50_AUTODIAL9_SIZE = 36;   // 4 label bytes + 32 digit bytes
constexpr int FT50_CODEMEM_COUNT = 8;
constexpr int FT50_CWID_LEN = 16;

constexpr int DOC_FILE_SIZE = 9184;
constexpr int DOC_HEADER_SIZE = 180;
constexpr int DOC_COMMON_SIZE = 12;       // one common record
constexpr int DOC_ALPHA_SIZE = 5;         // one alpha text
constexpr int DOC_COMMENT_SIZE = 32;      // one channel comment
constexpr int DOC_COMMENT_MAX = 79;       // characters of the document comment
constexpr int DOC_RADIO_NAME_SIZE = 40;

// Receive limits of the radio, in kHz.
constexpr long MINFREQHZ = 76000;
constexpr long MAXFREQHZ = 999990;

// ---------------------------------------------------------------------------
// FT50MCHN: one channel record (memory channel, VFO or home channel)
// ---------------------------------------------------------------------------
struct FT50MCHN {
  unsigned char b[FT50_MCHN_SIZE];

  // Byte 0
  int RefMismatch() const { return b[0] & 1; }
  int RxRefFlag() const { return (b[0] >> 1) & 1; }
  int TxRefFlag() const { return (b[0] >> 2) & 1; }
  int AlphaShown() const { return (b[0] >> 7) & 1; }
  void SetRefMismatch(int v) { SetBits(0, 0, 1, v); }
  void SetRxRefFlag(int v) { SetBits(0, 1, 1, v); }
  void SetTxRefFlag(int v) { SetBits(0, 2, 1, v); }
  void SetAlphaShown(int v) { SetBits(0, 7, 1, v); }
  // Byte 1
  int Step() const { return b[1] & 7; }
  int LowPower() const { return (b[1] >> 5) & 3; }
  int HighPower() const { return (b[1] >> 7) & 1; }
  void SetStep(int v) { SetBits(1, 0, 3, v); }
  void SetLowPower(int v) { SetBits(1, 5, 2, v); }
  void SetHighPower(int v) { SetBits(1, 7, 1, v); }
  // Byte 2
  int ShiftMode() const { return b[2] & 3; }
  int PagingMode() const { return (b[2] >> 2) & 7; }
  int CodeMem() const { return (b[2] >> 5) & 7; }
  void SetShiftMode(int v) { SetBits(2, 0, 2, v); }
  void SetPagingMode(int v) { SetBits(2, 2, 3, v); }
  void SetCodeMem(int v) { SetBits(2, 5, 3, v); }
  // Byte 3
  int CtcssIndex() const { return b[3] & 0x3F; }
  int ToneMode() const { return (b[3] >> 6) & 3; }
  void SetCtcssIndex(int v) { SetBits(3, 0, 6, v); }
  void SetToneMode(int v) { SetBits(3, 6, 2, v); }
  // Bytes 4 and 5
  int DcsIndex() const { return b[4]; }
  int RxMode() const { return b[5]; }
  void SetDcsIndex(int v) { b[4] = static_cast<unsigned char>(v); }
  void SetRxMode(int v) { b[5] = static_cast<unsigned char>(v); }
  // Packed-BCD fields and the alpha tag
  unsigned char* RxFreqField() { return b + 6; }
  const unsigned char* RxFreqField() const { return b + 6; }
  unsigned char* ShiftField() { return b + 9; }
  const unsigned char* ShiftField() const { return b + 9; }
  unsigned char* AlphaField() { return b + 12; }
  const unsigned char* AlphaField() const { return b + 12; }

 private:
  void SetBits(int byte, int shift, int width, int v) {
    const unsigned mask = ((1u << width) - 1u) << shift;
    b[byte] = static_cast<unsigned char>((b[byte] & ~mask) | ((static_cast<unsigned>(v) << shift) & mask));
  }
};
static_assert(sizeof(FT50MCHN) == FT50_MCHN_SIZE);

// Memory info byte bits.
constexpr unsigned char MEMINFO_USED = 0x01;
constexpr unsigned char MEMINFO_SHOWN = 0x02;  // 1 = not masked
constexpr unsigned char MEMINFO_SKIP = 0x04;

// VFO record order inside the image.
enum FT50Vfo : int {
  VFO_A144 = 0, VFO_A220, VFO_A300, VFO_A430, VFO_A800,
  VFO_B144, VFO_B220, VFO_B300, VFO_B430, VFO_B800,
};

// ---------------------------------------------------------------------------
// FT50DATA: the clone image.  Names ending in a number are regions the program
// never interprets ("unk") or that come from the template on write ("rs").
// ---------------------------------------------------------------------------
struct FT50DATA {
  unsigned char rsCloneHeader[10];           // 0     radio identification
  FT50MCHN vhfHome;                          // 10
  FT50MCHN uhfHome;                          // 26
  FT50MCHN mem[FT50_MAX_MEM_CHANS];          // 42
  unsigned char rsConfig[16];                // 1802  radio configuration block
  unsigned char unk1818[2];                  // 1818
  unsigned char memInfo[FT50_MAX_MEM_CHANS]; // 1820
  unsigned char unk1930[2];                  // 1930
  unsigned char rs1932[2];                   // 1932
  FT50MCHN vfo[FT50_NUM_VFOS];               // 1934
  unsigned char rs2094[24];                  // 2094  six radio-specific values
  unsigned char rs2118;                      // 2118
  unsigned char subDisplay;                  // 2119
  unsigned char unk2120;                     // 2120
  unsigned char autoPowerOff;                // 2121
  unsigned char timeOutTimer;                // 2122
  unsigned char locks;                       // 2123
  unsigned char rxBatterySaver;              // 2124
  unsigned char lampMode;                    // 2125
  unsigned char unk2126;                     // 2126
  unsigned char cwId[FT50_CWID_LEN];         // 2127  0xFF = empty position
  unsigned char unk2143;                     // 2143
  unsigned char artsMode;                    // 2144
  unsigned char artsBeep;                    // 2145
  unsigned char unk2146[2];                  // 2146
  unsigned char autodial[FT50_AUTODIAL_COUNT][FT50_AUTODIAL_SIZE];  // 2148
  unsigned char autodial9[FT50_AUTODIAL9_SIZE];                     // 2308
  unsigned char codeMem[FT50_CODEMEM_COUNT][2];                     // 2344
  unsigned char codeDecode;                  // 2360
  unsigned char pageSpeed;                   // 2361
  unsigned char pageDelay;                   // 2362
  unsigned char pageBeep;                    // 2363
  unsigned char answerBack;                  // 2364
  unsigned char rs2365[1101];                // 2365  radio-specific block
  unsigned char unk3466[8];                  // 3466
  unsigned char memOnly[2];                  // 3474  both 0 = memory-only mode
  unsigned char unk3476[26];                 // 3476
  unsigned char curMemChan;                  // 3502
  unsigned char curMemInfo;                  // 3503
  unsigned char rs3504[2];                   // 3504
  unsigned char set3506;                     // 3506  setting bits
  unsigned char set3507;                     // 3507
  unsigned char set3508;                     // 3508
  unsigned char unk3509[85];                 // 3509

  unsigned char* bytes() { return reinterpret_cast<unsigned char*>(this); }
  const unsigned char* bytes() const { return reinterpret_cast<const unsigned char*>(this); }
};
static_assert(sizeof(FT50DATA) == FT50_IMAGE_SIZE);

// Image offsets, for code that works on the image as bytes (the clone stream,
// the template overlay).  Each is checked against the struct above.
constexpr int IMG_CLONE_HEADER = 0;
constexpr int IMG_VHF_HOME = 10;
constexpr int IMG_UHF_HOME = 26;
constexpr int IMG_MEM_CHANS = 42;
constexpr int IMG_CONFIG = 1802;
constexpr int IMG_GENCOV = 1804;           // general coverage pair 1804-1805
constexpr int IMG_MEM_INFO = 1820;
constexpr int IMG_RS_1932 = 1932;
constexpr int IMG_VFOS = 1934;
constexpr int IMG_RS_2094 = 2094;
constexpr int IMG_RS_2118 = 2118;
constexpr int IMG_SUB_DISPLAY = 2119;
constexpr int IMG_CWID = 2127;
constexpr int IMG_ARTS_MODE = 2144;
constexpr int IMG_AUTODIAL = 2148;
constexpr int IMG_AUTODIAL9 = 2308;
constexpr int IMG_CODEMEM = 2344;
constexpr int IMG_RS_2365 = 2365;
constexpr int IMG_MEM_ONLY = 3474;
constexpr int IMG_CUR_MEM_CHAN = 3502;
constexpr int IMG_CUR_MEM_INFO = 3503;
constexpr int IMG_RS_3504 = 3504;
constexpr int IMG_SET_3506 = 3506;
constexpr int IMG_SET_3507 = 3507;
constexpr int IMG_SET_3508 = 3508;
static_assert(offsetof(FT50DATA, vhfHome) == IMG_VHF_HOME);
static_assert(offsetof(FT50DATA, uhfHome) == IMG_UHF_HOME);
static_assert(offsetof(FT50DATA, mem) == IMG_MEM_CHANS);
static_assert(offsetof(FT50DATA, rsConfig) == IMG_CONFIG);
static_assert(offsetof(FT50DATA, memInfo) == IMG_MEM_INFO);
static_assert(offsetof(FT50DATA, rs1932) == IMG_RS_1932);
static_assert(offsetof(FT50DATA, vfo) == IMG_VFOS);
static_assert(offsetof(FT50DATA, rs2094) == IMG_RS_2094);
static_assert(offsetof(FT50DATA, rs2118) == IMG_RS_2118);
static_assert(offsetof(FT50DATA, subDisplay) == IMG_SUB_DISPLAY);
static_assert(offsetof(FT50DATA, cwId) == IMG_CWID);
static_assert(offsetof(FT50DATA, artsMode) == IMG_ARTS_MODE);
static_assert(offsetof(FT50DATA, autodial) == IMG_AUTODIAL);
static_assert(offsetof(FT50DATA, autodial9) == IMG_AUTODIAL9);
static_assert(offsetof(FT50DATA, codeMem) == IMG_CODEMEM);
static_assert(offsetof(FT50DATA, rs2365) == IMG_RS_2365);
static_assert(offsetof(FT50DATA, memOnly) == IMG_MEM_ONLY);
static_assert(offsetof(FT50DATA, curMemChan) == IMG_CUR_MEM_CHAN);
static_assert(offsetof(FT50DATA, rs3504) == IMG_RS_3504);
static_assert(offsetof(FT50DATA, set3506) == IMG_SET_3506);

// The regions that come from the template on write, listed once, in the order
// the overlay copies them.
struct ImageRegion {
  int offset;
  int size;
};
constexpr ImageRegion FT50_RADIO_SPECIFIC_REGIONS[] = {
    {0, 10},                                               // clone header
    {1802, 16},                                            // configuration block
    {2094, 4}, {2098, 4}, {2102, 4}, {2106, 4}, {2110, 4}, {2114, 4},
    {2365, 1101},                                          // radio-specific block
    {1932, 2},
    {2118, 1},
    {3504, 1},
    {3505, 1},
};
// Byte set to 1 on write when the template's name is "USA".
constexpr int IMG_USA_FLAG = 1803;

// ---------------------------------------------------------------------------
// FT50DATAFILE: the document record and file layout.  Multi-byte header
// numbers are little-endian and unaligned, so they are read and written
// through the accessors below.
// ---------------------------------------------------------------------------
struct FT50DATAFILE {
  unsigned char header[DOC_HEADER_SIZE];                            // 0
  unsigned char common[FT50_MAX_MEM_CHANS][DOC_COMMON_SIZE];        // 180
  FT50DATA image;                                                   // 1500
  unsigned char unused5094[20];                                     // 5094
  char alpha[FT50_MAX_MEM_CHANS][DOC_ALPHA_SIZE];                   // 5114
  char comments[FT50_MAX_MEM_CHANS][DOC_COMMENT_SIZE];              // 5664

  unsigned char* bytes() { return reinterpret_cast<unsigned char*>(this); }
  const unsigned char* bytes() const { return reinterpret_cast<const unsigned char*>(this); }

  // Header field offsets.
  static constexpr int HDR_MAGIC = 0;         // 4 bytes: "RDF\0" or "TPL\0"
  static constexpr int HDR_TAG = 4;           // 4 bytes: "FT50"
  static constexpr int HDR_VERSION = 8;       // u32
  static constexpr int HDR_SIZE = 12;         // u32
  static constexpr int HDR_RADIO_NAME = 16;   // 40 bytes
  static constexpr int HDR_NUM_CHANS = 56;    // u16
  static constexpr int HDR_COMMON_SIZE = 58;  // u16
  static constexpr int HDR_ALPHA_SIZE = 60;   // u16
  static constexpr int HDR_COMMENT_SIZE = 62; // u16
  static constexpr int HDR_COMMON_OFS = 64;   // u32
  static constexpr int HDR_ALPHA_OFS = 68;    // u32
  static constexpr int HDR_COMMENTS_OFS = 72; // u32
  static constexpr int HDR_IMAGE_OFS = 76;    // u32
  static constexpr int HDR_RESERVED = 80;     // 20 bytes
  static constexpr int HDR_COMMENT = 100;     // 80 bytes, zero-terminated

  std::uint16_t GetU16(int ofs) const {
    return static_cast<std::uint16_t>(header[ofs] | (header[ofs + 1] << 8));
  }
  std::uint32_t GetU32(int ofs) const {
    return static_cast<std::uint32_t>(header[ofs]) | (static_cast<std::uint32_t>(header[ofs + 1]) << 8) |
           (static_cast<std::uint32_t>(header[ofs + 2]) << 16) | (static_cast<std::uint32_t>(header[ofs + 3]) << 24);
  }
  void SetU16(int ofs, std::uint16_t v) {
    header[ofs] = static_cast<unsigned char>(v);
    header[ofs + 1] = static_cast<unsigned char>(v >> 8);
  }
  void SetU32(int ofs, std::uint32_t v) {
    for (int k = 0; k < 4; ++k) header[ofs + k] = static_cast<unsigned char>(v >> (8 * k));
  }
  char* Comment() { return reinterpret_cast<char*>(header + HDR_COMMENT); }
  const char* Comment() const { return reinterpret_cast<const char*>(header + HDR_COMMENT); }
  const char* RadioName() const { return reinterpret_cast<const char*>(header + HDR_RADIO_NAME); }
};
static_assert(sizeof(FT50DATAFILE) == DOC_FILE_SIZE);
static_assert(offsetof(FT50DATAFILE, common) == 180);
static_assert(offsetof(FT50DATAFILE, image) == 1500);
static_assert(offsetof(FT50DATAFILE, unused5094) == 5094);
static_assert(offsetof(FT50DATAFILE, alpha) == 5114);
static_assert(offsetof(FT50DATAFILE, comments) == 5664);

// Values written into the header of a new document.
constexpr char DOC_MAGIC_RDF[4] = {'R', 'D', 'F', 0};
constexpr char DOC_MAGIC_TPL[4] = {'T', 'P', 'L', 0};
constexpr char DOC_RADIO_TAG[4] = {'F', 'T', '5', '0'};
constexpr std::uint32_t DOC_VERSION = 1;
constexpr const char* DOC_RADIO_NAME = "Yaesu FT-50";
constexpr int DOC_COMMON_OFS = 180;
constexpr int DOC_IMAGE_OFS = 1500;
constexpr int DOC_ALPHA_OFS = 5114;
constexpr int DOC_COMMENTS_OFS = 5664;

inline bool operator==(const FT50DATAFILE& a, const FT50DATAFILE& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}
inline bool operator==(const FT50DATA& a, const FT50DATA& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}
inline bool operator==(const FT50MCHN& a, const FT50MCHN& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}
