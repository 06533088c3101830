// What the radio commands of quorlin-cli share: the profile, the serial port
// (--port=PATH or the profile's choice), the document, and the clone
// transfers run on the terminal without a view: their steps on standard
// output, progress and messages on standard error, Retry asked only when
// standard input is a terminal.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/cli_host.h"
#include "cli/cli_platform.h"
#include "clone/headless.h"
#include "clone/serial.h"
#include "clone/transfer.h"
#include "radio/document.h"

// Shown when no port is known.
extern const char* const kCliNoPort;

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
// output (but the last leaveOut steps, which the command does itself), its
// progress and messages through messages.
class CliTransferObserver : public HeadlessObserver {
 public:
  explicit CliTransferObserver(CliRadioMessages& messages, int leaveOut = 0);
  void TransferSteps(const char* heading, const char* const* steps, int count) override;

 private:
  int leaveOut_;
};

// Everything a radio command works with, loaded as the program loads it at
// start-up.
struct CliRadioSession {
  CliRadioSession();

  // Takes "--port=PATH" out of options (kept in portOverride).  Returns
  // false (after the usage message) for a malformed one.
  bool TakePortOption(const std::string& command, std::vector<std::string>& options);
  // Takes "--trace=FILE" (kept in traceFile) and, when backups is true,
  // "--no-backup" out of options.  false after the usage message.
  bool TakeTraceAndBackupOptions(const std::string& command, std::vector<std::string>& options, bool backups);
  // Runs transfer on env, traced to traceFile when one was given.
  int Transfer(const std::function<int(CloneEnv&)>& transfer);
  // Opens the port of --port or of the profile; prints why not and returns
  // false when it does not open.
  bool OpenPort();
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

#ifndef QUORLIN_CLI_WIN32
  std::unique_ptr<QCoreApplication> qapp;
#endif
  CliProfile profile;
  Settings settings;
  CliSerialPort driver;
  PortState port;
  DocState doc;
  CliRadioMessages messages;
  CloneEnv env;
};

// Set by Ctrl-C during a transfer: the dialog is closed as if its window
// were.
extern std::atomic<bool> g_cliInterrupted;
void CatchInterrupt();
