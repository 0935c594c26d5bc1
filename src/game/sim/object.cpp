/*
 * Implements what ships and planets share: texts in the game's charset, the limits for damage and
 * shield, random friendly codes and the repair of values out of range. Changes pass through store
 * or markDirty, so listeners can learn of them; the constructor writes directly and leaves the
 * unit unmarked.
 */
#include "game/sim/object.h"

#include "game/config.h"
#include "game/game-text.h"
#include "vusk/formulas.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int MAX_SHIELD = 100;

/// What the sturdiest race survives.
constexpr int MAX_DAMAGE = 150;

constexpr int getDigitFlag(size_t position)
{
    // Relies on the digit bits being adjacent: position 2 gives 0x02 << 2, which is
    // sim_RandomDigit3.
    return sim_RandomDigit1 << position;
}

} // namespace

GSimObject::GSimObject()
{
    // Not through setName: the global set-up is built before there is a charset.
    std::fill(std::begin(name), std::end(name), ' ');
    name[0] = '?';
}

simple_string GSimObject::getName() const
{
    return getGameText(name);
}

void GSimObject::setName(const simple_string& text)
{
    setGameText(name, text);
    markDirty();
}

simple_string GSimObject::getFriendlyCode() const
{
    return getGameText(friendly_code);
}

void GSimObject::setFriendlyCode(const simple_string& text)
{
    setGameText(friendly_code, text);
    markDirty();
}

int GSimObject::getRace() const
{
    return getPlayerRace(owner);
}

int GSimObject::getMaxDamage() const
{
    return getDamageLimit(owner);
}

int GSimObject::getMaxShield() const
{
    // With a limit of 100, damage 30 allows a shield of 71, damage 0 is cut from 101 to 100, and
    // damage 101 allows none.
    return std::min(getMaxDamage() - damage + 1, MAX_SHIELD);
}

bool GSimObject::isRandomCharacter(size_t index) const
{
    return hasFlag(sim_Random) && (hasFlag(getDigitFlag(index)) || !hasFlag(sim_RandomDigits));
}

void GSimObject::randomizeFriendlyCode()
{
    if (!hasFlag(sim_Random)) {
        return;
    }
    for (size_t i = 0; i < FRIENDLY_CODE_LENGTH; ++i) {
        if (isRandomCharacter(i)) {
            friendly_code[i] = static_cast<char>('0' + std::rand() % 10);
        }
    }
    markDirty();
}

bool GSimObject::setRandomFromFriendlyCode()
{
    // The old choice is cleared first, so characters that are no longer "#" stop being random.
    // Other flags survive.
    int new_flags = flags & ~(sim_Random | sim_RandomDigits);
    for (size_t i = 0; i < FRIENDLY_CODE_LENGTH; ++i) {
        if (friendly_code[i] == '#') {
            new_flags |= sim_Random | getDigitFlag(i);
        }
    }
    setFlags(new_flags);
    return hasFlag(sim_Random);
}

bool GSimObject::limitField(int& field, int low, int high)
{
    return replaceField(field, low, high, std::clamp(field, low, high));
}

bool GSimObject::replaceField(int& field, int low, int high, int substitute)
{
    // A valid field is not stored again, so repairing a sound unit does not mark it dirty.
    if (field >= low && field <= high) {
        return false;
    }
    store(field, substitute);
    return true;
}

bool GSimObject::repairCommonFields()
{
    // A bad owner becomes the last player instead of the nearer end, so -1 does not turn into
    // nobody. The |= below evaluates every call, so one repair never skips the next.
    bool changed = replaceField(owner, 0, NUM_OWNERS, NUM_OWNERS);
    changed |= limitField(experience_level, 0, MAX_EXPERIENCE_LEVEL);
    changed |= limitField(damage, 0, MAX_DAMAGE);
    changed |= limitField(shield, 0, MAX_SHIELD);
    return changed;
}
