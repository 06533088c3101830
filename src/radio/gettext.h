// The document as one block of text lines, the form the printer takes it in.
//
// Each line is a record: a 16-bit length (host byte order), the characters
// and a zero.  A record of length 0xFFFF (and its zero) ends the block.  The
// block grows in steps while it is built and never reaches 60000 bytes; a
// line longer than 2496 characters, or a block that would reach that size,
// ends the build with no block.
#pragma once

#include "radio/catalog.h"

#include <cstddef>
#include <string>
#include <vector>

#include "ft50.h"
#include "host.h"

constexpr std::size_t DOC_TEXT_START_SIZE = 5000;
constexpr std::size_t DOC_TEXT_GROW_SIZE = 2500;
constexpr std::size_t DOC_TEXT_SIZE_LIMIT = 60000;   // never reached
constexpr std::size_t DOC_TEXT_MAX_LINE = 2496;
constexpr std::size_t DOC_TEXT_SHRINK_SLACK = 100;    // spare bytes worth giving back
constexpr std::size_t DOC_TEXT_FORMAT_BUFFER = 260;
constexpr unsigned DOC_TEXT_END = 0xFFFF;
inline constexpr const char* kMsgDocTextOutOfMemory = N_("Out of memory");

// Builds one block.  The memory functions can be replaced to test what
// happens when memory runs out.
class DocTextBuilder {
 public:
  using ReallocFn = void* (*)(void*, std::size_t);
  explicit DocTextBuilder(ReallocFn realloc = nullptr);
  ~DocTextBuilder();
  DocTextBuilder(const DocTextBuilder&) = delete;
  DocTextBuilder& operator=(const DocTextBuilder&) = delete;

  // A new, empty block of the starting size (none when that fails).
  void Start();
  // Appends one line: 1 when appended, 0 when not (and then, unless no block
  // existed, the block is released).
  int AddLine(const char* line);
  int AddLine(const std::string& line) { return AddLine(line.c_str()); }
  // printf-style, built in a 260-byte buffer, then AddLine.
  int addf(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // Appends the end record, gives back spare memory and hands the block to
  // the caller (who frees it with FreeDocAsText); nullptr when none exists.
  char* Finish();

  bool HasBlock() const { return block_ != nullptr; }
  std::size_t used() const { return used_; }
  std::size_t allocated() const { return allocated_; }

 private:
  void Release();
  ReallocFn realloc_;
  char* block_ = nullptr;
  std::size_t used_ = 0;
  std::size_t allocated_ = 0;
};

// The open document's printed channel list as a block (the lines of
// GetDocTextLines); when it cannot be built, "Out of memory" is shown
// (caption "Quorlin", stop icon) and nullptr returned.
char* GetDocAsText(MessageHost& host, const FT50DATAFILE& doc, const std::string& docName);
char* GetDocAsText(MessageHost& host, const FT50DATAFILE& doc, const std::string& docName,
                   DocTextBuilder& builder);
// Releases a block; nullptr is ignored.
void FreeDocAsText(char* block);

// The lines of a block, up to its end record.
std::vector<std::string> DocTextBlockLines(const char* block);
