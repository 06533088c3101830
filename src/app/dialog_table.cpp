/*
 * Turns a dialog kind into a finished dialog on screen. Both entry points look up the kind's row,
 * construct a QtFormDialog around the caller's form and let the row's builder fill it before it is
 * shown. They differ in lifetime: RunQtDialog blocks until the dialog ends, while ShowQtDialog
 * returns at once and hands over ownership.
 */
#include "app/dialog_table.h"

#include <iterator>

#include "app/dialog_builders.h"
#include "app/qt_form_dialog.h"

namespace {

// The search goes by kind, so the order of rows is free; with two rows of one kind the first would
// win.
constexpr DialogRow kDialogs[] = {
    {DialogKind::About, BuildAbout},
    {DialogKind::SetupPort, BuildSetupPort},
    {DialogKind::ReadFT50, BuildReadFT50},
    {DialogKind::WriteFT50, BuildWriteFT50},
    {DialogKind::WriteFT50Done, BuildWriteFT50Done},
    {DialogKind::CreateTemplate, BuildCreateTemplate},
    {DialogKind::PageOptions, BuildPageOptions},
    {DialogKind::PageCodes, BuildPageCodes},
    {DialogKind::AutoDial, BuildAutoDial},
    {DialogKind::ReviewWrite, BuildReviewWrite},
    {DialogKind::ListMemory, BuildListMemory},
    {DialogKind::EditMemory, BuildEditMemory},
    {DialogKind::ImportChannels, BuildImportChannels},
    {DialogKind::SortMemory, BuildSortMemory},
    {DialogKind::FindMemory, BuildFindMemory},
    {DialogKind::MergeMem, BuildMergeMem},
    {DialogKind::Printing, BuildPrinting},
};

}  // namespace

const DialogRow* FindDialogRow(DialogKind kind) {
  for (const DialogRow& row : kDialogs) {
    if (row.kind == kind) return &row;
  }
  return nullptr;
}

namespace {

const DialogRow& RowOf(DialogKind kind) {
  const DialogRow* row = FindDialogRow(kind);
  // A missing row is a programming error: qFatal ends the program, so the dereference below is
  // never reached with null.
  if (!row) qFatal("No dialog is built for kind %d", static_cast<int>(kind));
  return *row;
}

}  // namespace

std::unique_ptr<QtFormDialog> ShowQtDialog(QWidget* owner, Form& form, DialogKind kind) {
  const DialogRow& row = RowOf(kind);
  auto dialog = std::make_unique<QtFormDialog>(owner, form);
  row.build(*dialog);
  dialog->Show();
  // The caller must keep the pointer as long as the dialog should stay open, since destroying it
  // takes the window away.
  return dialog;
}

int RunQtDialog(QWidget* owner, Form& form, DialogKind kind, const std::function<void(int)>& help) {
  const DialogRow& row = RowOf(kind);
  QtFormDialog dialog(owner, form);
  // Set before Run, which does not return until the dialog is over.
  dialog.view().SetHelpHandler(help);
  row.build(dialog);
  return dialog.Run();
}
