/*
 * Transfers go through the working copy EdDoc, so a failed read leaves Doc as SetupNewFile made
 * it.
 */
#include "forms/radio_commands.h"

void RadioCommands::CmGetData() { ReceiveIntoNewDocument(&RadioLink::ReadFT50); }

void RadioCommands::CmCreateTemplate() { ReceiveIntoNewDocument(&RadioLink::CreateTemplate); }

// The setup dialog appears only when the port is not open yet.
bool RadioCommands::PortReady() { return port_.IsPortOpen() || port_.SetupPort(); }

void RadioCommands::ReceiveIntoNewDocument(int (RadioLink::*read)(FT50DATA*)) {
  if (!documents_.CheckSaveFile()) return;
  documents_.SetupNewFile();
  if (!PortReady()) return;
  DocState& d = documents_.doc();
  d.EdDoc = d.Doc;
  if (!(link_.*read)(&d.EdDoc.image)) return;
  documents_.TakeReceivedImage();
  backups_.SaveReadBackup();
}

void RadioCommands::CmSendData() {
  documents_.ReadFormBack();
  DocState& d = documents_.doc();
  d.EdDoc = d.Doc;
  // The review comes before the write, and refusing it sends nothing.
  if (PortReady() && backups_.ReviewWrite()) link_.WriteFT50(&d.EdDoc.image);
}

void RadioCommands::CmComSetup() { port_.SetupPort(); }
