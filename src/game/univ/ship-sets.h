#pragma once

#include "game/univ/object-type.h"

/// The player's own ships of this turn: visible and playable.
class GShipType final : public GIndexedObjectType {
public:
    GShipType();
    bool isExistant(int index) const override;
    GObject* getObjectByIndex(int index) const override;
};

/// Every ship with data of this turn.
class GAnyShipType final : public GIndexedObjectType {
public:
    GAnyShipType();
    bool isExistant(int index) const override;
    GObject* getObjectByIndex(int index) const override;
};

/// Every ship of which anything is known, this turn or earlier.
class GHistoryShipType final : public GIndexedObjectType {
public:
    GHistoryShipType();
    bool isExistant(int index) const override;
    GObject* getObjectByIndex(int index) const override;
};
