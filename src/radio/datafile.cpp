#include "radio/datafile.h"
