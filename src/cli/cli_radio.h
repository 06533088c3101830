// What the radio commands of quorlin-cli share: the profile, the serial port
// (--port=PATH or the profile's choice), the document, and the clone
// transfers run on the terminal without a view: their steps, progress and
// messages on standard error (they write no data), Retry asked only when
// standard input is a terminal.
#pragma once

#include "radio/catalog.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/cli_host.h"
#include "cli/cli_platform.h"
#include "clone/headless.h"
#include "clone/port_finder.h"
#include "clone/serial.h"
#include "clone/transfer.h"
#include "radio/document.h"

// Shown when no port is known.
extern const char* const kCliNoPort;
// Shown once when a read begins to wait for the radio.
inline constexpr const char* kCliWaiting = N_("waiting for the radio: start SEND on the FT-50 (Ctrl-C to stop)");
// After a read that saved nothing.
inline constexpr const char* kCliNothingSaved = N_("Nothing was saved.");
// What Ctrl-C stopped.
inline constexpr const char* kCliReadInterrupted = N_("Interrupted: the read was stopped.");
inline constexpr const char* kCliWriteInterrupted =
    N_("Interrupted: the write was stopped part way, so the FT-50 may hold part of the new image.\n"
       "Put the FT-50 back into clone load mode and write the file again.");
inline constexpr const char* kCliWriteInterruptedEarly =
    N_("Interrupted: the write was stopped before anything was sent; the FT-50 is unchanged.");

// Messages on standard error; a progress line in the making is ended first.
class CliRadioMessages : public MessageHost {
 public:
  explicit CliRadioMessages(bool interactive);
  MsgAnswer ShowMessage(const std::string& text, const std::string& caption, MsgIcon icon,
                        MsgButtons buttons) override;
  // Shows the percentage moved so far.
  void Progress(int percent);
  // Ends a progress line.
  void EndProgress();
  bool Interactive() const { return interactive_; }

 private:
  CliMessageHost out_;
  bool interactive_;
  bool terminal_;      // standard error is a terminal: the progress line is redrawn
  int shown_ = -1;     // last percentage shown
  bool lineOpen_ = false;
};

// A transfer shown on the terminal: its heading and steps on standard
// error (but the last leaveOut steps, which the command does itself), its
// progress and messages through messages.  With stepsShown the first
// steps are left out: the command printed them before it began to wait.
class CliTransferObserver : public HeadlessObserver {
 public:
  explicit CliTransferObserver(CliRadioMessages& messages, int leaveOut = 0, bool stepsShown = false);
  void TransferSteps(const char* heading, const char* const* steps, int count) override;

 private:
  int leaveOut_;
  bool skipSteps_;
};

// Everything a radio command works with, loaded as the program loads it at
// start-up.
struct CliRadioSession {
  CliRadioSession();

  // Takes "--port=PATH" out of options (kept in portOverride), and, when
  // listen is true, "--port=auto" or "--port=auto:PATH,PATH" (kept in
  // listenDevices) and "--timeout=SECONDS".  Returns false (after the usage
  // message) for a malformed one.
  bool TakePortOption(const std::string& command, std::vector<std::string>& options, bool listen = false);
  // Takes "--trace=FILE" (kept in traceFile) and, when backups is true,
  // "--no-backup" out of options.  false after the usage message.
  bool TakeTraceAndBackupOptions(const std::string& command, std::vector<std::string>& options, bool backups);
  // Runs transfer on env, traced to traceFile when one was given.
  int Transfer(const std::function<int(CloneEnv&)>& transfer);
  // Whether the --trace file could be written; prints why not.
  bool CanWriteTrace() const;
  // The read's caption and steps on standard output, once.
  void ShowReadSteps();
  // Opens the port of --port or of the profile, or with --port=auto finds
  // the radio by listening and keeps the port found as the chosen one;
  // prints why not and returns false when there is no port to read from.
  bool OpenPort();
  bool FindRadio();
  // Runs "Get data from..." (or "Create template" when asTemplate): a new
  // document, the clone read into the working copy and, on success, the
  // working copy as the document with its alpha texts rebuilt, and then a
  // backup of it unless noBackup.
  bool GetData(bool asTemplate);
  // The clone read into image and the clone write of a copy of image (with
  // the closing advice after success), on the terminal; 1 on success.
  int ReadRadio(CloneEnv& e, FT50DATA* image);
  int WriteRadio(CloneEnv& e, const FT50DATA* image);

  std::string traceFile;
  bool noBackup = false;
  // The name "Create template" saves under, and whether it was saved.
  std::string templateName;
  bool templateSaved = false;
  // --port=auto: listen on these devices (all the system lists when
  // listenAll).
  bool listen = false;
  bool listenAll = false;
  std::vector<std::string> listenDevices;
  // A read gives up when the radio has not begun to send within this many
  // milliseconds (0: it waits as long as the user does).
  std::uint32_t readTimeoutMs = 0;
  // The radio was found by listening and is sending.
  bool radioFound = false;
  bool readStepsShown = false;

#ifndef QUORLIN_CLI_WIN32
  std::unique_ptr<QCoreApplication> qapp;
#endif
  CliProfile profile;
  Settings settings;
  CliSerialPort driver;
  // The port the transfers use: the driver's, or the one the radio was
  // found on, with the block heard while listening.
  ReplayPort line;
  std::vector<std::unique_ptr<CliSerialPort>> listeners;
  PortState port;
  DocState doc;
  CliRadioMessages messages;
  CloneEnv env;
};

// Set by Ctrl-C during a transfer: the dialog is closed as if its window
// were.
extern std::atomic<bool> g_cliInterrupted;
void CatchInterrupt();
