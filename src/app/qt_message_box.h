// Every message box of the program: the caption, icon and buttons a form
// asks for, and the answer.
#pragma once

#include <string>

#include "radio/host.h"

class QWidget;

MsgAnswer ShowQtMessage(QWidget* owner, const std::string& text, const std::string& caption,
                        MsgIcon icon, MsgButtons buttons);
