// A simulated FT-50 in clone mode: the radio's side of the clone stream.
//
// RadioCore is the radio's logic on a model of the serial line and knows no
// file descriptors: bytes from the computer go in with the time they were
// read, bytes for the computer come out with the time they are due on its
// receive line.  With pacing on, every byte takes 11 bit times at 9600 baud
// (1.146 ms), on the computer's transmit line as well as on the radio's;
// without pacing everything is due at once.  The cable has one wire, so
// every byte the computer sends comes back to it as an echo.
//
// Send mode ("SEND" on the radio): after the start the radio sends the seven
// blocks, each after the acknowledgement (0x06) of the one before, then the
// checksum byte.  Load mode ("LOAD"): the radio receives the seven blocks,
// acknowledges each, then takes the checksum byte and compares it; a wrong
// checksum is what the radio shows as "CERR".
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "radio/ft50.h"

namespace ft50sim {

constexpr int kBlocks = 7;
constexpr std::array<int, kBlocks> kBlockSize = {10, 16, 112, 16, 16, 1776, 1776};
constexpr std::array<int, kBlocks> kBlockOffset = {0, 10, 26, 138, 154, 170, 1946};
constexpr int kStreamSize = 3722;  // the seven blocks, without the checksum
constexpr unsigned char kAck = 0x06;
constexpr unsigned char kNak = 0x15;

// The stream of seven blocks the radio sends for an image (and expects for
// one in load mode): block 0 = image 0-9, block 1 = image 1802-1817, block 2
// = image 1820-1931, blocks 3-6 = image 10-3593.
std::vector<unsigned char> StreamFromImage(const FT50DATA& image);
// The image held by a stream: blocks 0 and 3-6 back to back.
FT50DATA ImageFromStream(const std::vector<unsigned char>& stream);
// Low 8 bits of the sum of the bytes.
unsigned char StreamChecksum(const std::vector<unsigned char>& stream);

enum class Mode { Send, Load };

// Faults on request.  Stream offsets count the 3722 block bytes (3722 is the
// checksum byte); -1 means off.
struct Faults {
  int nakBlock = -1;          // load: answer this block with 0x15
  int noAckBlock = -1;        // load: never answer this block
  int corruptAt = -1;         // this stream byte is changed on the line
  bool wrongChecksum = false; // send: the checksum byte is off by one
  int checksumValue = -1;     // send: send this checksum byte instead (0-255)
  int silenceAt = -1;         // the radio falls silent at this stream byte
  int hangupAt = -1;          // the line goes away at this stream byte
  int badEchoAt = -1;         // the echo of the computer's n-th byte (from 0) is changed
  bool everyTime = false;     // faults on every transfer, not only on the first
};

struct Config {
  Mode mode = Mode::Send;
  FT50DATA image{};              // what send mode sends
  bool pace = false;             // 9600 baud 8N2 timing
  int baud = 9600;
  double turnaroundMs = 0;       // the radio's pause before it answers or sends on
  bool earlyChecksum = false;    // send: checksum right after block 6, not after its ack
  double idleResetMs = 1500;     // a transfer stalled this long starts over
  Faults faults;
};

// What happened to one transfer.
enum class Outcome {
  None,         // still running or never started
  Sent,         // send: every block acknowledged and the checksum sent
  Received,     // load: all blocks and a matching checksum
  ChecksumError,// load: the checksum did not match ("CERR")
  Abandoned,    // the computer stopped answering or refused
  HungUp,       // the line went away (fault)
};
const char* OutcomeName(Outcome o);

struct Transfer {
  Outcome outcome = Outcome::None;
  std::vector<unsigned char> stream;  // load: the block bytes received
  int checksumReceived = -1;          // load: the checksum byte received
  std::string note;                   // a line for the log
  // On the line: from the start of the first byte to the end of the last
  // one (send: the checksum or the last acknowledgement; load: the
  // checksum), in the radio's milliseconds.
  double startMs = 0;
  double endMs = 0;
};

class RadioCore {
 public:
  explicit RadioCore(const Config& config);

  // Send mode: the user presses PTT, the first block starts at now.
  void Press(double now);
  // Bytes the computer sent, read at time now (milliseconds).
  void OnBytesFromComputer(const unsigned char* bytes, int count, double now);
  // Lets the radio's timers run up to now (stalled transfers).
  void OnTime(double now);

  // Bytes due on the computer's receive line by now, in order.
  std::vector<unsigned char> TakeDue(double now);
  // Time of the next due byte or timer, +infinity when nothing is pending.
  double NextEvent() const;

  // The line went away (hang-up fault): the runner closes the line.
  bool HungUp() const { return hungUp_; }
  // A transfer ended since the last call: its record.
  bool TakeFinished(Transfer* out);
  int TransfersDone() const { return transfersDone_; }
  // Send mode: true while blocks are being sent.
  bool Busy() const { return active_; }
  const Config& config() const { return config_; }

 private:
  bool FaultsOn() const { return config_.faults.everyTime || transfersDone_ == 0; }
  double ByteMs() const { return config_.pace ? 11000.0 / config_.baud : 0.0; }
  void SendByte(unsigned char b, double notBefore);
  void SendBlock(int block, double start);
  void SendChecksum(double start);
  void Finish(Outcome o, const std::string& note);
  void LoadByte(unsigned char b, double t);
  void SendModeByte(unsigned char b, double t);

  Config config_;
  std::vector<unsigned char> sendStream_;
  std::multimap<double, unsigned char> out_;
  double computerLineFree_ = 0;  // when the computer's last byte has reached the radio
  double radioLineFree_ = 0;     // when the radio's last byte has left
  long computerBytes_ = 0;       // bytes received from the computer, for the echo fault
  double lastActivity_ = 0;
  bool hungUp_ = false;
  bool silent_ = false;
  bool active_ = false;          // a transfer is under way
  int block_ = 0;                // send: block awaiting its ack; load: block being received
  int received_ = 0;             // load: bytes of the current block
  int streamPos_ = 0;            // stream bytes sent or received in this transfer
  bool awaitChecksum_ = false;   // load: all blocks in, the checksum is due
  bool awaitAck_ = false;        // send: a block is out, its ack is due
  bool checksumSent_ = false;
  Transfer current_;
  std::vector<Transfer> finished_;
  int transfersDone_ = 0;
};

}  // namespace ft50sim
