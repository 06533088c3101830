/*
 * Finds the radio's port by collecting what arrives on several open ports and picking one that
 * received exactly a first block and then fell quiet. PortListener opens the ports and passes
 * their bytes to PortFinder, and ListenForRadio repeats Poll until there is a result. The same
 * index names a device, its driver and its slot in the finder throughout. The bytes heard are kept
 * so that ReplayPort can give them to the following read.
 */
#include "clone/port_finder.h"
#include "radio/catalog.h"

#include "clone/inifile.h"
#include "clone/wire.h"

void PortFinder::Feed(int port, const unsigned char* bytes, int count, std::uint32_t nowMs) {
  if (port < 0 || static_cast<std::size_t>(port) >= ports_.size() || count <= 0) return;
  Listening& l = ports_[static_cast<std::size_t>(port)];
  // Only the first block's worth is kept; more means it was not one.
  const std::size_t room = static_cast<std::size_t>(BlockSize[0]) + 1;
  // One byte beyond the block is enough to show that the burst was too long, and it bounds the
  // memory a chattering device can use.
  for (int k = 0; k < count && l.bytes.size() < room; ++k) l.bytes.push_back(bytes[k]);
  // Moves on even when the bytes were dropped, so a device that keeps sending does not count as
  // quiet.
  l.lastMs = nowMs;
}

int PortFinder::Check(std::uint32_t nowMs) {
  for (std::size_t k = 0; k < ports_.size(); ++k) {
    Listening& l = ports_[k];
    // With a last byte at 1000, a check at 1149 still waits and one at 1150 decides. The unsigned
    // difference holds across a clock wrap.
    if (l.bytes.empty() || nowMs - l.lastMs < kQuietMs) continue;
    // The lowest index wins if several ports qualify. Its bytes stay in place for Heard.
    if (l.bytes.size() == static_cast<std::size_t>(BlockSize[0])) return static_cast<int>(k);
    l.bytes.clear();
  }
  return -1;
}

void ReplayPort::Attach(CommPort& line, std::vector<unsigned char> heard) {
  line_ = &line;
  heard_ = std::move(heard);
  next_ = 0;
}

int ReplayPort::Read(unsigned char* buffer, int count) {
  int n = 0;
  while (n < count && next_ < heard_.size()) buffer[n++] = heard_[next_++];
  // When the replayed bytes fill the request, the line is not touched.
  if (n == count) return n;
  const int more = line_->Read(buffer + n, count - n);
  // A negative result from the line is not passed on; the caller gets the count replayed so far,
  // possibly 0.
  return more > 0 ? n + more : n;
}

std::vector<std::string> PortListener::Start(const std::vector<PortDriver*>& drivers,
                                             const std::vector<std::string>& devices,
                                             const ListenObserver& observer) {
  // Must precede the new drivers_, because Stop uses the indexes in open_ to close ports through
  // the old list.
  Stop(false);
  drivers_ = drivers;
  found_ = -1;
  heard_.clear();
  const LineSettings line = ParseLineSettings(CLONE_LINE_SETTINGS);
  std::vector<std::string> listening;
  for (std::size_t k = 0; k < devices.size() && k < drivers.size(); ++k) {
    const PortOpenResult r = drivers[k]->Open(devices[k], line);
    if (r == PortOpenResult::Ok) {
      // What waited there from before is no start of a stream.
      drivers[k]->Port().Flush(CommPort::Receive);
      open_.push_back(static_cast<int>(k));
      listening.push_back(devices[k]);
    } else if (observer.onSkipped) {
      observer.onSkipped(devices[k], r == PortOpenResult::NoSuchDevice ? Fill(Tr("No such port: %s"), {devices[k]})
                                                                        : PortOpenFailureText(devices[k], r));
    }
  }
  // Sized by all devices, not just those opened, so indexes match; a port that did not open is
  // never fed, and Check passes over it.
  finder_ = std::make_unique<PortFinder>(static_cast<int>(devices.size()));
  if (observer.onListening) observer.onListening(listening);
  return listening;
}

int PortListener::Poll(std::uint32_t nowMs) {
  // After a find nothing more is read, so later bytes stay in the port for the transfer.
  if (found_ >= 0 || !finder_) return found_;
  unsigned char buf[64];
  for (int k : open_) {
    CommPort& port = drivers_[static_cast<std::size_t>(k)]->Port();
    for (int got; (got = port.Read(buf, sizeof buf)) > 0;) finder_->Feed(k, buf, got, nowMs);
  }
  found_ = finder_->Check(nowMs);
  if (found_ >= 0) heard_ = finder_->Heard(found_);
  return found_;
}

void PortListener::Stop(bool keepFound) {
  for (int k : open_) {
    // With nothing found, found_ is -1 and matches no index, so every open port is closed even
    // when keepFound is set.
    if (!(keepFound && k == found_)) drivers_[static_cast<std::size_t>(k)]->Close();
  }
  // Forgetting the indexes keeps a later Stop, such as the destructor's, from closing the port
  // that was kept.
  open_.clear();
}

ListenResult ListenForRadio(const std::vector<PortDriver*>& drivers, const std::vector<std::string>& devices,
                            MsClock& clock, const ListenObserver& observer, const std::atomic<bool>* stop,
                            std::uint32_t timeoutMs) {
  ListenResult result;
  PortListener listener;
  if (listener.Start(drivers, devices, observer).empty()) return result;
  const std::uint32_t start = clock.NowMs();
  while (result.found < 0) {
    if (stop != nullptr && stop->load()) break;
    const std::uint32_t now = clock.NowMs();
    if (timeoutMs != 0 && now - start >= timeoutMs) break;
    result.found = listener.Poll(now);
    if (result.found < 0) clock.SleepMs(5);
  }
  result.heard = listener.Heard();
  // Has to run before listener goes out of scope, since its destructor would close the found port
  // as well.
  listener.Stop(true);
  return result;
}

void RememberFoundPort(PortState& ps, const std::string& device) {
  const PortList list = BuildPortList(ps.driver.ListPorts(), ps.settings.ComPort, ps.settings.ComDevice);
  int number = 0;
  for (int n = 1; n < PORT_ITEMS && number == 0; ++n) {
    if (list.device[static_cast<std::size_t>(n)] == device) number = n;
  }
  // A device the system does not list keeps the number chosen before.
  if (number == 0) number = ps.settings.ComPort > 0 && ps.settings.ComPort < PORT_ITEMS ? ps.settings.ComPort : 1;
  if (ps.settings.ComPort != number) {
    ps.settings.ComPort = static_cast<short>(number);
    ps.profile.Set(pszIniEntryCom, std::to_string(number));
  }
  // Compared apart from the number, because the same number can now belong to another device.
  if (ps.settings.ComDevice != device) {
    ps.settings.ComDevice = device;
    ps.profile.Set(pszIniEntryComDevice, device);
  }
}
