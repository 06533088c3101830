// The clone stream as it travels on the line: seven blocks in a fixed order,
// each acknowledged with one byte, closed by an 8-bit checksum.  The image
// is blocks 0 and 3 to 6 back to back; blocks 1 and 2 repeat parts of it.
#pragma once

#include <cstdint>

constexpr int CLONE_NUM_BLOCKS = 7;
constexpr int CLONE_STREAM_SIZE = 3722;    // bytes of the seven blocks
constexpr unsigned char CLONE_ACK = 0x06;  // "block received"
constexpr int CLONE_CHECKSUM_BLOCK = 7;    // SendBlock's number for the checksum byte

// Size and stream offset of each block.
constexpr std::int16_t BlockSize[CLONE_NUM_BLOCKS] = {10, 16, 112, 16, 16, 1776, 1776};
constexpr std::int16_t BlockOffset[CLONE_NUM_BLOCKS] = {0, 10, 26, 138, 154, 170, 1946};

// Where a read keeps each block in the image (-1: received and dropped).
constexpr std::int16_t BlockReadImageOffset[CLONE_NUM_BLOCKS] = {0, -1, -1, 10, 26, 42, 1818};
// Where a write takes each block from in the image.
constexpr std::int16_t BlockWriteImageOffset[CLONE_NUM_BLOCKS] = {0, 1802, 1820, 10, 26, 42, 1818};

// Low 8 bits of the sum of the first BlockSize[block] bytes at data.  A block
// number outside 0..6 gives 0.
unsigned char CalcCksum(const unsigned char* data, int block);

// Line-driver notice bits delivered with a comm notice.
constexpr unsigned CN_RECEIVE = 0x0001;  // bytes may have arrived
constexpr unsigned CN_TRANSMIT = 0x0002;
constexpr unsigned CN_EVENT = 0x0004;    // a line-error event is pending
