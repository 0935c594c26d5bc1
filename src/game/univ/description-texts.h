#pragma once

#include "tolvek/string.h"

// Game values in words, translated where they are not codes.

/// Of a temperature.
simple_string getClimateName(int temperature);
simple_string getNativeRaceName(int race);
simple_string getNativeGovernmentName(int government);

/// The mood of a population.
simple_string getHappinessName(int happiness);

/// What a population thinks of a change of its happiness per turn.
simple_string getHappinessChangeName(int change);

simple_string getBaseMissionName(int mission);

/// Of an industry level.
simple_string getIndustryName(int level);

/// Of kilotons in the ground.
simple_string getMineralAmountName(int amount);

/// Of a density in percent.
simple_string getMineralDensityName(int density);

simple_string getWormholeStabilityName(int code);

/// One of the sixteen compass points, each covering 22.5 degrees around its direction.
simple_string getHeadingName(int angle);

simple_string getIonStormClassName(int voltage);
