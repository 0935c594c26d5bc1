#pragma once

struct FleetCostOptions;

/// The dialog in which the user chooses what the fleet cost comparison counts. Only OK changes the options.
bool editFleetCostOptions(FleetCostOptions& options);
