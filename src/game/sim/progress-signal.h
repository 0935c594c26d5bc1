#pragma once

#include "tolvek/signal.h"

/// Raised before each of many battles is tried, so that a screen can show that the program is still at work.
class BattleProgressSignal : public Signal0 {};
