#pragma once

#include "tolvek/maybe.h"

#include <cstdint>

// Numbers that the player may not know. Those that can be negative need another sentinel than -1.

using MaybeShort = Maybe<int16_t, -1>;
using MaybeInt = Maybe<int, -1>;
using MaybeSignedShort = Maybe<int16_t, INT16_MIN>;
using MaybeSignedInt = Maybe<int, INT32_MIN>;
