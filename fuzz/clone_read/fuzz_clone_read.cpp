// The clone read fed with whatever a radio, a bad cable or another model may
// send.  The input is a list of records; each starts with a control byte:
//   bits 0-5  the number of bytes that follow and arrive together;
//   bit 6     the driver reports a receive error after them;
//   bit 7     a pause follows: the next byte counts passes of 50 ms in which
//             nothing arrives (up to 12.75 s, beyond the receive timeout).
// Message boxes take their answer from the next input byte (FuzzMessages).
// The read machine runs through the headless runner on a fake clock.  It must end in
// success or a message, or still be waiting for the first block; it never
// reads or writes outside its image, whose heap block is exactly its size.

#include <cstring>
#include <memory>

#include "clone/clone_read.h"
#include "clone/comm_notify.h"
#include "clone/headless.h"
#include "fuzz_support.h"

namespace {

// What the bytes read since the last start say, judged from the wire format
// alone: the seven blocks, each followed by the echo of its acknowledgement
// (the last one's echo may come before or after the checksum), then the
// checksum.
struct Session {
  bool echoesOk = true;         // every echo position held 0x06
  bool complete = false;        // blocks, echoes and a checksum byte are all there
  bool checksumMatches = false;
  std::vector<std::uint8_t> stream;  // the 3722 block bytes
};

Session Judge(const std::vector<std::uint8_t>& c) {
  Session s;
  std::size_t at = 0;
  for (int b = 0; b < CLONE_NUM_BLOCKS; ++b) {
    if (c.size() < at + static_cast<std::size_t>(BlockSize[b])) return s;
    s.stream.insert(s.stream.end(), c.begin() + static_cast<std::ptrdiff_t>(at),
                    c.begin() + static_cast<std::ptrdiff_t>(at + BlockSize[b]));
    at += BlockSize[b];
    if (b == CLONE_NUM_BLOCKS - 1) break;
    if (c.size() <= at) return s;
    if (c[at++] != CLONE_ACK) s.echoesOk = false;
  }
  // After the last block: the checksum, or the echo then the checksum.
  const std::size_t tail = c.size() - at;
  if (tail == 0 || tail > 2 || (tail == 2 && c[at] != CLONE_ACK)) return s;
  unsigned sum = 0;
  for (std::uint8_t v : s.stream) sum += v;
  s.complete = true;
  s.checksumMatches = c.back() == static_cast<std::uint8_t>(sum & 0xFF);
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  FuzzClock clock;
  FuzzPort port;
  FuzzMessages messages(in, port,
                        {kCannotAccessPort, CloneReader::kReceiveTimeout, CloneReader::kAcknowledgeError,
                         CloneReader::kCksumError, CloneReader::kBadReceiveData});
  // Each verdict of the read agrees with what the line carried.
  messages.onMessage = [&](const std::string& text) {
    const Session session = Judge(port.consumed);
    if (text == CloneReader::kCksumError) FUZZ_CHECK(session.complete && session.echoesOk && !session.checksumMatches);
    if (text == CloneReader::kAcknowledgeError) FUZZ_CHECK(!port.consumed.empty() && port.consumed.back() != CLONE_ACK);
  };
  auto image = std::make_unique<FT50DATA>();
  CloneReader dlg(port, clock, image.get());
  HeadlessObserver view(messages);

  constexpr unsigned kPassMs = 50;
  FuzzRecords records(in, port, 30000 / kPassMs);  // 30 s of silence after the input
  int stateAtClose = 0;
  HeadlessOptions options;
  options.pollMs = kPassMs;
  options.stop = &records.stop;
  options.eachPass = [&] {
    FUZZ_CHECK(dlg.State() >= 0 && dlg.State() <= CloneReader::kStateChecksum);
    FUZZ_CHECK(dlg.Total() >= 0 && dlg.Total() <= CLONE_STREAM_SIZE);
    FUZZ_CHECK(dlg.Bar().Done() <= CLONE_STREAM_SIZE);
    const int control = records.Next();
    if (records.StoppedAtEnd()) stateAtClose = dlg.State();
    if (control < 0) return;
    if (control & 0x40) port.error = true;
    records.Pause(control);
  };

  const int result = RunHeadless(dlg, view, clock, options);
  dlg.Bar().PcBarClose();

  // The computer only ever sends acknowledgements.
  for (std::uint8_t b : port.written) FUZZ_CHECK(b == CLONE_ACK);
  const bool closedByUs = records.StoppedAtEnd();
  FuzzTraceEnd(result, closedByUs, dlg.Total(), messages);
  FUZZ_CHECK(dlg.Ended());
  if (closedByUs) {
    // Still waiting after 30 s of silence: only the wait for the first block
    // has no time limit.
    FUZZ_CHECK(stateAtClose == 0);
    FUZZ_CHECK(result == -1);
  } else {
    FUZZ_CHECK(result == 0 || result == -1);
    // Success only with a whole stream, and failure only with a message.
    if (result == 0) {
      FUZZ_CHECK(dlg.Total() == CLONE_STREAM_SIZE);
      // The whole stream arrived with its checksum, and the image holds
      // blocks 0 and 3 to 6 of it.
      const Session session = Judge(port.consumed);
      FUZZ_CHECK(session.complete && session.echoesOk && session.checksumMatches);
      for (int b = 0; b < CLONE_NUM_BLOCKS; ++b) {
        if (BlockReadImageOffset[b] < 0) continue;
        FUZZ_CHECK(std::memcmp(image->bytes() + BlockReadImageOffset[b], session.stream.data() + BlockOffset[b],
                               static_cast<std::size_t>(BlockSize[b])) == 0);
      }
    }
    if (result == -1) FUZZ_CHECK(messages.shown > 0);
  }
  return 0;
}
