// The transfer dialogs' test rig: the clone fakes, and the headless host
// that runs the dialogs on the fake clock.
#pragma once

#include "clone/clone_fakes.h"
#include "common/headless_host.h"

// The headless host on the fake clock, with its safety net.
class TestHost : public HeadlessHost {
 public:
  explicit TestHost(FakeClock& c) : HeadlessHost(c) {
    elapsedMs = [&c] { return c.Ms(); };
  }
};

// What a transfer test works with: the fake clock, the scripted port, the
// settings, profile and document, and the headless host on them.
struct CloneRig {
  FakeClock clock;
  ScriptedPort port{clock};
  Settings settings;
  MapProfile profile;
  DocState doc;
  CloneEnv env{port, clock, settings, profile, doc};
  TestHost host{clock};
};
