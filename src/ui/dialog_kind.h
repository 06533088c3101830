// Every dialog the program opens, by kind.  A form runs through
// DialogRunner::RunDialog with its kind; the Qt program keeps one table from
// kind to the function that builds the dialog's widgets.
#pragma once

enum class DialogKind {
  About,
  SetupPort,
  ReadFT50,
  WriteFT50,
  WriteFT50Done,
  CreateTemplate,
  PageOptions,
  PageCodes,
  AutoDial,
  ReviewWrite,
  ListMemory,
  EditMemory,
  ImportChannels,
  SortMemory,
  FindMemory,
  MergeMem,
  Printing,  // modeless, beside a print job
};
