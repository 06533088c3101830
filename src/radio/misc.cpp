#include "radio/misc.h"
