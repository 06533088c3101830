#include "radio/factory.h"
