// The clone read fed with whatever a radio, a bad cable or another model may
// send.  The input is a list of records; each starts with a control byte:
//   bits 0-5  the number of bytes that follow and arrive together;
//   bit 6     the driver reports a receive error after them;
//   bit 7     a pause follows: the next byte counts passes of 50 ms in which
//             nothing arrives (up to 12.75 s, beyond the receive timeout).
// Message boxes take their answer from the next input byte (FuzzMessages).
// The read runs through the headless runner on a fake clock.  It must end in
// success or a message, or still be waiting for the first block; it never
// reads or writes outside its image, whose heap block is exactly its size.

#include <atomic>
#include <cstring>
#include <memory>

#include "clone/clone_read.h"
#include "clone/comm_notify.h"
#include "clone/headless.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  FuzzClock clock;
  FuzzPort port;
  FuzzMessages messages(in, port,
                        {kCannotAccessPort, DlgReadFT50::kReceiveTimeout, DlgReadFT50::kAcknowledgeError,
                         DlgReadFT50::kCksumError, DlgReadFT50::kBadReceiveData});
  auto image = std::make_unique<FT50DATA>();
  DlgReadFT50 dlg(port, clock, image.get());
  HeadlessView view(messages);

  constexpr unsigned kPassMs = 50;
  constexpr int kIdlePassesAtEnd = 30000 / kPassMs;  // 30 s of silence after the input
  std::atomic<bool> stop{false};
  int pauseLeft = 0;
  int idlePasses = 0;
  bool closedByUs = false;
  int stateAtClose = 0;
  HeadlessOptions options;
  options.pollMs = kPassMs;
  options.stop = &stop;
  options.eachPass = [&] {
    FUZZ_CHECK(dlg.State() >= 0 && dlg.State() <= DlgReadFT50::kStateChecksum);
    FUZZ_CHECK(dlg.Total() >= 0 && dlg.Total() <= CLONE_STREAM_SIZE);
    FUZZ_CHECK(dlg.Bar().Done() <= CLONE_STREAM_SIZE);
    if (pauseLeft > 0) {
      --pauseLeft;
      return;
    }
    if (in.Empty()) {
      if (++idlePasses >= kIdlePassesAtEnd) {
        closedByUs = true;
        stateAtClose = dlg.State();
        stop = true;
      }
      return;
    }
    const std::uint8_t control = in.Byte();
    for (std::uint8_t b : in.Take(control & 0x3F)) port.rx.push_back(b);
    if (control & 0x40) port.error = true;
    if (control & 0x80) pauseLeft = in.Byte();
  };

  const int result = RunHeadless(dlg, view, clock, options);
  dlg.Bar().PcBarClose();

  // The computer only ever sends acknowledgements.
  for (std::uint8_t b : port.written) FUZZ_CHECK(b == CLONE_ACK);
  if (FuzzTrace())
    std::fprintf(stderr, "  result %d, %s, total %ld, %d messages, last \"%s\"\n", result,
                 closedByUs ? "closed while waiting" : "ended", dlg.Total(), messages.shown, messages.last.c_str());
  FUZZ_CHECK(dlg.Ended());
  if (closedByUs) {
    // Still waiting after 30 s of silence: only the wait for the first block
    // has no time limit.
    FUZZ_CHECK(stateAtClose == 0);
    FUZZ_CHECK(result == -1);
  } else {
    FUZZ_CHECK(result == 0 || result == -1);
    // Success only with a whole stream, and failure only with a message.
    if (result == 0) FUZZ_CHECK(dlg.Total() == CLONE_STREAM_SIZE);
    if (result == -1) FUZZ_CHECK(messages.shown > 0);
  }
  return 0;
}
