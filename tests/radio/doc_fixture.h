// Kept for tests written before the shared fixtures moved.
#pragma once

#include "common/doc_fixture.h"
