#pragma once

class GSimObject;
class GSimShip;

// Units with a lower battle order fight first. The comparisons tell whether `a` comes before `b`.

/// A numeric friendly code above 0 gives its value; after those come the aggressive ships, then the others.
int getBattleOrderHost(const GSimShip& ship);
bool compareBattleOrderHost(const GSimShip& a, const GSimShip& b);

/// A numeric friendly code gives its value, and an attacking planet has 0; after those come the armed units, then the
/// others. Fleet combat uses it too.
int getBattleOrderDravn(const GSimObject& unit);
bool compareBattleOrderDravn(const GSimObject& a, const GSimObject& b);

bool compareIdDescending(const GSimShip& a, const GSimShip& b);
