#include "clone/clone_read.h"

#include <cstring>

#include "clone/comm_notify.h"
#include "clone/timing.h"

CloneReader::CloneReader(CommPort& port, MsClock& clock, FT50DATA* image)
    : CloneStreamTransfer(port, clock, image) {}

void CloneReader::Open(TransferObserver& observer) {
  std::memset(image_->bytes(), 0, FT50_IMAGE_SIZE);
  ResetCounters();
  OpenStream(observer, kHeading, kSteps, 4);
}

void CloneReader::ResetCounters() {
  state_ = 0;
  blockIndex_ = 0;
  received_ = 0;
  total_ = 0;
  checksum_ = 0;
  checksumBytes_ = 0;
}

void CloneReader::OnCommNotify(unsigned bits) {
  if (Ended() || !observer_ || !(bits & CN_RECEIVE)) return;
  ReceiveStep();
  if (!Ended()) ErrorCheck();
}

void CloneReader::OnTimer() {
  if (Ended() || !observer_) return;
  TimeoutCountdown();
  if (Ended()) return;
  ReceiveStep();
  if (!Ended()) ErrorCheck();
}

void CloneReader::Cancel() {
  if (Ended() || !observer_) return;
  ResetCounters();
  StopCommNotify(*observer_, port_, nullptr, 0);
  End(-1);
}

void CloneReader::Close() {
  if (Ended() || !observer_) return;
  StopCommNotify(*observer_, port_, nullptr, 0);
  End(-1);
}

void CloneReader::TimeoutCountdown() {
  // Waiting for the first block has no time limit: the user may take a
  // while to start the radio.  Every later state, the checksum included,
  // is counted down so a read never waits for ever once it has begun.
  if (state_ < 1 || state_ > kStateChecksum) return;
  const short left = timeout_--;
  if (left != 0) return;
  if (StopCommNotify(*observer_, port_, kReceiveTimeout, 1) && StartCommNotify(*observer_, port_, bar_)) {
    ResetCounters();
    DelayMilliSecs(clock_, 20);
  } else {
    End(-1);
  }
}

void CloneReader::RetryOrFail(const char* text) {
  ResetCounters();
  if (StopCommNotify(*observer_, port_, text, 1) && StartCommNotify(*observer_, port_, bar_)) {
    ResetCounters();
  } else {
    End(-1);
  }
}

void CloneReader::ReceiveStep() {
  if (state_ <= 6) {
    ReceiveBlock();
  } else if (state_ == kStateEcho) {
    ReceiveEcho();
  } else {
    ReceiveChecksum();
  }
}

void CloneReader::ReceiveBlock() {
  const int block = state_;
  const int size = BlockSize[block];
  unsigned char* place;
  if (block == 1) {
    place = scratch1_;
  } else if (block == 2) {
    place = scratch2_;
  } else {
    place = image_->bytes() + BlockReadImageOffset[block];
  }
  const int want = size - received_;
  if (want <= 0) return;
  const int got = port_.Read(place + received_, want);
  if (got <= 0) return;
  const int n = got < want ? got : want;  // never more than was asked for
  if (block >= 1) timeout_ = kTimeoutTicks;
  received_ += n;
  total_ += n;
  if (block >= 2) bar_.PcBarNewDone(total_);
  if (received_ < size) return;

  // The block is complete.
  if (block == 0) {
    checksum_ = CalcCksum(place, 0);
    blockIndex_ = 0;
    total_ = BlockSize[0];
    timeout_ = kTimeoutTicks;
    blockCount_ = CLONE_NUM_BLOCKS;
  } else {
    checksum_ = static_cast<std::uint16_t>(checksum_ + CalcCksum(place, block));
  }
  if (block < 2) bar_.PcBarNewDone(total_);
  const unsigned char ack = CLONE_ACK;
  if (port_.Write(&ack, 1) == 1) DelayMilliSecs(clock_, 3);
  state_ = block < 6 ? kStateEcho : kStateChecksum;
  checksumBytes_ = 0;
}

void CloneReader::ReceiveEcho() {
  unsigned char byte = 0;
  if (port_.Read(&byte, 1) <= 0) return;
  if (byte != CLONE_ACK) {
    RetryOrFail(kAcknowledgeError);
    return;
  }
  ++blockIndex_;
  timeout_ = kTimeoutTicks;
  received_ = 0;
  state_ = blockIndex_ < blockCount_ ? blockIndex_ : 0;
}

void CloneReader::ReceiveChecksum() {
  // Two bytes are due after the last block, in either order: the echo of
  // our acknowledgement (0x06) and the radio's checksum.  The checksum is
  // the one that is not 0x06, or the second when both are.
  unsigned char byte = 0;
  if (port_.Read(&byte, 1) <= 0) return;
  ++checksumBytes_;
  if (byte == CLONE_ACK && checksumBytes_ == 1) return;
  if (byte == (checksum_ & 0xFF)) {
    End(0);
    return;
  }
  RetryOrFail(kCksumError);
}

void CloneReader::ErrorCheck() {
  const bool error = port_.TakeError();
  const bool gone = port_.LineGone();
  if (!error && !gone) return;
  // Before the first block arrives line noise is of no concern; a line that
  // has gone away is, or the read would wait for a radio it cannot hear.
  if (state_ == 0 && !gone) return;
  RetryOrFail(kBadReceiveData);
}
