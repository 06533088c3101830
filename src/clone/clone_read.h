// Receiving the radio's image while the radio is in its clone send mode: the
// read as an event-driven state machine.  The dialog "DlgReadFT50" and the
// command line's read run it.
#pragma once

#include "radio/catalog.h"

#include "clone/stream_transfer.h"

class CloneReader : public CloneStreamTransfer {
 public:
  static constexpr const char* kCaption = N_("Read FT-50");
  static constexpr const char* kHeading = N_("Start the FT-50 \"SEND\" mode:");
  // The steps as shown (an ampersand is a plain character here).
  static constexpr const char* kSteps[4] = {
      "1. Insert clone cable in mic jack (with radio off).",
      "2. Turn on FT-50 while pressing Knob & PTT.",
      "3. Verify FT-50 display shows \"CLON\".",
      "4. Press the FT-50 PTT key.",
  };
  static constexpr const char* kReceiveTimeout = N_("Receive Timeout");
  static constexpr const char* kAcknowledgeError = N_("Acknowledge Error");
  static constexpr const char* kCksumError = N_("Cksum Error");
  static constexpr const char* kBadReceiveData = N_("Bad Receive Data");
  // Timer ticks without progress before a timeout is declared (on the next).
  static constexpr short kTimeoutTicks = 20;

  // States: 0..6 waiting for that block, 7 the echo of an acknowledgement,
  // 8 the checksum byte.
  enum { kStateEcho = 7, kStateChecksum = 8 };

  // Receives into image (zeroed when the read opens).
  CloneReader(CommPort& port, MsClock& clock, FT50DATA* image);

  // Zeroes the image and listens for block 0.
  void Open(TransferObserver& observer) override;
  void OnCommNotify(unsigned bits) override;
  void OnTimer() override;
  void Cancel() override;
  void Close() override;

 private:
  void ReceiveStep();
  void ReceiveBlock();
  void ReceiveEcho();
  void ReceiveChecksum();
  void ErrorCheck();
  void TimeoutCountdown();
  // Shows text with Retry/Cancel; on Retry with the notices back listens for
  // block 0 again, else ends with -1.
  void RetryOrFail(const char* text);
  void ResetCounters();

  int received_ = 0;
  short timeout_ = kTimeoutTicks;
  int checksumBytes_ = 0;  // bytes taken in state 8
  unsigned char scratch1_[16] = {};
  unsigned char scratch2_[112] = {};
};
