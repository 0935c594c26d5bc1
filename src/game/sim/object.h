#pragma once

#include "game/friendly-codes.h"
#include "game/limits.h"
#include "tolvek/object.h"
#include "tolvek/string.h"

class GSimPlanet;
class GSimShip;

// The bits of GSimObject::getFlags. Files hold them, so they never change.

/// randomizeFriendlyCode replaces the characters that the digit bits choose, or all three if there is no such bit.
inline constexpr int sim_Random = 0x01;
inline constexpr int sim_RandomDigit1 = 0x02;
inline constexpr int sim_RandomDigit2 = 0x04;
inline constexpr int sim_RandomDigit3 = 0x08;
inline constexpr int sim_RandomDigits = sim_RandomDigit1 | sim_RandomDigit2 | sim_RandomDigit3;
/// The unit needs a file of version 4.
inline constexpr int sim_Version4 = 0x10;
inline constexpr int sim_Cloaked = 0x20;
/// The unit takes no part in a run.
inline constexpr int sim_Deactivated = 0x40;

// A ship's abilities. Each counts only with its "Set" bit; without that the hull decides.

inline constexpr int sim_PlanetImmunity = 0x80;
inline constexpr int sim_PlanetImmunitySet = 0x100;
inline constexpr int sim_FullWeaponry = 0x200;
inline constexpr int sim_FullWeaponrySet = 0x400;
inline constexpr int sim_Commander = 0x800;
inline constexpr int sim_CommanderSet = 0x1000;

/// What the ships and the planet of a simulation have in common. Units are plain values.
///
/// Every setter marks the unit dirty, for GSimState::notifyListeners, and none checks its argument. A run needs values
/// in their ranges: whoever takes them from a file calls the unit's `repair` afterwards.
class GSimObject : public Object {
public:
    static constexpr size_t NAME_LENGTH = 20;

    /// This unit as one of that kind, or null.
    virtual const GSimShip* asShip() const { return nullptr; }
    virtual const GSimPlanet* asPlanet() const { return nullptr; }
    virtual GSimShip* asShip() { return nullptr; }
    virtual GSimPlanet* asPlanet() { return nullptr; }

    int getId() const { return id; }
    void setId(int value) { store(id, value); }

    // Both texts are kept in the game's charset: what it lacks is dropped, and what does not fit is cut.

    simple_string getName() const;
    void setName(const simple_string& text);
    simple_string getFriendlyCode() const;
    void setFriendlyCode(const simple_string& text);

    /// In percent.
    int getDamage() const { return damage; }
    void setDamage(int value) { store(damage, value); }

    /// In percent.
    int getShield() const { return shield; }
    void setShield(int value) { store(shield, value); }

    /// 1..NUM_OWNERS, or 0 for nobody, as after its destruction.
    int getOwner() const { return owner; }
    void setOwner(int value) { store(owner, value); }

    int getExperienceLevel() const { return experience_level; }
    void setExperienceLevel(int value) { store(experience_level, value); }

    int getFlags() const { return flags; }
    void setFlags(int value) { store(flags, value); }
    bool hasFlag(int flag) const { return (flags & flag) != 0; }

    // Files of version 4 hold these two; they are only carried from loading to saving.

    int getStoredValue1() const { return stored_value1; }
    void setStoredValue1(int value) { store(stored_value1, value); }
    int getStoredValue2() const { return stored_value2; }
    void setStoredValue2(int value) { store(stored_value2, value); }

    /// The race that the owner plays.
    int getRace() const;

    /// The most damage that the unit survives.
    int getMaxDamage() const;

    /// The most shield that its damage allows. It is 0 or less for a unit that is damaged beyond its limit.
    int getMaxShield() const;

    /// Whether randomizeFriendlyCode replaces that character, counted from 0.
    bool isRandomCharacter(size_t index) const;

    /// With sim_Random, puts digits from `rand` into the friendly code.
    void randomizeFriendlyCode();

    /// Makes just those characters of the friendly code random that are "#". Tells whether there is one.
    bool setRandomFromFriendlyCode();

    void markDirty() { dirty = true; }
    void clearDirty() { dirty = false; }
    bool isDirty() const { return dirty; }

    // What happened in a run; GSimState::resetStatistics prepares them.

    int stat_min_fighters = 0; ///< The fewest fighters that were aboard.
    int stat_torpedo_hits = 0;
    int stat_fights = 0;

protected:
    GSimObject();

    void store(int& field, int value)
    {
        field = value;
        markDirty();
    }

    // These three tell whether they changed something.

    /// A value outside the range becomes the nearer end.
    bool limitField(int& field, int low, int high);

    /// A value outside the range becomes the substitute.
    bool replaceField(int& field, int low, int high, int substitute);

    bool repairCommonFields();

private:
    int id = 1;
    char name[NAME_LENGTH];
    char friendly_code[FRIENDLY_CODE_LENGTH] = {'?', '?', '?'};
    int damage = 0;
    int shield = 100;
    int owner = NUM_OWNERS;
    int experience_level = 0;
    int flags = 0;
    int stored_value1 = 0;
    int stored_value2 = 0;
    bool dirty = false;
};
