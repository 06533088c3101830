// One change stored into several memory channels at once: the fields the
// user set in the editor for several channels, each written into every
// channel with everything else of the channel left as it was, and the
// channel rules run on each channel as it would be afterwards.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "chanrules.h"
#include "ft50.h"

// The fields the editor for several channels can set; a field left unset
// is not touched in any channel.  Codes are list positions, as in
// ChannelFields.
struct ChannelChanges {
  std::optional<int> step;
  std::optional<int> lowPower;
  std::optional<int> highPower;
  std::optional<int> pagingMode;
  std::optional<int> codeMem;
  std::optional<int> ctcss;
  std::optional<int> toneMode;
  std::optional<int> dcs;
  std::optional<int> rxMode;
  std::optional<std::string> alpha;  // at most 4 characters; "----" means no alpha text
  std::optional<int> showAlpha;
  std::optional<int> skip;
  std::optional<int> mask;           // 1 = masked (not shown)
  std::optional<std::string> comment;

  bool Empty() const;
};

// Channel i of doc as the changes would leave it, checked with the rules
// the editor applies on OK and the step rule above 590 MHz.  A channel
// whose receive frequency no longer passes (one read from a file) is
// refused with the receive message rather than cleared.  Pass for a
// channel not in use or outside the document: such a channel is never
// changed.
RuleVerdict CheckChannelChanges(const FT50DATAFILE& doc, int i, const ChannelChanges& changes);

// Writes the changes into channel i of doc: only the bits and texts of the
// fields set change.  A channel not in use, or outside the document, is
// left alone.
void ApplyChannelChanges(FT50DATAFILE* doc, int i, const ChannelChanges& changes);

// A channel that the changes would take outside the rules, and why.
struct RefusedChannel {
  int position;
  const char* message;
};
// The channels among positions the changes would take outside the rules,
// in the order given.
std::vector<RefusedChannel> RefusedChannels(const FT50DATAFILE& doc, const std::vector<int>& positions,
                                            const ChannelChanges& changes);

// The refused channels named for a message: one line per reason, the
// channels' names first ("12, 15, L1: 5KHz steps are not valid above
// 590MHz"), the lines separated by line breaks.
std::string RefusedChannelsText(const FT50DATAFILE& doc, const std::vector<RefusedChannel>& refused);

// The names of the channels at positions, consecutive ones of three or more
// written as a range: "12-15, 20, L1".
std::string MemChanNamesText(const FT50DATAFILE& doc, const std::vector<int>& positions);
