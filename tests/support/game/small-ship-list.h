#pragma once

#include "game/component-records.h"

#include <vector>

class TempDir;

/// The hulls of a SmallShipList. Player p can build hulls p and p + 1, in slots 1 and 2.
enum SmallHull : int {
    //                      mass  crew  engines  cargo  beams  launchers  bays
    hull_Skiff = 1,   //    30    10        1     20      1          0     0
    hull_Barge,       //   120    40        2    800      0          0     0
    hull_Picket,      //    60    90        1     40      2          1     0
    hull_Lancer,      //   110   180        2     80      4          2     0
    hull_LancerHeavy, //   190   320        2    160      6          4     0
    hull_Bastion,     //   450   700        4    300      8          8     0
    hull_Colossus,    //   850  1500        6    400     10         10     0
    hull_Roost,       //   100   150        2     60      2          0     2
    hull_Aviary,      //   400   600        4    150      5          0     6
    hull_GreatAviary, //   900  1800        6    300     10          0    10
    hull_Flare,       //   150   200        2     50     10          0     0
    hull_Anvil,       //   250     1        1      0      0          0     0
};

/// An invented ship list with race names, which a test may change before it writes it.
///
/// For type n, every tech level is n, and:
/// - "Beam n" has kill power 3n, damage power 4n and mass n;
/// - "Torpedo n" has kill power 5n and damage power 6n and costs 2n; its launcher has mass n + 1;
/// - "Engine n" is efficient up to warp n;
/// - a beam costs 10n, a launcher 20n and an engine 30n, each with n tritanium, 2n duranium and 3n molybdenum.
///
/// Hull n is called as its SmallHull says ("Lancer Heavy"), has picture 10 + n and holds 50n fuel. Player p is called
/// "Race p", "The Realm of Race p" and, as an adjective, "Racial p".
struct SmallShipList {
    SmallShipList();

    /// Writes the five files of the ship list, and "race.nm".
    void writeTo(const TempDir& folder) const;

    std::vector<GBeamRecord> beams;
    std::vector<GTorpedoRecord> torpedoes;
    std::vector<GEngineRecord> engines;
    std::vector<GHullRecord> hulls;
    GTruehullRecord truehull{};
};
