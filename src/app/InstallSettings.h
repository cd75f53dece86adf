#pragma once

// The settings reader lives in the window-free core, where tests without a
// display reach it.
#include "app/core/InstallSettings.h"
