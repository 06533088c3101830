#include "forms/app.h"

#include "forms/dlg_about.h"
#include "forms/menu.h"

int QuorlinApp::WinMain(const std::vector<std::string>& args) {
  if (StartUp(args) != 0) return -1;
  host_.RunMessageLoop();
  return ShutDown();
}

int QuorlinApp::StartUp(const std::vector<std::string>& args) {
  if (host_.BringRunningInstanceForward()) return -1;

  pszHelpFile = HelpFilePath(host_.ModuleFileName());
  host_.LoadIniFile(settings_);

  if (!host_.RegisterMainClass()) {
    host_.ShowMessage(kMsgCannotRegister, pszStartupErrCaption, MsgIcon::None, MsgButtons::Ok);
    return -1;
  }
  if (!host_.CreateMainWindow()) {
    host_.ShowMessage(kMsgCannotCreateWindow, pszStartupErrCaption, MsgIcon::None, MsgButtons::Ok);
    return -1;
  }
  FormView* view = host_.CreateMainForm();
  if (view == nullptr) {
    host_.ShowMessage(kMsgCannotCreateForm, pszStartupErrCaption, MsgIcon::None, MsgButtons::Ok);
    return -1;
  }
  documents_.SetForm(view);
  host_.ShowMainWindow();

  port_.OpenPort();
  documents_.SetupNewFile();
  documents_.OpenCmdLineFile(args);
  if (settings_.bUseTemplate && settings_.pszTemplateFile.empty()) {
    host_.ShowMessage(kMsgFirstRunHint, MsgBoxCaption, MsgIcon::None, MsgButtons::Ok);
  }
  return 0;
}

int QuorlinApp::ShutDown() {
  // The form went with the main window.
  documents_.SetForm(nullptr);
  port_.ClosePort();
  return 0;
}

bool QuorlinApp::OnMainClose() {
  if (!documents_.CheckSaveFile()) return false;
  host_.CloseHelp();
  host_.DestroyMainWindow();
  return true;
}

void QuorlinApp::OnCommand(int id) {
  // Commands of later versions are shown disabled; should one arrive anyway
  // it does nothing.
  if (!IsCommandBuilt(id)) return;
  if (ReadsFormFirst(id)) documents_.ReadFormBack();
  switch (id) {
    case CM_FILENEW: documents_.CmFileNew(); break;
    case CM_FILEOPEN: documents_.CmFileOpen(); break;
    case CM_FILEOPENBACKUP: backups_.CmFileOpenBackup(); break;
    case CM_FILESAVE: documents_.CmFileSave(); break;
    case CM_FILESAVEAS: documents_.CmFileSaveAs(); break;
    case CM_EXIT: host_.PostMainClose(); break;
    case CM_GETDATA: radio_.CmGetData(); break;
    case CM_SENDDATA: radio_.CmSendData(); break;
    case CM_COMSETUP: radio_.CmComSetup(); break;
    case CM_CREATETEMPLATE: radio_.CmCreateTemplate(); break;
    case CM_CODEMEM: editors_.EditCodeMem(); break;
    case CM_PAGEOPTIONS: editors_.EditPageOptions(); break;
    case CM_AUTODIAL: editors_.EditAutoDial(); break;
    case CM_MEMIMPORT: mergePrint_.CmMemImport(); break;
    case CM_MEMEXPORT: mergePrint_.CmMemExport(); break;
    case CM_MEMMERGE: mergePrint_.CmMemMerge(); break;
    case CM_FILEPRINT: mergePrint_.CmFilePrint(); break;
    case CM_HELPCONTENTS: host_.HelpContents(pszHelpFile); break;
    case CM_HELPSEARCH: host_.HelpSearch(pszHelpFile); break;
    case CM_HELPHOWTO: host_.HelpHowToUse(); break;
    case CM_ABOUT: {
      DlgAbout about;
      host_.RunDialog(about, DialogKind::About);
      break;
    }
    default: editors_.CmMemory(id); break;
  }
}
