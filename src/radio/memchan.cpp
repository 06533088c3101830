#include "radio/memchan.h"
