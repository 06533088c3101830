// ft50sim: a simulated FT-50 in clone mode on a pseudo-terminal.  Prints the
// device to use on its first line, then acts as the radio.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

#include "build_info.h"
#include "radio/datafile.h"
#include "radio/factory.h"
#include "sim/pty_radio.h"

namespace {

// The block and checksum ranges quoted here are enforced by the number() calls in main, so a
// changed limit has to be edited in both places.
const char* kUsage =
    "Usage: ft50sim [OPTION]...\n"
    "A simulated Yaesu FT-50 in clone mode on a pseudo-terminal.  The first line\n"
    "printed is the device to give the programmer (for example --port=/dev/pts/4).\n"
    "\n"
    "Mode:\n"
    "  --mode=send          the radio sends its memory (\"Get data from...\", \"Create\n"
    "                       template\"); this is the default\n"
    "  --mode=load          the radio receives a memory image (\"Send data to...\")\n"
    "  --image=FILE         send mode: the radio data (.rdf) or template (.tpl) file\n"
    "                       whose image the radio holds (default: the factory image)\n"
    "  --save=FILE          load mode: save the image received as a radio data file\n"
    "\n"
    "Timing:\n"
    "  --pace               pace every byte at 9600 baud 8N2 (1.146 ms a byte), as the\n"
    "                       real line does; without it bytes pass at once\n"
    "  --start-delay=MS     send mode: start sending MS milliseconds after the device\n"
    "                       is opened (default 1000)\n"
    "  --start=open         send mode: count the start delay from the moment the\n"
    "                       device is opened (the default)\n"
    "  --start=now          send mode: count it from the start of ft50sim, whether\n"
    "                       or not the device is open\n"
    "  --turnaround=MS      pause before each answer or next block (default 0)\n"
    "  --early-checksum     send mode: send the checksum right after the last block,\n"
    "                       before its acknowledgement arrives\n"
    "  --repeat             keep running after a transfer (send mode sends again\n"
    "                       after the start delay)\n"
    "  --exit-after=SEC     give up after SEC seconds (default: never)\n"
    "\n"
    "Faults (offsets count the 3722 block bytes from 0; 3722 is the checksum):\n"
    "  --nak=BLOCK          load mode: refuse block BLOCK (0-6) with 0x15\n"
    "  --no-ack=BLOCK       load mode: never acknowledge block BLOCK\n"
    "  --corrupt=OFFSET     change the stream byte at OFFSET on the line\n"
    "  --wrong-checksum     send mode: send a checksum that is off by one\n"
    "  --checksum=VALUE     send mode: send VALUE (0-255) as the checksum byte\n"
    "  --silence=OFFSET     the radio falls silent at OFFSET\n"
    "  --hangup=OFFSET      the line goes away at OFFSET\n"
    "  --bad-echo=N         change the echo of the computer's N-th byte (from 0)\n"
    "  --every-time         apply the faults to every transfer, not just the first\n"
    "\n"
    "  --help               show this text\n"
    "  --version            show the program's version\n"
    "\n"
    "Exit status: 0 after a good transfer, 2 when a load ended in \"CERR\", 1 on\n"
    "errors, a lost line or --exit-after.\n";

// Takes the place of a message box: the loaders report through a MessageHost, and this one keeps
// the latest text so that main can print it on standard error.
class QuietHost : public MessageHost {
 public:
  MsgAnswer ShowMessage(const std::string& text, const std::string&, MsgIcon, MsgButtons) override {
    last = text;
    return MsgAnswer::Ok;
  }
  std::string last;
};

// Accepts a decimal number from lo to hi with nothing after it, and writes *out on success alone.
// "12x" fails because strtol stops at the "x" and not at the terminating null.
bool ParseInt(const std::string& text, long lo, long hi, long* out) {
  if (text.empty()) return false;
  char* end = nullptr;
  // A number too large for a long comes back as the largest or smallest long, which the range test
  // refuses for the limits used in main.
  const long v = std::strtol(text.c_str(), &end, 10);
  if (*end != '\0' || v < lo || v > hi) return false;
  *out = v;
  return true;
}

// Returns the exit status too, so main can report and leave in one statement.
int Fail(const std::string& text) {
  std::cerr << "ft50sim: " << text << "\n";
  return 1;
}

}  // namespace

// Works in three stages. The options fill config, run and a few locals; then the radio is opened
// and its device printed; then Run drives the transfers until its callback asks to stop, and the
// last outcome that counts becomes the exit status. A bad option ends the program before any
// device exists.
int main(int argc, char** argv) {
  ft50sim::Config config;
  // The default, replaced after the option loop when --image names a file.
  config.image = FT50FactoryImage;
  ft50sim::RunOptions run;
  run.start = ft50sim::StartWhen::OnOpen;
  run.keepSlaveOpen = false;
  std::string imageFile, saveFile;
  long exitAfter = 0;

  for (int k = 1; k < argc; ++k) {
    const std::string arg = argv[k];
    // Splits at the first "=", so a value may contain another: --save=a=b.rdf gives the name
    // --save and the value a=b.rdf. Without one, eq is npos and substr takes the whole argument as
    // the name.
    const auto eq = arg.find('=');
    const std::string name = arg.substr(0, eq);
    const std::string value = eq == std::string::npos ? "" : arg.substr(eq + 1);
    // Tells "--pace=" from "--pace": the value is empty in both, but a plain switch must come
    // without the "=".
    const bool hasValue = eq != std::string::npos;
    long n = 0;
    // Checks the current option's value and leaves it in n. It prints its own message on failure,
    // so the callers just return 1.
    auto number = [&](long lo, long hi) {
      if (!hasValue || !ParseInt(value, lo, hi, &n)) {
        std::cerr << "ft50sim: " << name << " needs a number from " << lo << " to " << hi << "\n";
        return false;
      }
      return true;
    };
    if (name == "--help") {
      std::cout << kUsage;
      return 0;
    } else if (arg == "--version") {
      std::cout << "ft50sim " << QUORLIN_VERSION << " (" << QUORLIN_BUILD << ")\n";
      return 0;
    } else if (name == "--mode" && value == "send") {
      config.mode = ft50sim::Mode::Send;
    } else if (name == "--mode" && value == "load") {
      config.mode = ft50sim::Mode::Load;
    } else if (name == "--image" && hasValue && !value.empty()) {
      imageFile = value;
    } else if (name == "--save" && hasValue && !value.empty()) {
      saveFile = value;
    } else if (name == "--pace" && !hasValue) {
      config.pace = true;
    } else if (name == "--start-delay") {
      // The upper limit is one hour in milliseconds.
      if (!number(0, 3600000)) return 1;
      run.startDelayMs = static_cast<double>(n);
    } else if (name == "--start" && value == "now") {
      run.start = ft50sim::StartWhen::AfterStart;
    } else if (name == "--start" && value == "open") {
      run.start = ft50sim::StartWhen::OnOpen;
    } else if (name == "--turnaround") {
      if (!number(0, 60000)) return 1;
      config.turnaroundMs = static_cast<double>(n);
    } else if (name == "--early-checksum" && !hasValue) {
      config.earlyChecksum = true;
    } else if (name == "--repeat" && !hasValue) {
      run.repeat = true;
    } else if (name == "--exit-after") {
      if (!number(1, 86400)) return 1;
      exitAfter = n;
    } else if (name == "--nak") {
      if (!number(0, 6)) return 1;
      config.faults.nakBlock = static_cast<int>(n);
    } else if (name == "--no-ack") {
      if (!number(0, 6)) return 1;
      config.faults.noAckBlock = static_cast<int>(n);
    } else if (name == "--corrupt") {
      // Both ends are accepted, so an offset equal to kStreamSize passes as well.
      if (!number(0, ft50sim::kStreamSize)) return 1;
      config.faults.corruptAt = static_cast<int>(n);
    } else if (name == "--wrong-checksum" && !hasValue) {
      config.faults.wrongChecksum = true;
    } else if (name == "--checksum") {
      if (!number(0, 255)) return 1;
      config.faults.checksumValue = static_cast<int>(n);
    } else if (name == "--silence") {
      if (!number(0, ft50sim::kStreamSize)) return 1;
      config.faults.silenceAt = static_cast<int>(n);
    } else if (name == "--hangup") {
      if (!number(0, ft50sim::kStreamSize)) return 1;
      config.faults.hangupAt = static_cast<int>(n);
    } else if (name == "--bad-echo") {
      if (!number(0, 100000)) return 1;
      config.faults.badEchoAt = static_cast<int>(n);
    } else if (name == "--every-time" && !hasValue) {
      config.faults.everyTime = true;
    } else {
      // Known names end here too when their form is wrong, such as --pace=1, --mode=other or
      // --save without a file name.
      std::cerr << "ft50sim: unknown option " << arg << "\nTry ft50sim --help.\n";
      return 1;
    }
  }

  // Loaded after the whole command line is read, so the last --image wins and a bad option is
  // reported before the file is opened.
  if (!imageFile.empty()) {
    static FT50DATAFILE doc;
    QuietHost host;
    // Tried as a radio data file first, then as a template. If both refuse it, the latest message
    // a loader showed is printed, or a plain text when there was none.
    if (!LoadRdfFile(host, &doc, imageFile) && !LoadTplFile(host, &doc, imageFile))
      return Fail(host.last.empty() ? "cannot load " + imageFile : host.last);
    config.image = doc.image;
  }

  ft50sim::PtyRadio radio(config, run);
  std::string error;
  if (!radio.Open(&error)) return Fail(error);
  // std::endl flushes, so a program reading this through a pipe gets the device name before it has
  // to open the device.
  std::cout << radio.DevicePath() << std::endl;

  const bool load = config.mode == ft50sim::Mode::Load;
  std::cerr << "ft50sim: radio in clone " << (load ? "load" : "send") << " mode on " << radio.DevicePath()
            << (config.pace ? ", paced at 9600 baud" : "") << "\n";

  // Stays empty until a transfer ends in an outcome other than Abandoned; the stop test and the
  // exit status both depend on it.
  std::optional<ft50sim::Transfer> last;
  bool saveFailed = false;
  radio.OnOpenChange([](bool open) {
    std::cerr << "ft50sim: device " << (open ? "opened" : "closed") << " by the computer\n";
  });
  // Results go to standard output and explanations to standard error. The captured locals are used
  // by reference, so they have to stay alive throughout Run.
  radio.OnTransfer([&](const ft50sim::Transfer& t) {
    if (t.outcome == ft50sim::Outcome::ChecksumError) {
      std::cout << "CERR" << std::endl;
      std::cerr << "ft50sim: the checksum did not match; the radio shows \"CERR\"\n";
    } else {
      std::cout << ft50sim::OutcomeName(t.outcome) << ": " << t.note;
      // Times are in milliseconds: a start of 1000 and an end of 5250 print " in 4.250 s". printf
      // and std::cout keep their order here because the two are synchronised by default.
      if (t.endMs > t.startMs) std::printf(" in %.3f s", (t.endMs - t.startMs) / 1000.0);
      std::cout << std::endl;
    }
    if (t.outcome == ft50sim::Outcome::Received && !saveFile.empty()) {
      static FT50DATAFILE doc;
      // The static record is used again for every transfer under --repeat, so both header and
      // image are set afresh each time.
      InitNewDocHeader(&doc);
      doc.image = ft50sim::ImageFromStream(t.stream);
      const WriteResult r = WriteDataFile(doc, saveFile);
      if (r != WriteResult::Ok) {
        std::cerr << "ft50sim: " << WriteFailureText(r, saveFile) << "\n";
        // Not cleared by a later good save; it turns a Received outcome into exit status 1.
        saveFailed = true;
      } else {
        std::cout << "saved " << saveFile << std::endl;
      }
    }
    // An abandoned transfer leaves last as it was, so on its own it does not end the run.
    if (t.outcome != ft50sim::Outcome::Abandoned) last = t;
  });

  // The steady clock does not jump when the system time is set, so --exit-after measures elapsed
  // time.
  const auto started = std::chrono::steady_clock::now();
  std::optional<std::chrono::steady_clock::time_point> doneAt;
  bool timedOut = false;
  // Returning true asks Run to end. The time limit is tested first, so it holds during an
  // unfinished transfer and under --repeat, where nothing else in this callback stops the run.
  radio.Run([&] {
    const auto now = std::chrono::steady_clock::now();
    if (exitAfter > 0 && now - started > std::chrono::seconds(exitAfter)) {
      timedOut = true;
      return true;
    }
    if (!last || run.repeat) return false;
    // Let the last bytes (the final echo) reach the line before leaving.
    if (!radio.Idle()) return false;
    // Set once, at the first idle check after the transfer. If that is at 5000 ms, the first idle
    // check later than 5300 ms ends the run.
    if (!doneAt) doneAt = now;
    return now - *doneAt > std::chrono::milliseconds(300);
  });

  // Tested before the outcome, so reaching the limit gives status 1 even when transfers under
  // --repeat went well.
  if (timedOut) return Fail("gave up after " + std::to_string(exitAfter) + " s");
  // The callback stops only on the time limit or with last set, so getting here means that Run
  // returned on its own.
  if (!last) return Fail("the line went away");
  // Only the latest transfer that was not abandoned decides the status; earlier ones under
  // --repeat have no say.
  switch (last->outcome) {
    case ft50sim::Outcome::Sent: return 0;
    case ft50sim::Outcome::Received: return saveFailed ? 1 : 0;
    case ft50sim::Outcome::ChecksumError: return 2;
    default: return 1;
  }
}
