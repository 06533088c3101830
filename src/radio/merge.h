// Memory merge: channels of another radio data file placed into a document.
//
// The source file is kept whole, as its header declares it, in a
// MergeSource.  Its header says where its tables lie; ReadFileForMerge
// checks that every table the merge reads lies inside the loaded bytes, so
// the accessors below never reach outside the buffer.  A file of this
// program's own layout is merged record for record; any other layout
// through its radio-neutral common records.
#pragma once

#include "radio/catalog.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "ft50.h"
#include "host.h"

inline constexpr const char* kMergeTitle = N_("Radio File for Merge");
inline constexpr const char* kMsgMergeCannotOpen = N_("Cannot open file:\n%s");
inline constexpr const char* kMsgMergeNotRadioFile = N_("Not a radio data file:\n%s");
inline constexpr const char* kMsgMergeOutOfMemory = N_("Out of Memory");
inline constexpr const char* kMsgMergeBadFormat = N_("Radio data file has invalid format");
inline constexpr const char* kMsgIllegalStart = N_("Illegal Start Channel");
inline constexpr const char* kMsgNoneSelected = N_("No memories selected for merge");
inline constexpr const char* kMsgCannotFit =
    N_("Cannot fit selected memories.\nUse lower start channel, and/or select overwrite.");

constexpr int MERGE_KEY_MAX = 31;        // characters of the comment key
constexpr int MERGE_KEY_SCAN = 80;       // comment characters searched for it
constexpr int MERGE_COMMON_READ = 12;    // bytes of a common record the merge reads
// The amateur bands, in the common records' units of 10 Hz, ends included.
constexpr std::uint32_t HAM_2M_LOW = 14400000, HAM_2M_HIGH = 14800000;
constexpr std::uint32_t HAM_70CM_LOW = 43000000, HAM_70CM_HIGH = 45000000;

// Header fields of a source file, read from its first 180 bytes.  Offsets
// are the low 16 bits of their 32-bit fields.
struct MergeHeader {
  std::uint32_t size = 0;
  int numChans = 0;
  int commonSize = 0, alphaSize = 0, commentSize = 0;
  int commonOfs = 0, alphaOfs = 0, commentOfs = 0;
  bool sameLayout = false;  // "FT50", version 1, 9184 bytes, image at 1500
  std::string radioName;    // at most its 40 bytes
};

struct MergeSource {
  std::vector<unsigned char> file;  // the declared size, header first
  MergeHeader hdr;
  bool Loaded() const { return !file.empty(); }
};

// The dialog's settings; they last for the run of the program.
struct MergeSettings {
  std::string key;       // at most 31 characters
  std::string keyUpper;  // its upper-case copy
  int bUseKey = 0;
  int bHamOnly = 0;
  int bOverwrite = 0;
  // Takes a new key (cut to 31 characters) and refreshes the upper-case copy.
  void SetKey(const std::string& text);
};

// Parses a whole source file held in memory.  path only goes into the
// messages.  On success fills src and returns an empty text; otherwise
// returns the message to show (the error caption and stop icon) and leaves
// src empty.
std::string ReadFileForMerge(std::span<const unsigned char> bytes, const std::string& path, MergeSource& src);
// Reads the file at path (never more than a declared size can be) and
// parses it with the function above; a failure is shown through host.
// 1 when src holds the file.
int LoadFileForMerge(MessageHost& host, const std::string& path, MergeSource& src);

// Source channel j (1 to the file's count): its common record, alpha text
// and comment, or nullptr when j is outside.
const unsigned char* GetMergeMemCommon(const MergeSource& src, int j);
const char* GetMergeMemAlpha(const MergeSource& src, int j);
const char* GetMergeMemComment(const MergeSource& src, int j);

// 1 when channel j is in use in the file and inside the radio's range.
int TestAvailable(const MergeSource& src, int j);
// 1 when it is available and passes the ham and key filters.
int TestSelected(const MergeSource& src, const MergeSettings& set, int j);
int CountAvailable(const MergeSource& src);
int CountSelected(const MergeSource& src, const MergeSettings& set);

// Free channels of doc from index first on; the third argument is kept
// for callers that pass one and has no effect.
int GetConsectFreeChannels(const FT50DATAFILE* doc, int first, int unused = 0);
// Index of the first channel of the longest free run (the first of equal
// runs wins), 0 when none is free; its length goes to *length when given.
int FindStartBiggestUnusedMemory(const FT50DATAFILE* doc, int* length = nullptr);

// What OK checks before merging, in its order.
enum class MergeCheck { Ok, IllegalStart, NoneSelected, CannotFit };
MergeCheck CheckMerge(const FT50DATAFILE* doc, const MergeSource& src, const MergeSettings& set, long startChan);
const char* MergeCheckText(MergeCheck c);

// Places the selected channels from channel startChan (1-based) on.
void DoMerge(FT50DATAFILE* doc, const MergeSource& src, const MergeSettings& set, int startChan);
