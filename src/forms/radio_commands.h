// The Radio menu: reading the radio into a new document, making a template,
// sending the document, and the port setup.
#pragma once

#include "forms/app_host.h"
#include "forms/backup_commands.h"
#include "forms/documents.h"

class RadioCommands {
 public:
  RadioCommands(Documents& documents, PortControl& port, RadioLink& link, BackupCommands& backups)
      : documents_(documents), port_(port), link_(link), backups_(backups) {}

  void CmGetData();
  void CmSendData();
  void CmComSetup();
  void CmCreateTemplate();

 private:
  // Receives into EdDoc with read, then makes it the open document.
  void ReceiveIntoNewDocument(int (RadioLink::*read)(FT50DATA*));
  bool PortReady();

  Documents& documents_;
  PortControl& port_;
  RadioLink& link_;
  BackupCommands& backups_;
};
