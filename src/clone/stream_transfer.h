// What the clone read and the clone write share: the port, the clock and
// the image whose stream they move, where they are in it, and their
// opening (the steps shown, the progress bar over the whole stream, the
// port's notices on).
#pragma once

#include "clone/transfer.h"
#include "clone/wire.h"
#include "radio/ft50.h"

class CloneStreamTransfer : public CloneTransfer {
 public:
  int State() const { return state_; }
  long Total() const { return total_; }

 protected:
  CloneStreamTransfer(CommPort& port, MsClock& clock, FT50DATA* image)
      : port_(port), clock_(clock), image_(image) {}

  // Binds observer, shows it the steps, sizes the bar for the stream and
  // turns the port's notices on; a port that refuses them ends the
  // transfer with -1 at once.
  void OpenStream(TransferObserver& observer, const char* heading, const char* const* steps, int count);

  CommPort& port_;
  MsClock& clock_;
  FT50DATA* image_;

  int state_ = 0;
  int blockIndex_ = 0;
  long total_ = 0;
  unsigned checksum_ = 0;
  int blockCount_ = CLONE_NUM_BLOCKS;
};
