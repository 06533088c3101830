#include "radio/chantext.h"
