// The clone write's echo and acknowledgement handling fed with arbitrary
// replies.  The first input byte chooses whether the line echoes every byte
// sent (bit 0, as the one-wire clone cable does), the template choice the
// write starts with (bit 1) and the template file (bits 2-3: none, which is
// refused with its message; a template named "USA.tpl"; one named
// "Other.tpl"; a file that is not there).  Then records, each starting with
// a control byte:
//   bits 0-5  the number of reply bytes that follow and arrive together;
//   bit 6     the user starts the write (OK, again) after them;
//   bit 7     a pause follows: the next byte counts passes of 50 ms in which
//             nothing arrives (up to 12.75 s, beyond the reply timeout).
// Message boxes take their answer from the next input byte (FuzzMessages).
// The write must end in success, a message, or idle; whatever the replies,
// a successful write sent exactly the stream of its image and the checksum
// after the last OK, and nothing is read outside the image, whose heap
// block is exactly its size.

#include <cstring>
#include <filesystem>
#include <memory>

#include <unistd.h>

#include "clone/clone_write.h"
#include "clone/comm_notify.h"
#include "clone/headless.h"
#include "fuzz_support.h"
#include "radio/datafile.h"
#include "radio/factory.h"

namespace {

class NullMessages : public MessageHost {
 public:
  MsgAnswer ShowMessage(const std::string&, const std::string&, MsgIcon, MsgButtons) override {
    return MsgAnswer::Ok;
  }
};

// The 3722 stream bytes of image and the checksum, as they must go out.
std::vector<std::uint8_t> StreamOf(const FT50DATA& image) {
  std::vector<std::uint8_t> out;
  unsigned sum = 0;
  for (int b = 0; b < CLONE_NUM_BLOCKS; ++b) {
    const unsigned char* p = image.bytes() + BlockWriteImageOffset[b];
    out.insert(out.end(), p, p + BlockSize[b]);
  }
  for (std::uint8_t v : out) sum += v;
  out.push_back(static_cast<std::uint8_t>(sum & 0xFF));
  return out;
}

// The template files, written once into a folder of this process: a
// radio's image unlike the factory one, so the overlay shows in the stream.
struct Templates {
  std::filesystem::path dir;
  std::string usa, other, missing;
  Templates() {
    dir =
        std::filesystem::temp_directory_path() / ("quorlin-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    FT50DATAFILE tpl;
    InitNewDocHeader(&tpl);
    std::memcpy(tpl.header, DOC_MAGIC_TPL, 4);
    for (int i = 0; i < FT50_IMAGE_SIZE; ++i) tpl.image.bytes()[i] = static_cast<unsigned char>(i * 7 + 3);
    usa = (dir / "USA.tpl").string();
    other = (dir / "Other.tpl").string();
    missing = (dir / "missing.tpl").string();
    FUZZ_CHECK(WriteDataFile(tpl, usa) == WriteResult::Ok);
    FUZZ_CHECK(WriteDataFile(tpl, other) == WriteResult::Ok);
  }
  ~Templates() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::string Path(int choice) const {
    switch (choice) {
      case 1: return usa;
      case 2: return other;
      case 3: return missing;
      default: return "";
    }
  }
};

const Templates& TheTemplates() {
  static const Templates t;
  return t;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  const std::uint8_t mode = in.Byte();
  FuzzClock clock;
  FuzzPort port;
  port.echo = (mode & 1) != 0;
  const Templates& templates = TheTemplates();
  FuzzMessages messages(in, port,
                        {kCannotAccessPort, CloneWriter::kNoTemplate, CloneWriter::kTimeout, CloneWriter::kNak,
                         "Cannot open file:\n" + templates.missing});
  Settings settings;
  settings.bUseTemplate = (mode & 2) != 0;
  settings.pszTemplateFile = templates.Path((mode >> 2) & 3);

  auto image = std::make_unique<FT50DATA>();
  SetFactory(image.get());
  // What must go out: the image, with the template's bytes over it when one
  // is used.
  FT50DATA overlaid = *image;
  if (settings.bUseTemplate && !settings.pszTemplateFile.empty() && settings.pszTemplateFile != templates.missing) {
    FT50DATAFILE tpl;
    NullMessages quiet;
    FUZZ_CHECK(LoadTplFile(quiet, &tpl, settings.pszTemplateFile) == 1);
    ApplyFT50Template(&overlaid, &tpl.image, settings.pszTemplateFile);
  }
  const std::vector<std::uint8_t> expected = StreamOf(overlaid);
  CloneWriter dlg(port, clock, image.get());
  HeadlessObserver view(messages);

  constexpr unsigned kPassMs = 50;
  FuzzRecords records(in, port, 30000 / kPassMs);
  int stateAtClose = 0;
  std::size_t sentAtOk = 0;  // bytes written before the last OK that started a transfer
  auto pressOk = [&] {
    const int before = dlg.State();
    const std::size_t written = port.written.size();
    dlg.Start(settings.bUseTemplate != 0, settings.pszTemplateFile);
    if (before != CloneWriter::kIdle) {
      // OK does nothing while blocks are moving.
      FUZZ_CHECK(port.written.size() == written);
    } else if (dlg.State() != CloneWriter::kIdle) {
      sentAtOk = written;
    }
  };
  HeadlessOptions options;
  options.pollMs = kPassMs;
  options.stop = &records.stop;
  options.afterOpen = pressOk;
  options.eachPass = [&] {
    FUZZ_CHECK(dlg.State() >= CloneWriter::kIdle && dlg.State() <= CloneWriter::kAck);
    FUZZ_CHECK(dlg.BlockIndex() >= 0 && dlg.BlockIndex() < CLONE_NUM_BLOCKS);
    FUZZ_CHECK(dlg.Total() >= 0 && dlg.Total() <= CLONE_STREAM_SIZE);
    const int control = records.Next();
    if (records.StoppedAtEnd()) stateAtClose = dlg.State();
    if (control < 0) return;
    if (control & 0x40) pressOk();
    if (dlg.Ended()) return;
    records.Pause(control);
  };

  const int result = RunHeadless(dlg, view, clock, options);
  dlg.Bar().PcBarClose();

  const bool closedByUs = records.StoppedAtEnd();
  FuzzTraceEnd(result, closedByUs, dlg.Total(), messages);
  FUZZ_CHECK(dlg.Ended());
  if (closedByUs) {
    // After 30 s without a reply an attempt has been given up.
    FUZZ_CHECK(stateAtClose == CloneWriter::kIdle);
  } else if (result == 0) {
    const std::vector<std::uint8_t> sent(port.written.begin() + static_cast<std::ptrdiff_t>(sentAtOk),
                                         port.written.end());
    FUZZ_CHECK(sent == expected);
  } else {
    FUZZ_CHECK(result == -1);
    FUZZ_CHECK(messages.shown > 0);
  }
  return 0;
}
