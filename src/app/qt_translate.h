// The dialog builders and the main window are made with the English texts;
// once a window is built, each of its texts (title, labels, buttons, group
// titles, the names a screen reader reads) is replaced by its translation
// from the program's catalog.
#pragma once

class QWidget;

void TranslateWidgetTexts(QWidget* root);
