// The builders of the dialogs' widgets, one per kind (see dialog_table.h).
// Each sets the title, makes the widgets and layouts and binds every
// control to its id.
#pragma once

class QtFormDialog;

void BuildAbout(QtFormDialog& dialog);
void BuildSetupPort(QtFormDialog& dialog);
void BuildReadFT50(QtFormDialog& dialog);
void BuildWriteFT50(QtFormDialog& dialog);
void BuildWriteFT50Done(QtFormDialog& dialog);
void BuildCreateTemplate(QtFormDialog& dialog);
void BuildPageOptions(QtFormDialog& dialog);
void BuildPageCodes(QtFormDialog& dialog);
void BuildAutoDial(QtFormDialog& dialog);
void BuildReviewWrite(QtFormDialog& dialog);
void BuildListMemory(QtFormDialog& dialog);
void BuildEditMemory(QtFormDialog& dialog);
void BuildImportChannels(QtFormDialog& dialog);
void BuildSortMemory(QtFormDialog& dialog);
void BuildFindMemory(QtFormDialog& dialog);
void BuildMergeMem(QtFormDialog& dialog);
void BuildPrinting(QtFormDialog& dialog);
