/*
 * Sends a radio image block by block as a state machine driven by port notices and timer ticks,
 * after laying a template over it if asked. Start sends block 0; from then on ReceiveStep takes in
 * the echo of what was sent, waits for the radio's acknowledgement and has SendBlock send the next
 * block, until the checksum byte closes the transfer. Position, checksum and timeout are kept in
 * members between calls. Open must come before Start, and a timeout or a refusal by the radio
 * leads back to idle, ready for another Start.
 */
#include "clone/clone_write.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>

#include "clone/comm_notify.h"
#include "clone/timing.h"
#include "radio/datafile.h"
#include "radio/pathtext.h"
#include "radio/text.h"

void ApplyFT50Template(FT50DATA* image, const FT50DATA* templateImage, const std::string& templateFile) {
  for (const ImageRegion& r : FT50_RADIO_SPECIFIC_REGIONS)
    std::memcpy(image->bytes() + r.offset, templateImage->bytes() + r.offset, static_cast<std::size_t>(r.size));
  // Radios for the USA are told so by one byte of the configuration block.
  std::string name = PathText(FsPath(templateFile).stem());
  // Only the whole stem counts: "usa.tpl" sets the flag, "usa2.tpl" does not. For other names the
  // byte stays as the copy above left it.
  if (name.size() > 8) name.resize(8);
  if (ToUpperAscii(name) == "USA") image->bytes()[IMG_USA_FLAG] = 1;
}

CloneWriter::CloneWriter(CommPort& port, MsClock& clock, FT50DATA* image)
    : CloneStreamTransfer(port, clock, image) {}

void CloneWriter::Open(TransferObserver& observer) {
  state_ = kIdle;
  OpenStream(observer, kHeading, kSteps, 6);
}

void CloneWriter::OnCommNotify(unsigned bits) {
  if (Ended() || !observer_) return;
  if (bits & CN_RECEIVE) ReceiveStep();
  // A pending line event needs no action: the echo is counted, not checked.
}

void CloneWriter::OnTimer() {
  if (Ended() || !observer_) return;
  if (state_ == kEcho || state_ == kAck) {
    // The count is tested before it is lowered, so from 10 it is the eleventh tick that gives up,
    // about 5.5 seconds at 500 ms each. Echo and acknowledgement of a block share one count; each
    // piece of block 5 renews it.
    const short left = timeout_--;
    if (left == 0) GiveUp(kTimeout);
  }
  if (!Ended()) ReceiveStep();
}

void CloneWriter::Close() {
  if (Ended() || !observer_) return;
  StopCommNotify(*observer_, port_, nullptr, 0);
  End(-1);
}

void CloneWriter::Start(bool useTemplate, const std::string& templateFile) {
  if (Ended() || !observer_ || state_ != kIdle) return;
  if (useTemplate) {
    if (templateFile.empty()) {
      observer_->ShowMessage(kNoTemplate, MsgBoxErrCaption, MsgIcon::Error, MsgButtons::Ok);
      return;
    }
    std::unique_ptr<FT50DATAFILE> tpl(new (std::nothrow) FT50DATAFILE());
    if (!tpl) {
      observer_->ShowMessage(kOutOfMemory, MsgBoxErrCaption, MsgIcon::Error, MsgButtons::Ok);
      End(-1);
      return;
    }
    if (!LoadTplFile(*observer_, tpl.get(), templateFile)) return;
    ApplyFT50Template(image_, &tpl->image, templateFile);
  }
  observer_->TransferIdle(false);
  CommPort& port = port_;
  // Bytes left in the queues from before the start would be counted as echo of block 0.
  port.Flush(CommPort::Transmit);
  port.Flush(CommPort::Receive);
  port.TakeError();
  port.Flush(CommPort::Transmit);
  port.Flush(CommPort::Receive);

  sent_ = SendBlock(0);
  total_ = 0;
  echoes_ = 0;
  state_ = kEcho;
  blockIndex_ = 0;
  timeout_ = kTimeoutTicks;
  blockCount_ = CLONE_NUM_BLOCKS;
  bar_.PcBarInit(observer_, CLONE_STREAM_SIZE);
}

// Ends the attempt but not the transfer: the message has only OK, and trying again is the user's
// next Start. Only a port that refuses its notices ends it with -1.
void CloneWriter::GiveUp(const char* text) {
  StopCommNotify(*observer_, port_, text, 0);
  state_ = kIdle;
  blockIndex_ = 0;
  total_ = 0;
  bar_.PcBarNewDone(0);
  observer_->TransferIdle(true);
  if (!StartCommNotify(*observer_, port_, bar_)) End(-1);
}

void CloneWriter::ReceiveStep() {
  CommPort& port = port_;
  switch (state_) {
    case kIdle:
      port.Flush(CommPort::Receive);
      break;
    case kEcho: {
      // The echo of what we sent: counted, never compared.
      const int want = std::min(static_cast<int>(sizeof scratch_), sent_ - echoes_);
      // The read stops at the last missing echo byte, so an acknowledgement right behind the echo
      // stays in the port for kAck.
      if (want <= 0) break;
      const int got = port.Read(scratch_, want);
      if (got <= 0) break;
      const int n = std::min(got, want);
      echoes_ += n;
      total_ += n;
      bar_.PcBarNewDone(total_);
      if (echoes_ < sent_) break;
      // The pieces of block 5 follow one another on their echo alone; the acknowledgement is
      // awaited once total_ reaches the start of block 6.
      if (blockIndex_ == 5 && total_ < BlockOffset[6]) {
        timeout_ = kTimeoutTicks;
        echoes_ = 0;
        sent_ = SendBlock(5);
      } else {
        state_ = kAck;
      }
      break;
    }
    case kAck: {
      unsigned char byte = 0;
      if (port.Read(&byte, 1) <= 0) break;
      if (byte != CLONE_ACK) {
        GiveUp(kNak);
        break;
      }
      // Must come before the next block is sent, or it would discard that block's echo.
      port.Flush(CommPort::Receive);
      ++blockIndex_;
      state_ = kEcho;
      if (blockIndex_ >= blockCount_) {
        // Nothing is awaited after the checksum; the transfer counts as successful once the byte
        // has been sent.
        SendBlock(CLONE_CHECKSUM_BLOCK);
        End(0);
      } else {
        timeout_ = kTimeoutTicks;
        sent_ = SendBlock(blockIndex_);
        echoes_ = 0;
      }
      break;
    }
    default:
      break;
  }
}

int CloneWriter::SendBlock(int block) {
  CommPort& port = port_;
  const unsigned char* img = image_->bytes();
  if (block < 0 || block > CLONE_CHECKSUM_BLOCK) return 0;
  if (block == CLONE_CHECKSUM_BLOCK) {
    const unsigned char sum = static_cast<unsigned char>(checksum_ & 0xFF);
    const int n = port.Write(&sum, 1);
    // The byte must be on the line before the queues are discarded.
    port.Drain();
    port.Flush(CommPort::Transmit);
    port.Flush(CommPort::Receive);
    return n;
  }
  const unsigned char* data;
  int count;
  if (block == 0) {
    checksum_ = 0;
    port.Flush(CommPort::Transmit);
    port.Flush(CommPort::Receive);
    data = img + BlockWriteImageOffset[0];
    count = BlockSize[0];
  } else if (block == 5) {
    // With 111 pieces of 16 the block has 1776 bytes: the last piece starts at 1760, and a call at
    // 1776 sends nothing.
    if (block5Pos_ + BLOCK5_PIECE > BlockSize[5]) return 0;  // block 5 is complete
    DelayMilliSecs(clock_, SendPauseMs[5]);
    data = img + BlockWriteImageOffset[5] + block5Pos_;
    count = BLOCK5_PIECE;
    block5Pos_ += BLOCK5_PIECE;
  } else {
    // Block 4 goes out just before block 5, so a new attempt after one that broke off within block
    // 5 begins that block afresh.
    if (block == 4) block5Pos_ = 0;
    DelayMilliSecs(clock_, SendPauseMs[block]);
    data = img + BlockWriteImageOffset[block];
    count = BlockSize[block];
  }
  const int n = port.Write(data, count);
  // The checksum covers every byte of the stream, the header block included,
  // as the radio counts them.
  for (int i = 0; i < count; ++i) checksum_ = static_cast<std::uint16_t>(checksum_ + data[i]);
  return n;
}
