// Receiving the radio's image while the radio is in its clone send mode: the
// dialog "DlgReadFT50" as an event-driven state machine, and ReadFT50 that
// runs it.
#pragma once

#include "clone/clone_view.h"
#include "clone/progress.h"
#include "clone/wire.h"
#include "radio/ft50.h"

class DlgReadFT50 : public CloneDialog {
 public:
  static constexpr const char* kCaption = "Read FT-50";
  static constexpr const char* kHeading = "Start the FT-50 \"SEND\" mode:";
  // The steps as shown (an ampersand is a plain character here).
  static constexpr const char* kSteps[4] = {
      "1. Insert clone cable in mic jack (with radio off).",
      "2. Turn on FT-50 while pressing Knob & PTT.",
      "3. Verify FT-50 display shows \"CLON\".",
      "4. Press the FT-50 PTT key.",
  };
  static constexpr const char* kReceiveTimeout = "Receive Timeout";
  static constexpr const char* kAcknowledgeError = "Acknowledge Error";
  static constexpr const char* kCksumError = "Cksum Error";
  static constexpr const char* kBadReceiveData = "Bad Receive Data";
  // Timer ticks without progress before a timeout is declared (on the next).
  static constexpr short kTimeoutTicks = 20;

  // States: 0..6 waiting for that block, 7 the echo of an acknowledgement,
  // 8 the checksum byte.
  enum { kStateEcho = 7, kStateChecksum = 8 };

  // Receives into image (zeroed when the dialog opens).
  DlgReadFT50(CommPort& port, MsClock& clock, FT50DATA* image);

  bool OnInit(FormView& view) override;
  void OnCommNotify(unsigned bits) override;
  void OnTimer(int id) override;
  void OnCommand(int id) override;  // IDCANCEL, IDHELP
  void OnClose() override;

  PcBar& Bar() override { return bar_; }
  int State() const { return state_; }
  long Total() const { return total_; }
  bool Ended() const { return ended_; }
  int Result() const { return result_; }

 private:

  void ReceiveStep();
  void ReceiveBlock();
  void ReceiveEcho();
  void ReceiveChecksum();
  void ErrorCheck();
  void TimeoutCountdown();
  // Shows text with Retry/Cancel; on Retry with the notices back listens for
  // block 0 again, else ends the dialog with -1.
  void RetryOrFail(const char* text);
  void ResetCounters();
  void End(int result);

  CommPort& port_;
  MsClock& clock_;
  FT50DATA* image_;
  FormView* view_ = nullptr;
  CloneBarWindow barWindow_;
  PcBar bar_;
  bool ended_ = false;
  int result_ = -1;

  int state_ = 0;
  int blockIndex_ = 0;
  int received_ = 0;
  long total_ = 0;
  unsigned checksum_ = 0;
  short timeout_ = kTimeoutTicks;
  int blockCount_ = CLONE_NUM_BLOCKS;
  int checksumBytes_ = 0;  // bytes taken in state 8
  unsigned char scratch1_[16] = {};
  unsigned char scratch2_[112] = {};
};

// Runs "DlgReadFT50" on image through host; 1 when a complete stream with a
// correct checksum arrived, else 0.  The caller uses image only on 1.
int ReadFT50(CloneHost& host, CloneEnv& env, FT50DATA* image);
