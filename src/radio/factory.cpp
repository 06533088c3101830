#include "radio/factory.h"

#include <array>
#include <bit>
#include <cstring>
#include <initializer_list>

const unsigned short CtcssTable[CTCSS_COUNT] = {
    670,  693,  719,  744,  770,  797,  825,  854,  885,  915,  948,  974,  1000,
    1035, 1072, 1109, 1148, 1188, 1230, 1273, 1318, 1365, 1413, 1462, 1514, 1567,
    1622, 1679, 1738, 1799, 1862, 1928, 2035, 2107, 2181, 2257, 2336, 2418, 2503,
};

const unsigned short DcsTable[DCS_COUNT] = {
    23,  25,  26,  31,  32,  36,  43,  47,  51,  53,  54,  65,  71,  72,  73,  74,  114, 115,
    116, 122, 125, 131, 132, 134, 143, 145, 152, 155, 156, 162, 165, 172, 174, 205, 212, 223,
    225, 226, 243, 244, 245, 246, 251, 252, 255, 261, 263, 265, 266, 271, 274, 306, 311, 315,
    325, 331, 332, 343, 346, 351, 356, 364, 365, 371, 411, 412, 413, 423, 431, 432, 445, 446,
    452, 454, 455, 462, 464, 465, 466, 503, 506, 516, 523, 526, 532, 546, 565, 606, 612, 624,
    627, 631, 632, 654, 662, 664, 703, 712, 723, 731, 732, 734, 743, 754,
};

const char LegalAlpha[LEGAL_ALPHA_LEN + 1] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ ()+-=*/^#[:!?%&_$~\\;<>@";

namespace {

using ImageBytes = std::array<unsigned char, FT50_IMAGE_SIZE>;

constexpr void Put(ImageBytes& img, int offset, std::initializer_list<unsigned char> bytes) {
  for (unsigned char b : bytes) img[offset++] = b;
}
using ChannelBytes = std::array<unsigned char, FT50_MCHN_SIZE>;
constexpr void Put(ImageBytes& img, int offset, const ChannelBytes& rec) {
  for (unsigned char b : rec) img[offset++] = b;
}
constexpr void Fill(ImageBytes& img, int offset, int count, unsigned char value) {
  for (int k = 0; k < count; ++k) img[offset + k] = value;
}

// Channel records of the factory image.
constexpr ChannelBytes kVhf144 = {  // 144.000, shift 600, 5 kHz, high
    0x00, 0x80, 0x20, 0x08, 0x00, 0x00, 0x14, 0x40, 0x00, 0x00, 0x06, 0x00, 0x24, 0x24, 0x24, 0x24};
constexpr ChannelBytes kUhf430 = {  // 430.000, shift 5000, 25 kHz, high
    0x06, 0x85, 0x20, 0x08, 0x00, 0x00, 0x43, 0x00, 0x00, 0x00, 0x50, 0x00, 0x24, 0x24, 0x24, 0x24};
constexpr ChannelBytes kVfo220 = {  // 222.000, AM, 12.5 kHz
    0x06, 0x82, 0x20, 0x08, 0x00, 0x01, 0x22, 0x20, 0x00, 0x00, 0x00, 0x00, 0x24, 0x24, 0x24, 0x24};
constexpr ChannelBytes kVfo300 = {  // 380.000, 12.5 kHz
    0x06, 0x82, 0x20, 0x08, 0x00, 0x00, 0x38, 0x00, 0x00, 0x00, 0x00, 0x00, 0x24, 0x24, 0x24, 0x24};
constexpr ChannelBytes kVfo800 = {  // 800.000, 12.5 kHz
    0x06, 0x82, 0x20, 0x08, 0x00, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x24, 0x24, 0x24, 0x24};

constexpr int VfoOffset(int vfo) { return IMG_VFOS + FT50_MCHN_SIZE * vfo; }

constexpr ImageBytes MakeFactoryImage() {
  ImageBytes img{};  // every byte not named below is 0

  Put(img, IMG_CLONE_HEADER, {0x0A, 0x00, 0x07, 0x05, 0x02, 0x24, 0x03, 0x01, 0x00, 0x24});
  Put(img, IMG_VHF_HOME, kVhf144);
  Put(img, IMG_UHF_HOME, kUhf430);

  // Memory channel 1 is the one programmed channel; the others were never
  // programmed and are filled with 0xFF.
  Put(img, IMG_MEM_CHANS, kVhf144);
  Fill(img, IMG_MEM_CHANS + FT50_MCHN_SIZE, (FT50_MAX_MEM_CHANS - 1) * FT50_MCHN_SIZE, 0xFF);

  // Configuration block and the two bytes after it (general coverage off).
  Put(img, IMG_CONFIG, {0x03, 0x01, 0x00, 0x00, 0x80, 0xFF, 0xF7, 0x40, 0x00, 0xEF, 0xEB, 0x80, 0x10,
                        0xDF, 0xBF, 0x44, 0x98, 0x5C});

  img[IMG_MEM_INFO] = MEMINFO_USED | MEMINFO_SHOWN;  // channel 1 in use and shown
  Put(img, IMG_MEM_INFO + FT50_MAX_MEM_CHANS, {0x00, 0x00, 0x00, 0x03});  // 1930-1933

  Put(img, VfoOffset(VFO_A144), kVhf144);
  Put(img, VfoOffset(VFO_A220), kVfo220);
  Put(img, VfoOffset(VFO_A300), kVfo300);
  Put(img, VfoOffset(VFO_A430), kUhf430);
  Put(img, VfoOffset(VFO_A800), kVfo800);
  Put(img, VfoOffset(VFO_B144), kVhf144);
  Put(img, VfoOffset(VFO_B220), kVfo220);
  Put(img, VfoOffset(VFO_B300), kVfo300);
  Put(img, VfoOffset(VFO_B430), kUhf430);
  Put(img, VfoOffset(VFO_B800), kVfo800);

  // Six band limits in BCD: 144000, 148000, 144000, 148000, 430000, 450000.
  Put(img, IMG_RS_2094, {0x14, 0x40, 0x00, 0x00, 0x14, 0x80, 0x00, 0x00, 0x14, 0x40, 0x00, 0x00,
                         0x14, 0x80, 0x00, 0x00, 0x43, 0x00, 0x00, 0x00, 0x45, 0x00, 0x00, 0x00});

  // Menu settings 2118-2126: Sub Display On, Auto Power Off Off, Time Out
  // Timer 2.5 minutes, Locks Key, RX Battery Saver 200 msec, Lamp 5 seconds.
  Put(img, IMG_RS_2118, {0, 1, 1, 0, 2, 0, 1, 0, 0});

  Fill(img, IMG_CWID, FT50_CWID_LEN, 0xFF);  // empty CW identifier

  // 2143-2147: ARTS Mode OFF, ARTS Beep All.
  Put(img, IMG_ARTS_MODE - 1, {4, 0, 2, 0, 0});

  // Autodial memories: label "DM n" in radio codes, every digit empty.
  constexpr unsigned char kD = 13, kM = 22;
  for (int k = 0; k < FT50_AUTODIAL_COUNT; ++k) {
    const int at = IMG_AUTODIAL + FT50_AUTODIAL_SIZE * k;
    Put(img, at, {kD, kM, FT50_SPACE_CODE, static_cast<unsigned char>(k + 1)});
    Fill(img, at + 4, FT50_AUTODIAL_SIZE - 4, 0xFF);
  }
  Put(img, IMG_AUTODIAL9, {kD, kM, FT50_SPACE_CODE, 9});
  Fill(img, IMG_AUTODIAL9 + 4, FT50_AUTODIAL9_SIZE - 4, 0xFF);

  // Code memories and decode flags stay 0; paging options 2361-2364:
  // speed 0, delay 1, beep 2, answer back 0.
  Put(img, IMG_CODEMEM + 2 * FT50_CODEMEM_COUNT + 1, {0, 1, 2, 0});

  // The radio-specific block and the bytes up to the end of the image.
  Put(img, 2579, {0xFF, 0xFF});
  Put(img, 2666, {0xFF, 0x00});
  Fill(img, 2668, 16, 0xFF);
  Put(img, 2700, {0x69, 0x9E});
  Put(img, 2729, {0x03, 0x01});
  Put(img, 2739, {0x01});
  Put(img, 2743, {0x8E, 0x17, 0x01});
  Put(img, 2752, {0xFF});
  Put(img, 2756, {0x80, 0x80});
  Fill(img, 2769, 20, 0xFF);
  Put(img, 2792, {0x01});
  Put(img, 2795, {0x02, 0x01, 0x01, 0x01, 0x01, 0x00, 0x01});
  Put(img, 2833, {0x07, 0x07, 0x3B});
  Put(img, 3466, {0x03, 0x0F, 0x5E, 0x3F, 0xA0, 0xF8, 0x00, 0x0F});
  Put(img, IMG_MEM_ONLY, {0x01, 0x01});  // memory-only mode off
  Put(img, 3477, {0x42});
  Put(img, 3481, {0x04, 0x00, 0x01});
  Put(img, 3487, {0x08});
  Put(img, 3490, {0x14, 0x40});
  Put(img, 3495, {0x06});
  Put(img, 3498, {0x24, 0x24, 0x24, 0x24});
  Put(img, IMG_CUR_MEM_CHAN, {0x00, MEMINFO_USED | MEMINFO_SHOWN});  // channel 1 is current
  // Keypad beep, auto repeater shift, auto receive mode; busy LED;
  // reverse primary off (Mon/T.Call is Monitor and ARTS fast poll on).
  Put(img, IMG_SET_3506, {0x4C, 0x80, 0x02});
  Put(img, 3528, {0xFF});
  Put(img, 3531, {0x01, 0x00, 0x80});
  Put(img, 3541, {0x0A});
  Put(img, 3553, {0x30});
  Put(img, 3556, {0x80});
  Put(img, 3573, {0x95, 0x04, 0x45, 0xA2, 0x92, 0xE0, 0xD0, 0x60, 0x00, 0x04});
  Put(img, 3586, {0x24, 0x24, 0x24, 0x24, 0x24, 0xFF, 0xFF});
  return img;
}

}  // namespace

constinit const FT50DATA FT50FactoryImage = std::bit_cast<FT50DATA>(MakeFactoryImage());

void SetFactory(FT50DATA* image) { std::memcpy(image, &FT50FactoryImage, sizeof(FT50DATA)); }
