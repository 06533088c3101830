#include "forms/app.h"

#include "forms/dlg_about.h"
#include "forms/menu.h"
#include "radio/memchan.h"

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
  form_ = std::make_unique<DlgMain>(*view);
  form_->OnInit();
  host_.ShowMainWindow();

  port_.OpenPort();
  SetupNewFile();
  OpenCmdLineFile(args);
  if (settings_.bUseTemplate && settings_.pszTemplateFile.empty()) {
    host_.ShowMessage(kMsgFirstRunHint, MsgBoxCaption, MsgIcon::None, MsgButtons::Ok);
  }
  return 0;
}

int QuorlinApp::ShutDown() {
  // The form went with the main window.
  form_.reset();
  port_.ClosePort();
  return 0;
}

bool QuorlinApp::OnMainClose() {
  if (!CheckSaveFile()) return false;
  host_.CloseHelp();
  host_.DestroyMainWindow();
  return true;
}

void QuorlinApp::OnCommand(int id) {
  // Commands of later versions are shown disabled; should one arrive anyway
  // it does nothing.
  if (!IsCommandBuilt(id)) return;
  if (ReadsFormFirst(id)) ReadFormBack();
  switch (id) {
    case CM_FILENEW: CmFileNew(); break;
    case CM_FILEOPEN: CmFileOpen(); break;
    case CM_FILEOPENBACKUP: CmFileOpenBackup(); break;
    case CM_FILESAVE: CmFileSave(); break;
    case CM_FILESAVEAS: CmFileSaveAs(); break;
    case CM_EXIT: host_.PostMainClose(); break;
    case CM_GETDATA: CmGetData(); break;
    case CM_SENDDATA: CmSendData(); break;
    case CM_COMSETUP: CmComSetup(); break;
    case CM_CREATETEMPLATE: CmCreateTemplate(); break;
    case CM_CODEMEM: EditCodeMem(); break;
    case CM_PAGEOPTIONS: EditPageOptions(); break;
    case CM_AUTODIAL: EditAutoDial(); break;
    case CM_MEMIMPORT: CmMemImport(); break;
    case CM_MEMEXPORT: CmMemExport(); break;
    case CM_MEMMERGE: CmMemMerge(); break;
    case CM_FILEPRINT: CmFilePrint(); break;
    case CM_HELPCONTENTS: host_.HelpContents(pszHelpFile); break;
    case CM_HELPSEARCH: host_.HelpSearch(pszHelpFile); break;
    case CM_HELPHOWTO: host_.HelpHowToUse(); break;
    case CM_ABOUT: {
      DlgAbout about;
      host_.RunDialog(about, DialogKind::About);
      break;
    }
    default: CmMemory(id); break;
  }
}

void QuorlinApp::CmGetData() { ReceiveIntoNewDocument(&RadioLink::ReadFT50); }

void QuorlinApp::CmCreateTemplate() { ReceiveIntoNewDocument(&RadioLink::CreateTemplate); }

void QuorlinApp::ReceiveIntoNewDocument(int (RadioLink::*read)(FT50DATA*)) {
  if (!CheckSaveFile()) return;
  SetupNewFile();
  if (!port_.IsPortOpen() && !port_.SetupPort()) return;
  doc_.EdDoc = doc_.Doc;
  if (!(link_.*read)(&doc_.EdDoc.image)) return;
  doc_.Doc = doc_.EdDoc;
  doc_.bDocDirty = 1;
  RebuildAlphaTexts(&doc_.Doc);
  if (form_) form_->FillMainDlg(&doc_.Doc);
  SaveReadBackup();
}

void QuorlinApp::CmSendData() {
  ReadFormBack();
  doc_.EdDoc = doc_.Doc;
  if ((port_.IsPortOpen() || port_.SetupPort()) && ReviewWrite()) link_.WriteFT50(&doc_.EdDoc.image);
}

void QuorlinApp::CmComSetup() { port_.SetupPort(); }
