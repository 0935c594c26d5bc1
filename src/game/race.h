#pragma once

/// The races that have rules of their own. A player's race is `config.PlayerRace(player)`, which can be any number.
enum GRace : int {
    race_Fed = 1,
    race_Klingon = 4,
    race_Privateer = 5,
    race_Crystal = 7,
    race_Rebel = 10,
};
