// What differs between two documents, in the terms the owner knows: channel
// lines as the printed channel list writes them, the VFO and home records,
// the settings by their labels on the settings form, and a count of the
// bytes that none of these explain.  The write review compares the image
// about to be sent with the last backup of the same radio; "quorlin-cli
// diff" compares any two radio data files.
#pragma once

#include "radio/catalog.h"

#include <string>
#include <vector>

#include "radio/ft50.h"

enum class DiffScope {
  Image,  // only what reaches the radio: the image (channel comments left out)
  File,   // the whole file: also the comments, alpha texts and header
};

struct ChannelChange {
  int index = 0;       // channel index (0-based) before
  int newIndex = 0;    // where it is after (differs from index when moved)
  std::string name;    // the channel's name at index and at newIndex
  std::string newName;
  std::string before;  // the channel line, trailing blanks cut
  std::string after;
  // Changed: the fields that differ, by name ("tone 100.0 -> 88.5").
  std::vector<std::string> fields;
};

struct SettingChange {
  std::string label;  // the settings form's label
  std::string before;
  std::string after;
};

struct DocDiff {
  std::vector<ChannelChange> added;    // after only
  std::vector<ChannelChange> removed;  // before only
  std::vector<ChannelChange> moved;    // the same channel at another position
  std::vector<ChannelChange> changed;  // at the same position, something differs
  std::vector<std::string> records;    // VFO and home records that differ
  // Channels in use in neither document whose stored bytes differ, by name.
  std::vector<std::string> unused;
  std::vector<SettingChange> settings;
  int otherBytes = 0;

  bool Empty() const {
    return added.empty() && removed.empty() && moved.empty() && changed.empty() && records.empty() &&
           unused.empty() && settings.empty() && otherBytes == 0;
  }
};

DocDiff CompareDocs(const FT50DATAFILE& before, const FT50DATAFILE& after, DiffScope scope);

// The comparison as text lines, a heading before each part; no lines when
// nothing differs.
std::vector<std::string> DiffReportLines(const DocDiff& diff);

// Names of the VFO records in image order, then the two home records.
extern const char* const kVfoRecordNames[FT50_NUM_VFOS];
inline constexpr const char* kHomeVhfName = N_("Home VHF");
inline constexpr const char* kHomeUhfName = N_("Home UHF");
