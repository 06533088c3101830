// The builder of the review shown before a channel list is imported.
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialog_builders.h"
#include "app/qt_form_dialog.h"
#include "forms/dlg_import_channels.h"

// Stacks the summary, the list of rows, the replace option, the place choice and the buttons from
// top to bottom. The controls start without data; binding their ids is what lets the form fill and
// read them.
void BuildImportChannels(QtFormDialog& dlg) {
  using D = DlgImportChannels;
  dlg.setWindowTitle(ToQt(D::kCaption));
  auto* top = new QVBoxLayout(&dlg);
  auto* summary = new QLabel(&dlg);
  summary->setObjectName(QStringLiteral("label103"));
  dlg.Bind(D::IDC_SUMMARY, summary);
  top->addWidget(summary);

  auto* label = new QLabel(ToQt(D::kListLabel), &dlg);
  auto* rows = new QListWidget(&dlg);
  rows->setObjectName(QStringLiteral("list101"));
  rows->setMinimumSize(720, 320);
  // Long reasons wrap inside the list instead of running off its edge.
  rows->setWordWrap(true);
  // Wrapping needs a fixed width to wrap at, so sideways scrolling is turned off.
  rows->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Lays the items out again when the list changes width; by default they would keep their first
  // layout and the wrapped lines would no longer fit.
  rows->setResizeMode(QListView::Adjust);
  label->setBuddy(rows);
  // The label has an id of its own, so it can be changed along with the list, as the place label
  // can with its box.
  dlg.Bind(D::IDC_ROWS_LABEL, label);
  dlg.Bind(D::IDC_ROWS, rows);
  top->addWidget(label);
  // The stretch factor hands spare height to the list; the other rows keep their natural height.
  top->addWidget(rows, 1);

  auto* replace = new QCheckBox(ToQt(D::kReplaceText), &dlg);
  replace->setObjectName(QStringLiteral("check104"));
  dlg.Bind(D::IDC_REPLACE, replace);
  top->addWidget(replace);

  auto* placeRow = new QHBoxLayout;
  auto* placeLabel = new QLabel(ToQt(D::kPlaceLabel), &dlg);
  auto* place = new QComboBox(&dlg);
  place->setObjectName(QStringLiteral("list105"));
  place->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  placeLabel->setBuddy(place);
  dlg.Bind(D::IDC_PLACE_LABEL, placeLabel);
  dlg.Bind(D::IDC_PLACE, place);
  placeRow->addWidget(placeLabel);
  placeRow->addWidget(place);
  // Takes up the spare width, so the box stays next to its label.
  placeRow->addStretch(1);
  top->addLayout(placeRow);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(dlg.AddButton(IDOK, ToQt(D::kImportButton), true));
  buttons->addWidget(dlg.AddButton(IDCANCEL, QStringLiteral("Cancel")));
  buttons->addWidget(dlg.AddButton(IDHELP, QStringLiteral("Help")));
  top->addLayout(buttons);
}
