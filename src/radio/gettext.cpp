/*
 * Packs text lines into one growing heap block of length-prefixed records, and reads such a block
 * back. Start must come first, then the lines, then Finish, which marks the end and gives the
 * block away. A failed append frees the block and later appends do nothing, so callers need only
 * check the result of Finish.
 */
#include "radio/gettext.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "radio/doctext.h"

static_assert(DOC_TEXT_FORMAT_BUFFER == DOC_TEXT_LINE_MAX + 1);

DocTextBuilder::DocTextBuilder(ReallocFn realloc) : realloc_(realloc != nullptr ? realloc : std::realloc) {}

DocTextBuilder::~DocTextBuilder() { Release(); }

void DocTextBuilder::Release() {
  // Whatever realloc_ returns must be memory that std::free accepts.
  std::free(block_);
  block_ = nullptr;
}

void DocTextBuilder::Start() {
  Release();
  block_ = static_cast<char*>(realloc_(nullptr, DOC_TEXT_START_SIZE));
  allocated_ = block_ != nullptr ? DOC_TEXT_START_SIZE : 0;
  used_ = 0;
}

int DocTextBuilder::AddLine(const char* line) {
  if (block_ == nullptr) return 0;
  const std::size_t n = std::strlen(line);
  if (n > DOC_TEXT_MAX_LINE) {
    Release();
    return 0;
  }
  // A record takes n + 3 bytes: two for the length, the text and a zero. One step of 2500 is
  // enough, as the longest record is 2499 bytes. Sizes run from 5000 to 57500; the next, 60000, is
  // refused.
  if (used_ + n + 3 > allocated_) {
    const std::size_t size = allocated_ + DOC_TEXT_GROW_SIZE;
    if (size >= DOC_TEXT_SIZE_LIMIT) {
      Release();
      return 0;
    }
    char* grown = static_cast<char*>(realloc_(block_, size));
    if (grown == nullptr) {
      Release();
      return 0;
    }
    block_ = grown;
    allocated_ = size;
  }
  const auto len = static_cast<std::uint16_t>(n);
  std::memcpy(block_ + used_, &len, 2);
  std::memcpy(block_ + used_ + 2, line, n);
  block_[used_ + 2 + n] = '\0';
  used_ += n + 3;
  return 1;
}

int DocTextBuilder::addf(const char* format, ...) {
  char line[DOC_TEXT_FORMAT_BUFFER];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  return AddLine(line);
}

char* DocTextBuilder::Finish() {
  // The end record is an empty line whose length is then marked.
  if (AddLine("") == 1) {
    const auto end = static_cast<std::uint16_t>(DOC_TEXT_END);
    // The empty line took the last 3 bytes, so this overwrites its length field. Text lines stop
    // at 2496, so none can look like the end mark.
    std::memcpy(block_ + used_ - 3, &end, 2);
    if (allocated_ - used_ >= DOC_TEXT_SHRINK_SLACK) {
      // When shrinking fails, the larger block is still valid and is kept.
      if (char* shrunk = static_cast<char*>(realloc_(block_, used_))) {
        block_ = shrunk;
        allocated_ = used_;
      }
    }
  }
  char* out = block_;
  // Keeps the destructor from freeing the block the caller now owns.
  block_ = nullptr;
  return out;
}

char* GetDocAsText(MessageHost& host, const FT50DATAFILE& doc, const std::string& docName,
                   DocTextBuilder& builder) {
  builder.Start();
  for (const std::string& line : GetDocTextLines(doc, docName)) builder.AddLine(line);
  char* block = builder.Finish();
  if (block == nullptr) {
    host.ShowMessage(kMsgDocTextOutOfMemory, "Quorlin", MsgIcon::Error, MsgButtons::Ok);
  }
  return block;
}

char* GetDocAsText(MessageHost& host, const FT50DATAFILE& doc, const std::string& docName) {
  DocTextBuilder builder;
  return GetDocAsText(host, doc, docName, builder);
}

void FreeDocAsText(char* block) { std::free(block); }

std::vector<std::string> DocTextBlockLines(const char* block) {
  std::vector<std::string> lines;
  if (block == nullptr) return lines;
  for (;;) {
    std::uint16_t len;
    std::memcpy(&len, block, 2);
    if (len == DOC_TEXT_END) break;
    lines.emplace_back(block + 2, len);
    block += 2 + len + 1;
  }
  return lines;
}
