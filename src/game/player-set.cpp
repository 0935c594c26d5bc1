/*
 * Stores relations between owners as one set per row, and converts sets of players to and from
 * text. Text has two forms, one character per player or decimal numbers; both readers skip what
 * names no one instead of failing.
 */
#include "game/player-set.h"

#include "tolvek/format.h"
#include "util/string-utils.h"
#include "util/translate.h"

#include <algorithm>

namespace {

constexpr char PLAYER_CHARACTERS[] = "0123456789ABX";
constexpr PlayerSet EVERY_PLAYER = PlayerSet::allUpTo(NUM_PLAYERS) - PlayerSet(0);

simple_string joinOwners(PlayerSet set, const char* separator)
{
    simple_string text;
    for (int owner = 1; owner <= NUM_OWNERS; ++owner) {
        if (set.contains(owner)) {
            if (!text.empty()) {
                text += separator;
            }
            text += formatNumber(owner);
        }
    }
    return text;
}

} // namespace

bool PlayerBitMatrix::get(int a, int b) const
{
    return getRow(a).contains(b);
}

// Sets one direction only: set(1, 2, true) puts 2 into row 1 and leaves row 2 alone, so a mutual
// relation takes a second call.
void PlayerBitMatrix::set(int a, int b, bool flag)
{
    if (!isOwner(a) || !isOwner(b)) {
        return;
    }
    if (flag) {
        rows.at(a) += b;
    } else {
        rows.at(a) -= b;
    }
}

PlayerSet PlayerBitMatrix::getRow(int a) const
{
    return isOwner(a) ? rows.at(a) : PlayerSet();
}

void PlayerBitMatrix::clear()
{
    rows.setAll(PlayerSet());
}

int parsePlayerCharacter(char ch)
{
    for (int slot = 0; slot <= NUM_PLAYERS; ++slot) {
        if (PLAYER_CHARACTERS[slot] == toAsciiUpper(ch)) {
            return slot;
        }
    }
    return -1;
}

char formatPlayerCharacter(int slot)
{
    return slot == 0 || isOwner(slot) ? PLAYER_CHARACTERS[slot] : '?';
}

PlayerSet parsePlayerCharacterList(const simple_string& text, size_t& position)
{
    PlayerSet players;
    // The comma is not consumed. From position 0, "3b,5" gives {3,11} and position 2; the caller
    // must step past the comma, or the next call returns an empty set there.
    for (; position < text.size() && text[position] != ','; ++position) {
        const int player = parsePlayerCharacter(text[position]);
        if (isPlayer(player)) {
            players += player;
        }
    }
    return players;
}

PlayerSet parsePlayerNumberList(const simple_string& text)
{
    PlayerSet owners;
    int number = 0;
    // The extra pass at the end of the text stores a number that no separator follows. In "1,14
    // 3", 14 is capped to 13 and dropped, and that pass adds the 3.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && isAsciiDigit(text[i])) {
            // A number that is too large only has to stay too large.
            number = std::min(10 * number + (text[i] - '0'), NUM_OWNERS + 1);
        } else {
            if (isOwner(number)) {
                owners += number;
            }
            number = 0;
        }
    }
    return owners;
}

simple_string formatPlayerNumberList(PlayerSet set)
{
    return joinOwners(set, " ");
}

simple_string formatPlayerSet(PlayerSet set)
{
    // Slot 0 and the Alien Marauders go first, since either would make the comparisons below fail
    // for a set that holds every player.
    set &= EVERY_PLAYER;
    if (set == EVERY_PLAYER) {
        return {};
    }
    if (set.empty()) {
        return translate("nobody");
    }
    for (int player = 1; player <= NUM_PLAYERS; ++player) {
        if (set == PlayerSet(player)) {
            return strFormat(translate("player %d"), player);
        }
        if (set == EVERY_PLAYER - player) {
            return strFormat(translate("all but player %d"), player);
        }
    }
    return translate("players ") + joinOwners(set, ", ");
}
