/*
 * Runs the clone transfers from a terminal, with standard error taking the place of the dialogs. A
 * CliRadioSession loads the settings, takes its options out of the command line, opens a port or
 * listens on several until the radio is heard, and then reads or writes through RunHeadless. The
 * options must be taken before OpenPort, and OpenPort must succeed before a transfer. Ctrl-C only
 * sets g_cliInterrupted, which the listening and both transfers are handed as their stop flag.
 * ReadRadio, WriteRadio and Transfer give 1 for success, the reverse of RunHeadless, where 0 is
 * success.
 */
#include "cli/cli_radio.h"
#include "radio/catalog.h"

#include <algorithm>
#include <csignal>
#include <ctime>
#include <cstdio>

#include <memory>

#include "clone/clone_read.h"
#include "clone/clone_write.h"
#include "cli/cli_files.h"
#include "clone/inifile.h"
#include "clone/line_trace.h"
#include "clone/templates.h"
#include "clone/timing.h"
#include "forms/dlg_create_template.h"
#include "forms/dlg_write_done.h"
#include "radio/backups.h"
#include "radio/datafile.h"
#include "radio/factory.h"
#include "radio/memchan.h"

#ifdef QUORLIN_CLI_WIN32
const char* const kCliNoPort =
    N_("No serial port chosen.  Name the port the clone cable is plugged into with\n"
       "--port=COMn (for example --port=COM3), or choose one once in Quorlin\n"
       "with Radio > Com port setup...; quorlin-cli then uses that one.");
#else
const char* const kCliNoPort =
    N_("No serial port chosen.  Name the port the clone cable is plugged into with\n"
       "--port=PATH (for example --port=/dev/ttyUSB0), or choose one once in Quorlin\n"
       "with Radio > Com port setup...; quorlin-cli then uses that one.");
#endif

// Atomic because the signal handler writes it while the transfer code reads it.
std::atomic<bool> g_cliInterrupted{false};

namespace {
// A signal handler may do very little, so it stores the flag and leaves the message to
// SayInterrupted, called once the transfer has ended.
void OnInterrupt(int) { g_cliInterrupted = true; }

// "1 second", "30 seconds".
std::string SecondsText(std::uint32_t ms) {
  // Rounds down to whole seconds; --timeout gives multiples of 1000, so nothing is lost there. The
  // same number picks the singular or plural form.
  const std::uint32_t s = ms / 1000;
  return Fill(TrN("%s second", "%s seconds", s), {std::to_string(s)});
}

// The steps and the closing advice are messages: on standard error, as
// every other word of the radio commands.
void PrintLines(const char* const* lines, int count) {
  for (int k = 0; k < count; ++k) std::fprintf(stderr, "%s\n", Tr(lines[k]));
  std::fflush(stderr);
}

// A read that met silence: with a port named or found by listening alike.
std::string NoDataText(std::uint32_t ms) {
  // TRANSLATORS: %s is a time, as "10 seconds".
  return Fill(Tr("No data from the radio within %s."), {SecondsText(ms)});
}

// Standard output is flushed first so that anything already printed there appears ahead of the
// message.
void SayInterrupted(const char* what) {
  std::fflush(stdout);
  std::fprintf(stderr, "%s: %s\n", CLI_PROGRAM, Tr(what));
  std::fflush(stderr);
}
}  // namespace

// With no SA_RESTART among the flags, a system call that waits can return early on Ctrl-C instead
// of being resumed, and the handler stays installed for the next one. With std::signal on Windows
// the C library restores the default action once the handler has been called, so a second Ctrl-C
// ends the program.
void CatchInterrupt() {
#ifdef _WIN32
  std::signal(SIGINT, OnInterrupt);
#else
  struct sigaction sa {};
  sa.sa_handler = OnInterrupt;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGINT, &sa, nullptr);
#endif
}

// ---------------------------------------------------------------- messages

CliRadioMessages::CliRadioMessages(bool interactive)
    : out_(stderr, stdin, interactive), interactive_(interactive), terminal_(CliIsTerminal(2)) {}

// The open progress line is ended so the message starts on a line of its own. Forgetting the last
// percentage makes the next Progress call print again, even for the same value.
MsgAnswer CliRadioMessages::ShowMessage(const std::string& text, const std::string& caption, MsgIcon icon,
                                        MsgButtons buttons) {
  EndProgress();
  shown_ = -1;
  return out_.ShowMessage(text, caption, icon, buttons);
}

void CliRadioMessages::Progress(int percent) {
  // 0 % is a transfer starting over: nothing to show until bytes move.
  if (percent == shown_ || percent == 0) return;
  // The carriage return goes back to the start of the line, and the fixed width lets each number
  // cover the one before it.
  if (terminal_) {
    std::fprintf(stderr, "\rProgress: %3d%%", percent);
    // A log gets the first percentage and then one line for each new ten: 3, 7, 12, 19, 20 prints
    // 3, 12 and 20.
    lineOpen_ = true;
  } else if (shown_ < 0 || percent / 10 != shown_ / 10) {
    // A log gets a line every ten per cent.
    std::fprintf(stderr, "Progress: %d%%\n", percent);
  }
  shown_ = percent;
  std::fflush(stderr);
}

// Only the terminal form leaves a line open, so a log gets no stray blank line, and calling this
// twice does no harm.
void CliRadioMessages::EndProgress() {
  if (!lineOpen_) return;
  std::fputc('\n', stderr);
  std::fflush(stderr);
  lineOpen_ = false;
}

// ---------------------------------------------------------------- transfers

CliTransferObserver::CliTransferObserver(CliRadioMessages& messages, int leaveOut, bool stepsShown)
    : HeadlessObserver(messages), leaveOut_(leaveOut), skipSteps_(stepsShown) {}

// The skip counts for one call only; if the transfer announces steps again, they are printed. With
// seven steps and leaveOut_ 1, the first six appear.
void CliTransferObserver::TransferSteps(const char* heading, const char* const* steps, int count) {
  if (skipSteps_) {
    skipSteps_ = false;
    return;
  }
  std::fprintf(stderr, "%s\n", Tr(heading));
  PrintLines(steps, count - leaveOut_);
}

// Both FindRadio and ReadRadio call this, and the flag keeps the steps from appearing twice when a
// read follows listening.
void CliRadioSession::ShowReadSteps() {
  if (readStepsShown) return;
  std::fprintf(stderr, "%s\n%s\n", Tr(CloneReader::kCaption), Tr(CloneReader::kHeading));
  PrintLines(CloneReader::kSteps, 4);
  readStepsShown = true;
}

// Reads the radio into image, which the caller owns, and returns 1 on success. The observer is
// told the steps were shown, because they were printed just above. After FindRadio the waiting
// line is left out and readTimeoutMs is 0, so the time limit below does not apply.
int CliRadioSession::ReadRadio(CloneEnv& e, FT50DATA* image) {
  // What to do on the radio comes before the wait for it.
  ShowReadSteps();
  CloneReader reader(e.port, e.clock, image);
  CliTransferObserver observer(messages, 0, true);
  observer.onRepaint = [&] { messages.Progress(reader.Bar().Percent()); };
  HeadlessOptions options;
  options.stop = &g_cliInterrupted;
  if (!radioFound) std::fprintf(stderr, "%s\n", Tr(kCliWaiting));
  const std::uint32_t start = e.clock.NowMs();
  // Runs on each pass of the transfer loop. It gives up only when a limit is set, the reader has
  // not ended, it is still in state 0 and the time is used up; otherwise it returns at once.
  options.eachPass = [&] {
    // Only a radio that never begins is given up on: once bytes move, the
    // transfer's own timeout counts.
    if (readTimeoutMs == 0 || reader.Ended() || reader.State() != 0 || e.clock.NowMs() - start < readTimeoutMs) {
      return;
    }
    messages.ShowMessage(NoDataText(readTimeoutMs), CommErrCaption, MsgIcon::Error, MsgButtons::Ok);
    reader.Close();
  };
  const int result = RunHeadless(reader, observer, e.clock, options);
  reader.Bar().PcBarClose();
  messages.EndProgress();
  // A Ctrl-C that comes too late to stop the read is not reported, since the result is then 0.
  if (result != 0 && g_cliInterrupted) SayInterrupted(kCliReadInterrupted);
  return result == 0 ? 1 : 0;
}

// Writes a copy of image to the radio, so laying the template over it leaves the caller's document
// unchanged. Returns 1 on success, 0 when the write was refused, given up or interrupted.
int CliRadioSession::WriteRadio(CloneEnv& e, const FT50DATA* image) {
  std::fprintf(stderr, "%s\n", Tr(CloneWriter::kCaption));
  // The radio gets a copy, with the template laid over it.
  std::unique_ptr<FT50DATA> copy(new FT50DATA(*image));
  CloneWriter writer(e.port, e.clock, copy.get());
  // Step 7 ("Click the OK button") is what the command does itself.
  CliTransferObserver observer(messages, 1);
  observer.onRepaint = [&] { messages.Progress(writer.Bar().Percent()); };
  // Serves both the first attempt, through afterOpen, and each Retry. A start that leaves the
  // writer idle was refused, so the writer is closed instead of waiting for ever.
  auto start = [&] {
    writer.Start(settings.bUseTemplate != 0, settings.pszTemplateFile);
    // Refused (no template, a template that does not load): the message
    // has been shown and there is nothing to retry.
    if (!writer.Ended() && writer.State() == CloneWriter::kIdle) writer.Close();
  };
  // Tells an attempt that fell back to idle from a writer that has not left idle yet; only the
  // first calls for a Retry question. It is cleared before the question so that one failure asks
  // once.
  bool moving = false;
  // Stays true across retries: if a first attempt sent data and Ctrl-C comes while the second is
  // being offered, the radio may still hold part of the image, and the message must say so.
  bool sent = false;  // some of the image went out
  HeadlessOptions options;
  options.stop = &g_cliInterrupted;
  options.afterOpen = start;
  options.eachPass = [&] {
    if (writer.Ended()) return;
    if (writer.State() != CloneWriter::kIdle) {
      moving = true;
      sent = true;
      return;
    }
    if (!moving) return;
    // The attempt was given up (its message is out) and the write waits
    // for its start again: that is the Retry of the command line.
    moving = false;
    // With nobody to answer, a failed attempt ends the write.
    if (!messages.Interactive()) {
      writer.Close();
      return;
    }
    const MsgAnswer a = messages.ShowMessage(Tr("Put the FT-50 back into clone load mode to try again."),
                                             CommErrCaption, MsgIcon::None, MsgButtons::RetryCancel);
    if (a == MsgAnswer::Retry) {
      start();
    } else {
      writer.Close();
    }
  };
  const int result = RunHeadless(writer, observer, e.clock, options);
  writer.Bar().PcBarClose();
  messages.EndProgress();
  if (result != 0 && g_cliInterrupted) SayInterrupted(sent ? kCliWriteInterrupted : kCliWriteInterruptedEarly);
  if (result != 0) return 0;
  std::fprintf(stderr, "%s\n", Tr(DlgWriteFT50Done::kCaption));
  PrintLines(DlgWriteFT50Done::kLines, 5);
  return 1;
}

// ---------------------------------------------------------------- session

#ifndef QUORLIN_CLI_WIN32
namespace {
// QCoreApplication keeps references to argc and argv, so they must live as long as it does and
// cannot be locals of the constructor.
int g_argc = 1;
char g_arg0[] = "quorlin-cli";
char* g_argv[] = {g_arg0, nullptr};
}  // namespace
#endif

// Members are built in the order the class declares them, not the order written here: the
// application object comes before the serial port that needs it, and env comes last because it
// refers to the others. When the process already has an application object, qapp stays null and
// that one is used.
CliRadioSession::CliRadioSession()
    :
#ifndef QUORLIN_CLI_WIN32
      qapp(QCoreApplication::instance() ? nullptr : new QCoreApplication(g_argc, g_argv)),
#endif
      line(driver),
      port(settings, profile, driver),
      messages(CliIsTerminal(0)),
      env{line, SystemClock(), settings, profile, doc} {
  settings.fallbackDataDir = HostFallbackDataDir();
  settings.backupDir = HostBackupDir();
  LoadIniFile(profile, settings);
}

// Only the options known here are removed; the rest stay for the caller to judge, including
// --no-backup when backups is false. erase returns the next element, so the iterator advances by
// hand only when nothing was removed. A repeated --trace keeps the last file.
bool CliRadioSession::TakeTraceAndBackupOptions(const std::string& command, std::vector<std::string>& options,
                                                bool backups) {
  for (auto it = options.begin(); it != options.end();) {
    if (it->rfind("--trace=", 0) == 0) {
      traceFile = it->substr(8);
      if (traceFile.empty()) {
        UsageError(Fill(Tr("%s: --trace needs a file, for example --trace=line.txt"), {command}));
        return false;
      }
      it = options.erase(it);
    } else if (backups && *it == "--no-backup") {
      noBackup = true;
      it = options.erase(it);
    } else {
      ++it;
    }
  }
  return true;
}

// Without a trace file the transfer runs straight on env. Otherwise it gets a second CloneEnv
// whose port records the line, while settings, profile and document are the session's own, so
// results land in the same place. The trace is written after a failed transfer too, and failing to
// write it does not change the result.
int CliRadioSession::Transfer(const std::function<int(CloneEnv&)>& transfer) {
  if (traceFile.empty()) return transfer(env);
  LineTrace trace;
  TracePort port(env.port, env.clock, trace);
  CloneEnv traced{port, env.clock, env.settings, env.profile, env.doc};
  const int result = transfer(traced);
  // The trace is written as every file of the command line is, and said
  // to be written only when it was.
  const std::string text = trace.Text();
  if (CliWriteBytes(text.data(), text.size(), traceFile)) {
    std::fprintf(stderr, Tr("Trace of the line written to %s\n"), traceFile.c_str());
  }
  return result;
}

bool CliRadioSession::CanWriteTrace() const { return traceFile.empty() || CliCanWrite(traceFile); }

bool CliRadioSession::TakePortOption(const std::string& command, std::vector<std::string>& options, bool canListen) {
  for (auto it = options.begin(); it != options.end();) {
    // The auto forms are tested before the plain "--port=" below, which would otherwise take
    // "auto" for a device name.
    if (canListen && (*it == "--port=auto" || it->rfind("--port=auto:", 0) == 0)) {
      listen = true;
      listenAll = *it == "--port=auto";
      listenDevices.clear();
      std::string list = listenAll ? "" : it->substr(12);
      // Cuts the list at commas and drops empty pieces: "a,,b" gives "a" and "b". At the last
      // piece find returns npos, which min turns into the size, so from ends up past it and the
      // loop stops.
      for (std::size_t from = 0; !listenAll && from <= list.size();) {
        const std::size_t comma = std::min(list.find(',', from), list.size());
        if (comma > from) listenDevices.push_back(list.substr(from, comma - from));
        from = comma + 1;
      }
      if (!listenAll && listenDevices.empty()) {
        UsageError(Fill(Tr("%s: --port=auto: needs devices, for example --port=auto:%s"), {command, kCliPortExample}));
        return false;
      }
      it = options.erase(it);
    } else if (canListen && it->rfind("--timeout=", 0) == 0) {
      const std::string text = it->substr(10);
      // Six digits at most keep stol in range and the product within 32 bits: 999999 seconds is
      // 999999000 ms. Zero is refused, because a readTimeoutMs of 0 means waiting without limit.
      if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos ||
          std::stol(text) == 0) {
        UsageError(Fill(Tr("%s: --timeout needs a number of seconds, for example --timeout=60"), {command}));
        return false;
      }
      readTimeoutMs = static_cast<std::uint32_t>(std::stol(text)) * 1000;
      // Reached only when canListen is false: a write cannot find the radio by listening, so the
      // form gets its own explanation.
      it = options.erase(it);
    } else if (*it == "--port=auto" || it->rfind("--port=auto:", 0) == 0) {
      UsageError(Fill(Tr("%s: --port=auto finds a radio that sends, as in a read; here name the port, or leave "
                         "it out to use the one the last read found"),
                      {command}));
      return false;
    } else if (it->rfind("--port=", 0) == 0) {
      const std::string path = it->substr(7);
      if (path.empty()) {
        UsageError(Fill(Tr("%s: --port needs a device, for example --port=%s"), {command, kCliPortExample}));
        return false;
      }
      port.portOverride = path;
      it = options.erase(it);
    } else {
      ++it;
    }
  }
  return true;
}

bool CliRadioSession::OpenPort() {
  // Listening is decided first, so --port=auto wins when a plain --port=PATH is given as well.
  if (listen) return FindRadio();
  if (port.portOverride.empty() && settings.ComPort == 0) {
    messages.ShowMessage(kCliNoPort, MsgBoxErrCaption, MsgIcon::Error, MsgButtons::Ok);
    return false;
  }
  // A device named on the command line that the system does not have: said
  // so, with the ports it has, in place of the driver's words.  A port that
  // does not open is the command's error, and said as one.
  struct MissingPortWords : MessageHost {
    CliRadioSession& s;
    explicit MissingPortWords(CliRadioSession& session) : s(session) {}
    MsgAnswer ShowMessage(const std::string& text, const std::string& caption, MsgIcon,
                          MsgButtons buttons) override {
      // Recognises the driver's message by its opening words, built by the same function for the
      // same device. Any other text, or a port that came from the profile, is passed on as it is,
      // but always with the error icon.
      const std::string missing = PortOpenFailureText(s.port.portOverride, PortOpenResult::NoSuchDevice);
      if (s.port.portOverride.empty() || text.rfind(missing, 0) != 0) {
        return s.messages.ShowMessage(text, caption, MsgIcon::Error, buttons);
      }
      std::string said = Fill(Tr("No such port: %s"), {s.port.portOverride});
      const std::vector<PortInfo> present = s.driver.ListPorts();
      said += present.empty() ? Tr("\nNo serial port is present.") : Tr("\nThe serial ports present:");
      for (const PortInfo& p : present) said += "\n  " + p.device + (p.description.empty() ? "" : "  " + p.description);
      return s.messages.ShowMessage(said, caption, MsgIcon::Error, buttons);
    }
  } words(*this);
  // The leading :: picks the free function; without it the name would mean this method.
  return ::OpenPort(port, words, CLONE_LINE_SETTINGS) != 0;
}

// Listens on every chosen device at once and keeps the one where the radio is heard. Returns
// false, after saying why, when no port opened, the time ran out or Ctrl-C was pressed.
bool CliRadioSession::FindRadio() {
  std::vector<std::string> devices = listenDevices;
  if (listenAll) {
    for (const PortInfo& p : driver.ListPorts()) devices.push_back(p.device);
  }
  std::vector<PortDriver*> drivers;
  // devices, drivers and listeners run in step, so the index ListenForRadio returns fits all
  // three; this relies on listeners being empty on entry. The session owns the port objects
  // because line goes on using the found one after this method returns.
  for (std::size_t k = 0; k < devices.size(); ++k) {
    listeners.push_back(std::make_unique<CliSerialPort>());
    drivers.push_back(listeners.back().get());
  }
  ListenObserver observer;
  observer.onSkipped = [](const std::string&, const std::string& reason) {
    std::fprintf(stderr, "Skipped: %s\n", reason.c_str());
  };
  // Separates the two failures below: no port could be opened, or ports were open but no radio was
  // heard.
  bool any = false;
  observer.onListening = [&](const std::vector<std::string>& open) {
    any = !open.empty();
    if (!any) return;
    // What to do on the radio comes before the wait for it.
    ShowReadSteps();
    std::string list;
    for (const std::string& d : open) list += (list.empty() ? "" : ", ") + d;
    std::fprintf(stderr, Tr("Listening for the radio on %s\n%s\n"), list.c_str(), Tr(kCliWaiting));
  };
  CatchInterrupt();
  const ListenResult found =
      ListenForRadio(drivers, devices, SystemClock(), observer, &g_cliInterrupted, readTimeoutMs);
  if (!any) {
    messages.ShowMessage(devices.empty() ? Tr("No serial port to listen on.") : Tr("No serial port could be opened to listen on."),
                         MsgBoxErrCaption, MsgIcon::Error, MsgButtons::Ok);
    return false;
  }
  if (found.found < 0) {
    if (g_cliInterrupted) {
      SayInterrupted(kCliReadInterrupted);
    } else {
      messages.ShowMessage(NoDataText(readTimeoutMs), CommErrCaption, MsgIcon::Error, MsgButtons::Ok);
    }
    std::fprintf(stderr, "%s\n", Tr(kCliNothingSaved));
    return false;
  }
  const std::string& device = devices[static_cast<std::size_t>(found.found)];
  std::fprintf(stderr, Tr("Found the radio on %s\n"), device.c_str());
  RememberFoundPort(port, device);
  // The bytes heard while listening are handed over with the port, so the read starts with them;
  // without them the beginning of the image would be lost.
  line.Attach(listeners[static_cast<std::size_t>(found.found)]->Port(), found.heard);
  // The radio is sending already: the read need not wait or say so again.
  readTimeoutMs = 0;
  radioFound = true;
  return true;
}

// Starts from a factory document, reads into the working copy EdDoc and takes that over as Doc
// only on success, so a broken read never leaves half an image in Doc.
bool CliRadioSession::GetData(bool asTemplate) {
  InitNewDocHeader(&doc.Doc);
  SetFactory(&doc.Doc.image);
  doc.bDocDirty = 0;
  doc.bDocNeedSaveAs = 1;
  doc.EdDoc = doc.Doc;
  const int ok = Transfer([&](CloneEnv& e) {
    if (!ReadRadio(e, &doc.EdDoc.image)) return 0;
    if (asTemplate) {
      std::string path;
      std::error_code why;
      const WriteResult r = WriteTemplateFile(e, templateName, path, &why);
      // A template that cannot be saved does not fail the read: the lambda still returns 1 and the
      // caller learns of it from templateSaved. The profile records the template only once it is
      // on disk.
      templateSaved = r == WriteResult::Ok;
      if (!templateSaved) CliError(CliWriteFailureText(r, why, path));
      if (templateSaved) profile.Set(pszIniTemplateFile, settings.pszTemplateFile);
      e.port.EnableNotify(false);  // the notices the read left on
    }
    return 1;
  });
  if (!ok) return false;
  doc.Doc = doc.EdDoc;
  doc.bDocDirty = 1;
  RebuildAlphaTexts(&doc.Doc);
  if (!noBackup) {
    // The document is already complete here, so a failed backup is shown as information and the
    // method still returns true.
    const BackupResult r = SaveBackup(doc.Doc, settings.backupDir, std::time(nullptr));
    if (r.ok) {
      std::fprintf(stderr, Tr("Backup saved as %s\n"), r.path.c_str());
    } else {
      messages.ShowMessage(BackupFailureText(r), MsgBoxCaption, MsgIcon::Information, MsgButtons::Ok);
    }
  }
  return true;
}
