// Resource ids of the bare dialog program.
#pragma once

#define IDD_BARE 100
#define IDC_BARE_NAME 101
