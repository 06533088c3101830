/*
 * Models the radio's half of the clone exchange as a state machine driven by the times its caller
 * passes in. Bytes for the computer, echoes and the radio's own alike, go into out_ under their
 * due time, and TakeDue hands them over in that order. In send mode Press sends the first block
 * and each awaited acknowledgement starts the next step; in load mode LoadByte counts bytes into
 * blocks and answers them. Finish queues the record for TakeFinished and resets the state for the
 * next transfer, and OnTime ends one that has stalled.
 */
#include "sim/sim_radio.h"

#include <algorithm>
#include <cstring>

namespace ft50sim {

namespace {
// Image offsets of the two blocks a write sends in place of what a read drops.
constexpr int kBlock1ImageOfs = 1802;
constexpr int kBlock2ImageOfs = 1820;
constexpr double kNever = std::numeric_limits<double>::infinity();

// The mask is not zero, so the result differs from b for every value: 0x06 becomes 0x5C.
unsigned char Changed(unsigned char b) { return static_cast<unsigned char>(b ^ 0x5A); }
}  // namespace

std::vector<unsigned char> StreamFromImage(const FT50DATA& image) {
  const unsigned char* img = image.bytes();
  std::vector<unsigned char> s;
  s.reserve(kStreamSize);
  s.insert(s.end(), img, img + 10);
  s.insert(s.end(), img + kBlock1ImageOfs, img + kBlock1ImageOfs + 16);
  s.insert(s.end(), img + kBlock2ImageOfs, img + kBlock2ImageOfs + 112);
  // This run covers the two blocks above a second time: image byte 1802 goes out at stream byte 10
  // and again at 1930 (1802 - 10 + 138).
  s.insert(s.end(), img + 10, img + FT50_IMAGE_SIZE);
  return s;
}

FT50DATA ImageFromStream(const std::vector<unsigned char>& stream) {
  FT50DATA image{};
  unsigned char* img = image.bytes();
  const std::size_t head = std::min<std::size_t>(stream.size(), 10);
  std::memcpy(img, stream.data(), head);
  // Stream bytes 10 to 137 are the two extra blocks (16 + 112) and are skipped, since their
  // contents come again later. A shorter stream fills only as much of the image as it reaches.
  if (stream.size() > 138) {
    const std::size_t rest = std::min<std::size_t>(stream.size() - 138, FT50_IMAGE_SIZE - 10);
    std::memcpy(img + 10, stream.data() + 138, rest);
  }
  return image;
}

unsigned char StreamChecksum(const std::vector<unsigned char>& stream) {
  unsigned sum = 0;
  for (unsigned char b : stream) sum += b;
  return static_cast<unsigned char>(sum);
}

const char* OutcomeName(Outcome o) {
  switch (o) {
    case Outcome::None: return "none";
    case Outcome::Sent: return "sent";
    case Outcome::Received: return "received";
    case Outcome::ChecksumError: return "CERR";
    case Outcome::Abandoned: return "abandoned";
    case Outcome::HungUp: return "hung up";
  }
  return "?";
}

RadioCore::RadioCore(const Config& config) : config_(config) {
  if (config_.mode == Mode::Send) sendStream_ = StreamFromImage(config_.image);
}

void RadioCore::SendByte(unsigned char b, double notBefore) {
  // Bytes queue up behind each other on the line. With pacing at 9600 baud and an idle line, a
  // block started at 100 has bytes due at about 101.146, 102.292 and so on.
  const double t = std::max(notBefore, radioLineFree_) + ByteMs();
  radioLineFree_ = t;
  // Activity moves ahead to the due time, so the stall timer does not run while a long paced block
  // is still going out.
  lastActivity_ = std::max(lastActivity_, t);
  // Equal keys keep their order of insertion, which holds the stream together when pacing is off
  // and many bytes share one time.
  out_.emplace(t, b);
}

void RadioCore::SendBlock(int block, double start) {
  const Faults& f = config_.faults;
  const bool faults = FaultsOn();
  for (int k = 0; k < kBlockSize[block]; ++k) {
    const int pos = streamPos_;
    if (faults && pos == f.hangupAt) {
      hungUp_ = true;
      Finish(Outcome::HungUp, "line hung up at byte " + std::to_string(pos));
      return;
    }
    if (faults && pos == f.silenceAt) {
      // The transfer stays active, so OnTime later ends it as Abandoned with this note.
      silent_ = true;
      current_.note = "fell silent at byte " + std::to_string(pos);
      return;
    }
    unsigned char b = sendStream_[pos];
    if (faults && pos == f.corruptAt) b = Changed(b);
    SendByte(b, start);
    ++streamPos_;
  }
  // Set before the early checksum, because a hang-up in there runs Finish, which must be the last
  // to clear it.
  awaitAck_ = true;
  if (block == kBlocks - 1 && config_.earlyChecksum) SendChecksum(start);
}

void RadioCore::SendChecksum(double start) {
  const Faults& f = config_.faults;
  const bool faults = FaultsOn();
  if (faults && f.hangupAt == kStreamSize) {
    hungUp_ = true;
    Finish(Outcome::HungUp, "line hung up before the checksum");
    return;
  }
  if (faults && f.silenceAt == kStreamSize) {
    silent_ = true;
    current_.note = "fell silent before the checksum";
    return;
  }
  unsigned char sum = StreamChecksum(sendStream_);
  if (faults && f.wrongChecksum) sum = static_cast<unsigned char>(sum + 1);
  // Applied last, so a requested value wins over wrongChecksum.
  if (faults && f.checksumValue >= 0) sum = static_cast<unsigned char>(f.checksumValue);
  SendByte(sum, start);
  checksumSent_ = true;
}

// Leaves out_ and the line times alone, so bytes already queued still reach the computer. Raising
// transfersDone_ is what turns the faults off after the first transfer, unless everyTime is set.
void RadioCore::Finish(Outcome o, const std::string& note) {
  current_.outcome = o;
  if (!note.empty()) current_.note = note;
  finished_.push_back(current_);
  current_ = Transfer{};
  ++transfersDone_;
  active_ = false;
  silent_ = false;
  awaitAck_ = false;
  awaitChecksum_ = false;
  checksumSent_ = false;
  block_ = 0;
  received_ = 0;
  streamPos_ = 0;
}

void RadioCore::Press(double now) {
  if (config_.mode != Mode::Send || active_ || hungUp_) return;
  active_ = true;
  current_ = Transfer{};
  current_.startMs = std::max(now, radioLineFree_);
  block_ = 0;
  streamPos_ = 0;
  lastActivity_ = now;
  SendBlock(0, now);
}

void RadioCore::OnBytesFromComputer(const unsigned char* bytes, int count, double now) {
  for (int k = 0; k < count && !hungUp_; ++k) {
    // The byte has crossed the line once its 11 bits have gone by.
    const double t = std::max(now, computerLineFree_) + ByteMs();
    computerLineFree_ = t;
    // Counted before the silence check, so badEchoAt also counts bytes that a silent radio
    // swallows.
    const long index = computerBytes_++;
    if (silent_) continue;
    unsigned char b = bytes[k];
    if (config_.mode == Mode::Load) {
      // A byte that arrives between transfers counts as stream byte 0, because it is the one that
      // starts the next transfer.
      const int pos = active_ ? (awaitChecksum_ ? kStreamSize : streamPos_) : 0;
      const Faults& f = config_.faults;
      if (FaultsOn() && pos == f.hangupAt) {
        hungUp_ = true;
        Finish(Outcome::HungUp, "line hung up at byte " + std::to_string(pos));
        return;
      }
      if (FaultsOn() && pos == f.silenceAt) {
        // Silence at byte 0 comes before LoadByte could start a transfer. Without an active one
        // OnTime would never call Finish, and silent_ would stay set.
        if (!active_) {
          active_ = true;
          current_ = Transfer{};
        }
        silent_ = true;
        lastActivity_ = t;
        current_.note = "fell silent at byte " + std::to_string(pos);
        continue;
      }
      if (FaultsOn() && pos == f.corruptAt) b = Changed(b);
    }
    // The one-wire cable hands every byte straight back to the computer.
    const bool badEcho = config_.faults.badEchoAt >= 0 && index == config_.faults.badEchoAt &&
                         (config_.faults.everyTime || transfersDone_ == 0);
    // A bad echo changes only what the computer gets back; a corruptAt change is already in b and
    // reaches both sides.
    out_.emplace(t, badEcho ? Changed(b) : b);
    if (config_.mode == Mode::Load)
      LoadByte(b, t);
    else
      SendModeByte(b, t);
  }
}

void RadioCore::SendModeByte(unsigned char b, double t) {
  if (!active_ || !awaitAck_ || b != kAck) return;  // the radio ignores anything else
  awaitAck_ = false;
  lastActivity_ = std::max(lastActivity_, t);
  const double start = t + config_.turnaroundMs;
  if (block_ < kBlocks - 1) {
    ++block_;
    SendBlock(block_, start);
    return;
  }
  if (!checksumSent_) SendChecksum(start);
  current_.endMs = std::max(t, radioLineFree_);
  // A hang-up in SendChecksum has already finished the transfer and cleared active_, so no second
  // record may follow.
  if (active_) Finish(Outcome::Sent, "sent " + std::to_string(kStreamSize + 1) + " bytes");
}

void RadioCore::LoadByte(unsigned char b, double t) {
  if (!active_) {
    active_ = true;
    current_ = Transfer{};
    // t is when the byte has fully arrived, so its start lies one byte time earlier.
    current_.startMs = t - ByteMs();
    block_ = 0;
    received_ = 0;
    streamPos_ = 0;
  }
  lastActivity_ = std::max(lastActivity_, t);
  if (awaitChecksum_) {
    current_.checksumReceived = b;
    current_.endMs = t;
    if (b == StreamChecksum(current_.stream))
      Finish(Outcome::Received, "received " + std::to_string(kStreamSize + 1) + " bytes, checksum good");
    else
      Finish(Outcome::ChecksumError, "CERR");
    return;
  }
  current_.stream.push_back(b);
  ++received_;
  ++streamPos_;
  if (received_ < kBlockSize[block_]) return;

  const Faults& f = config_.faults;
  const double answer = t + config_.turnaroundMs;
  if (FaultsOn() && block_ == f.nakBlock) {
    // The refusal still goes out after Finish, as it is already in out_.
    SendByte(kNak, answer);
    Finish(Outcome::Abandoned, "refused block " + std::to_string(block_));
    return;
  }
  if (FaultsOn() && block_ == f.noAckBlock) {
    silent_ = true;  // until the stalled transfer is dropped
    current_.note = "no acknowledgement for block " + std::to_string(block_);
    return;
  }
  SendByte(kAck, answer);
  ++block_;
  received_ = 0;
  // After the last block block_ is 7, one past the end of kBlockSize; this flag makes the next
  // byte the checksum before that index is used.
  if (block_ == kBlocks) awaitChecksum_ = true;
}

void RadioCore::OnTime(double now) {
  if (active_ && now - lastActivity_ > config_.idleResetMs) {
    Finish(Outcome::Abandoned, current_.note.empty() ? "transfer stalled" : current_.note);
  }
}

std::vector<unsigned char> RadioCore::TakeDue(double now) {
  std::vector<unsigned char> due;
  auto it = out_.begin();
  while (it != out_.end() && it->first <= now) {
    due.push_back(it->second);
    it = out_.erase(it);
  }
  return due;
}

double RadioCore::NextEvent() const {
  double next = out_.empty() ? kNever : out_.begin()->first;
  // The extra millisecond satisfies the strict comparison in OnTime: activity at 200 with a limit
  // of 1500 gives 1701, and 1501 is more than 1500.
  if (active_) next = std::min(next, lastActivity_ + config_.idleResetMs + 1);
  return next;
}

bool RadioCore::TakeFinished(Transfer* out) {
  if (finished_.empty()) return false;
  *out = finished_.front();
  finished_.erase(finished_.begin());
  return true;
}

}  // namespace ft50sim
