/*
 * Computes a block's checksum in 16 bits, whose wrap past 65535 leaves the low byte right.
 */
#include "clone/wire.h"

unsigned char CalcCksum(const unsigned char* data, int block) {
  if (block < 0 || block >= CLONE_NUM_BLOCKS) return 0;
  std::uint16_t sum = 0;
  for (int i = 0; i < BlockSize[block]; ++i) sum = static_cast<std::uint16_t>(sum + data[i]);
  return static_cast<unsigned char>(sum & 0xFF);
}
