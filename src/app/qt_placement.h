// Where a dialog opens and what a screen reader calls its boxes.
#pragma once

#include <QString>

class QWidget;

// Places a dialog so its centre lies on the centre of its owner's client
// area (on the screen when it has no owner), moved as little as needed to
// lie wholly on the screen nearest its owner.
void CenterPopup(QWidget* dialog, QWidget* owner);

// Gives every box that a label is the buddy of the label's text as its
// accessible name (without the mnemonic's "&"), so a screen reader reads a
// list box as "Auto Power Off", not as its value.  Names set already stay.
void NameControlsByTheirLabels(QWidget* root);
// A label's text as the name of its buddy: without the mnemonic's "&".
QString LabelNameText(const QString& text);
