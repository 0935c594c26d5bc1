#include "game/tech-level-cost.h"

#include "game/config.h"

int getTechLevelCost(int player, int level)
{
    // The step from level k costs k times the base. A file can hold any base, so the product must be free to wrap.
    const auto base = static_cast<uint32_t>(config.BaseTechCost(player));
    const auto steps = static_cast<uint32_t>(level);
    return static_cast<int32_t>(base * steps * (steps - 1)) / 2;
}
