// The clone transfers' test rig: the clone fakes, and the read and write
// machines run headless on the fake clock as the command line runs them,
// message boxes answered by script and the progress bar's repaints kept.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "clone/clone_read.h"
#include "clone/clone_write.h"
#include "clone/headless.h"
#include "clone_fakes.h"

// Runs the machines on the fake clock; a transfer still open after limitMs
// of it is closed (the safety net of a test that would wait for ever).
class TransferRunner {
 public:
  explicit TransferRunner(FakeClock& c) : clock(c) {}
  FakeClock& clock;
  ScriptedMessages msgs;
  double limitMs = 30 * 60 * 1000.0;
  bool hitLimit = false;
  std::vector<long> repaintsDone;  // Done() at every repaint request
  std::vector<int> repaintPercents;
  std::vector<bool> idles;          // what the transfer said of the user's start and cancel

  std::function<void(CloneReader&)> readEachPass;
  // Default: start once open (the dialog's OK) with the template given to
  // Write; cancel when the writer is idle again after a failure.
  std::function<void(CloneWriter&)> writeAfterOpen;
  std::function<void(CloneWriter&)> writeEachPass = [](CloneWriter& w) {
    if (w.State() == CloneWriter::kIdle) w.Cancel();
  };

  // 1 when a complete stream with a correct checksum arrived, else 0.
  int Read(CloneReader& reader) {
    return Run(reader, nullptr, [&] {
      if (readEachPass) readEachPass(reader);
    });
  }

  // Sends a copy of image (so image stays as it is); 1 when every block and
  // the checksum went out and were acknowledged.
  int Write(CommPort& port, const FT50DATA& image, bool useTemplate, const std::string& templateFile) {
    std::unique_ptr<FT50DATA> copy(new FT50DATA(image));
    CloneWriter writer(port, clock, copy.get());
    return Run(
        writer,
        [&] {
          if (writeAfterOpen) {
            writeAfterOpen(writer);
          } else {
            writer.Start(useTemplate, templateFile);
          }
        },
        [&] {
          if (writeEachPass) writeEachPass(writer);
        });
  }

 private:
  class Observer : public HeadlessObserver {
   public:
    Observer(TransferRunner& r) : HeadlessObserver(r.msgs), runner_(r) {}
    void TransferIdle(bool idle) override { runner_.idles.push_back(idle); }

   private:
    TransferRunner& runner_;
  };

  int Run(CloneTransfer& transfer, std::function<void()> afterOpen, std::function<void()> eachPass) {
    Observer observer(*this);
    observer.onRepaint = [&] {
      repaintsDone.push_back(transfer.Bar().Done());
      repaintPercents.push_back(transfer.Bar().Percent());
    };
    const double start = clock.Ms();
    HeadlessOptions o;
    o.afterOpen = afterOpen;
    o.eachPass = [&] {
      if (eachPass) eachPass();
      if (!transfer.Ended() && clock.Ms() - start > limitMs) {
        hitLimit = true;
        transfer.Close();
      }
    };
    return RunHeadless(transfer, observer, clock, o) == 0 ? 1 : 0;
  }
};

// What a transfer test works with: the fake clock, the scripted port and
// the runner on them.
struct CloneRig {
  FakeClock clock;
  ScriptedPort port{clock};
  TransferRunner host{clock};
};
