// The program without its toolkit: a small core that starts and shuts down
// the program, dispatches the main menu, and wires the parts that do the
// work, each owning its own state: the document (Documents), the editors
// (ChannelEditors), the Radio menu (RadioCommands), the backups
// (BackupCommands), and merge, channel lists and printing (MergeAndPrint).
// The Qt program implements AppHost (windows, file choosers, boxes, help)
// and hands the port and clone operations in through PortControl and
// RadioLink; the tests do the same with fakes.
#pragma once

#include <string>
#include <vector>

#include "clone/profile.h"
#include "clone/settings.h"
#include "forms/app_host.h"
#include "forms/app_paths.h"
#include "forms/backup_commands.h"
#include "forms/channel_editors.h"
#include "forms/documents.h"
#include "forms/edit_history.h"
#include "forms/merge_print.h"
#include "forms/radio_commands.h"
#include "forms/recent_files.h"

class QuorlinApp {
 public:
  QuorlinApp(AppHost& host, Profile& profile, PortControl& port, RadioLink& link)
      : host_(host),
        profile_(profile),
        port_(port),
        documents_(host, profile, settings_),
        editors_(host, documents_.doc()),
        backups_(host, profile, settings_, documents_),
        radio_(documents_, port, link, backups_),
        mergePrint_(host, documents_),
        history_(host, documents_),
        formEvents_(history_) {}

  // The whole run: start-up, message loop, shut-down.  args are the
  // command-line words after the program name.  0 after a normal run, -1
  // when another copy runs or the windows cannot be made.
  int WinMain(const std::vector<std::string>& args);
  // WinMain in its two halves, for a host that runs the loop itself: StartUp
  // does every step before the message loop and returns 0 when the program
  // runs on, -1 when it must exit with that code; ShutDown does the steps
  // after the loop (the form let go, the port closed) and returns 0.
  int StartUp(const std::vector<std::string>& args);
  int ShutDown();

  // --- main window events ---
  void OnCommand(int id);
  // The close box, File Exit and the form's own close all come here: the
  // save question, then the help window and the main window are closed.
  // Returns false when the user kept the program open.
  bool OnMainClose();
  void OnFormClose() { OnMainClose(); }
  // The command-line words a second start of the program handed over: the
  // file they name opens as File > Open's choice does, after the save
  // question, with a new undo history and onto File's list of files opened
  // last.
  void OpenHandedFile(const std::vector<std::string>& args);

  // --- the parts ---
  Documents& documents() { return documents_; }
  ChannelEditors& editors() { return editors_; }
  RadioCommands& radio() { return radio_; }
  BackupCommands& backups() { return backups_; }
  MergeAndPrint& mergePrint() { return mergePrint_; }
  EditHistory& history() { return history_; }
  const RecentFiles& recentFiles() const { return recent_; }

  // --- what the hosts and tests reach most often, by its old name ---
  DocState& doc() { return documents_.doc(); }
  Settings& settings() { return settings_; }
  const std::string& helpFile() const { return pszHelpFile; }
  DlgMain* form() { return documents_.form(); }
  ChannelDefaults& channelDefaults() { return editors_.channelDefaults(); }
  MergeSettings& mergeSettings() { return mergePrint_.mergeSettings(); }
  void SetupNewFile() { documents_.SetupNewFile(); }
  void SetActiveFile() { documents_.SetActiveFile(); }
  int CheckSaveFile() { return documents_.CheckSaveFile(); }
  void ReadFormBack() { documents_.ReadFormBack(); }
  void CmFileNew() { documents_.CmFileNew(); }
  void CmFileOpen() { documents_.CmFileOpen(); }
  int CmFileSave() { return documents_.CmFileSave(); }
  int CmFileSaveAs() { return documents_.CmFileSaveAs(); }
  void CmGetData() { radio_.CmGetData(); }
  void CmSendData() { radio_.CmSendData(); }
  void CmCreateTemplate() { radio_.CmCreateTemplate(); }
  int EditVfoA144() { return editors_.EditVfoA144(); }

 private:
  // File > 1 to 4: the file opened k-th last (0-based).
  void OpenRecent(int k);
  // Help > Language: stores the choice for the next start and says so.
  void CmLanguage(int id);
  // After a command: the document's file, when it is another one now,
  // becomes the first of the files opened last.
  void NoteRecent(unsigned generationBefore, const std::string& pathBefore);

  AppHost& host_;
  Profile& profile_;
  PortControl& port_;
  Settings settings_;
  std::string pszHelpFile;
  Documents documents_;
  ChannelEditors editors_;
  BackupCommands backups_;
  RadioCommands radio_;
  MergeAndPrint mergePrint_;
  EditHistory history_;
  SettingsFormEvents formEvents_;
  RecentFiles recent_;
};
