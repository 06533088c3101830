// Sending an image to the radio while it waits in its clone load mode: the
// template overlay, the send plan and the write as an event-driven state
// machine.  The dialog "DlgWriteFT50" and the command line's write run it.
#pragma once

#include "radio/catalog.h"

#include <string>

#include "clone/stream_transfer.h"

// Copies the radio-specific regions of templateImage over image; then, when
// the template file's name without folder and extension is "USA" in any
// letter case, sets image byte 1803 to 1.
void ApplyFT50Template(FT50DATA* image, const FT50DATA* templateImage, const std::string& templateFile);

// Pause before each block of the send plan, in milliseconds.
constexpr unsigned SendPauseMs[CLONE_NUM_BLOCKS] = {0, 10, 10, 10, 10, 60, 20};
constexpr int BLOCK5_PIECE = 16;  // block 5 goes out in 111 pieces of 16

class CloneWriter : public CloneStreamTransfer {
 public:
  static constexpr const char* kCaption = N_("Write FT-50");
  static constexpr const char* kHeading = N_("Start the FT-50 \"LOAD\" mode:");
  // The steps as shown, numbered 1, 3, 4, 5, 6, 7 (an ampersand is a plain
  // character here).  The last one, control 105 of the dialog, is the
  // user's start.
  static constexpr const char* kSteps[6] = {
      "1. Insert clone cable in mic jack (with radio off).",
      "3. Turn on FT-50 while pressing Knob & PTT.",
      "4. Verify the FT-50 display shows \"CLON\".",
      "5. Press the FT-50 Monitor/T.Call key.",
      "6. Set template fields to match radio.",
      "7. Click the OK button.",
  };
  static constexpr const char* kNoTemplate =
      N_("No template file specified.\nUse Browse Template to select one\nor Help for create instructions.\n");
  static constexpr const char* kOutOfMemory = N_("Out of memory");
  static constexpr const char* kTimeout = N_("Timeout waiting for FT-50 response");
  static constexpr const char* kNak = N_("FT-50 response was Negative Acknowledge");
  static constexpr short kTimeoutTicks = 10;

  // States: idle, sending and reading back the echo, waiting for the radio's
  // acknowledgement.
  enum { kIdle = 0, kEcho = 1, kAck = 2 };

  // Sends image (the transfer's own copy; the template is laid over it).
  CloneWriter(CommPort& port, MsClock& clock, FT50DATA* image);

  // Idle, listening, until the user's start.
  void Open(TransferObserver& observer) override;
  // The user's start, ignored unless idle: with useTemplate the template
  // file is read and laid over the image (its failures are shown and leave
  // the transfer idle), then block 0 goes out.
  void Start(bool useTemplate, const std::string& templateFile);
  void OnCommNotify(unsigned bits) override;
  void OnTimer() override;
  void Close() override;

  // Sends one step of the send plan: blocks 0..6 (block 5 one 16-byte piece
  // per call), 7 the checksum byte.  Returns the bytes handed to the port, 0
  // for a block outside 0..7.
  int SendBlock(int block);

  int BlockIndex() const { return blockIndex_; }
  const FT50DATA& Image() const { return *image_; }

 private:
  void ReceiveStep();
  void GiveUp(const char* text);

  int sent_ = 0;
  int echoes_ = 0;
  int block5Pos_ = 0;
  short timeout_ = kTimeoutTicks;
  unsigned char scratch_[30] = {};
};
