// Turning the port's notices and the transfer timer on and off around a
// transfer, shared by the read, the write and template creation.
#pragma once

#include "radio/catalog.h"

#include "clone/port.h"
#include "clone/progress.h"
#include "clone/transfer.h"

inline constexpr const char* kCannotAccessPort = N_("Cannot access communications port");

// Clears the line's error state and both queues (twice), enables the port's
// notices, starts the transfer timer and puts bar at 0.  When the port
// refuses notices, says "Cannot access communications port" (OK, the
// default caption) and returns 0; else 1.
int StartCommNotify(TransferObserver& observer, CommPort& port, PcBar& bar);

// Stops the timer and the notices.  With text, shows it with the caption
// "Communications Error" and Retry/Cancel (retry non-zero) or OK, and returns
// 1 exactly when Retry was chosen; without text returns 1.
int StopCommNotify(TransferObserver& observer, CommPort& port, const char* text, int retry);
