/*
 * Keeps the players' teams, the team names and the viewpoint in variables of this file, and moves
 * the teams to and from a binary file in game_directory. Through team_hooks, the teams are reset,
 * loaded with the configuration and saved with the game. The setters for teams and names raise
 * sig_team_change only for a real difference, and relations are worked out from the teams on
 * demand. The file's name contains team_file_player, so setViewpointPlayer has to run before a
 * load or save that is meant for that player.
 */
#include "game/teams.h"

#include "game/directories.h"
#include "io/exceptions.h"
#include "tolvek/format.h"
#include "util/charset.h"
#include "util/log.h"
#include "util/packed-string.h"
#include "util/struct-layout.h"
#include "util/translate.h"

Signal0 sig_team_change;
Signal0 sig_viewpoint_change;

// The declaration in the header gives no size, so the empty entry marks the end.
const ModuleHook team_hooks[] = {
    {hook_Reset | hook_LoadSpecs | hook_ForgetGame, resetTeams},
    {hook_LoadConfig, loadTeamFile},
    {hook_SaveGame, saveTeamFile},
    {},
};

namespace {

using TeamFileSignature = std::array<char, 8>;
constexpr TeamFileSignature TEAM_FILE_SIGNATURE = {'Z', 'V', 't', 'e', 'a', 'm', '0', '\x1A'};

// These two values appear only in the relations that saveTeams writes; loadTeams ignores that
// block.
constexpr uint8_t STORED_AS_TEAM_MATE = 3;
constexpr uint8_t STORED_AS_OTHER = 4;

/// The names of the teams follow it, and then the trailer may.
struct TeamFileHeader {
    TeamFileSignature signature;
    int16_t team_file_word;
    uint8_t teams[NUM_OWNERS];
    uint8_t relations[NUM_OWNERS]; ///< Written for other readers of the file.
};

struct TeamFileTrailer {
    int8_t team_extra_a[NUM_PLAYERS];
    int8_t team_extra_b[NUM_PLAYERS];
    int16_t team_extra_word;
};

struct TeamSettings {
    TeamSettings()
    {
        // Slot 0 gets a team as well, because getPlayerRelation looks it up while the viewpoint is
        // still 0.
        for (int slot = 0; slot <= NUM_OWNERS; ++slot) {
            player_team.at(slot) = slot;
        }
    }

    PerPlayerArray<int> player_team;
    PerPlayerArray<simple_string> team_names;

    // These mean nothing to us, but must survive when we rewrite the file.
    int16_t team_file_word = 0;
    TeamFileTrailer trailer{};
};

TeamSettings settings;
int viewpoint_player = 0;
int team_file_player = 0;

simple_string getTeamFileName()
{
    // For team_file_player 3 this gives "team3.zv".
    return strFormat("team%d.zv", team_file_player);
}

/// The player's own number if it is free, else the lowest that is; -1 when all are taken.
int findEmptyTeam(int player)
{
    if (getNumTeamMembers(player) == 0) {
        return player;
    }
    for (int team = 1; team <= NUM_PLAYERS; ++team) {
        if (getNumTeamMembers(team) == 0) {
            return team;
        }
    }
    return -1;
}

} // namespace

// A specialization must stand in a namespace that encloses its template, so it cannot move into
// the unnamed one above. It must also precede the first use of the layout.
template <>
struct RecordLayout<TeamFileHeader> {
    static constexpr StructField fields[] = {
        STRUCT_FIELD(TeamFileHeader, signature),
        STRUCT_FIELD(TeamFileHeader, team_file_word),
        STRUCT_FIELD(TeamFileHeader, teams),
        STRUCT_FIELD(TeamFileHeader, relations),
    };
};

template <>
struct RecordLayout<TeamFileTrailer> {
    static constexpr StructField fields[] = {
        STRUCT_FIELD(TeamFileTrailer, team_extra_a),
        STRUCT_FIELD(TeamFileTrailer, team_extra_b),
        STRUCT_FIELD(TeamFileTrailer, team_extra_word),
    };
};

int getViewpointPlayer()
{
    return viewpoint_player;
}

int getTeamFilePlayer()
{
    return team_file_player;
}

void setViewpointPlayer(int viewpoint, int file_player)
{
    // Both numbers are in place before the signal, so a listener never sees a new viewpoint with
    // the old file player.
    viewpoint_player = viewpoint;
    team_file_player = file_player;
    sig_viewpoint_change.raise();
}

int getPlayerTeam(int player)
{
    return settings.player_team.at(player);
}

void setPlayerTeam(int player, int team)
{
    if (getPlayerTeam(player) != team) {
        settings.player_team.at(player) = team;
        sig_team_change.raise();
    }
}

void removePlayerFromTeam(int player)
{
    if (getNumTeamMembers(getPlayerTeam(player)) < 2) {
        return;
    }
    // A free team exists here: when two players share one, NUM_PLAYERS players fill at most
    // NUM_PLAYERS - 1 teams. If 5 has joined 2 in team 2 and the others are in their own teams,
    // removing 5 leads to team 5; removing 2 does too, since team 2 is still occupied.
    if (const int team = findEmptyTeam(player); team >= 0) {
        setPlayerTeam(player, team);
    }
}

int getNumTeamMembers(int team)
{
    int count = 0;
    for (int player = 1; player <= NUM_PLAYERS; ++player) {
        if (getPlayerTeam(player) == team) {
            ++count;
        }
    }
    return count;
}

GPlayerRelation getPlayerRelation(int player)
{
    // Must come first, since the viewpoint player also shares a team with themselves and would
    // count as a team mate.
    if (player == viewpoint_player) {
        return rel_Self;
    }
    return getPlayerTeam(player) == getPlayerTeam(viewpoint_player) ? rel_TeamMate : rel_Other;
}

int getPlayerRelationColor(int player)
{
    // The test guards the lookup in getPlayerRelation, which takes only valid slots. The viewpoint
    // player gives 1, a team mate 2 and anyone else 3.
    return isPlayer(player) ? getPlayerRelation(player) + 1 : 0;
}

simple_string getTeamName(int team)
{
    return hasTeamName(team) ? settings.team_names.at(team) : strFormat(translate("Team %d"), team);
}

void setTeamName(int team, const simple_string& name)
{
    if (settings.team_names.at(team) != name) {
        settings.team_names.at(team) = name;
        sig_team_change.raise();
    }
}

bool hasTeamName(int team)
{
    // An empty name counts as none, so setting one brings back the numbered default.
    return !settings.team_names.at(team).empty();
}

bool hasTeamSettings()
{
    for (int player = 1; player <= NUM_PLAYERS; ++player) {
        if (getPlayerTeam(player) != player || hasTeamName(player)) {
            return true;
        }
    }
    return false;
}

void resetTeams()
{
    settings = TeamSettings();
}

void loadTeams(Stream& stream)
{
    TeamFileHeader header{};
    readRecord(stream, header);
    // Checked before the settings are touched, so a file with another signature leaves them as
    // they were.
    if (header.signature != TEAM_FILE_SIGNATURE) {
        throw FileFormatException(stream, translate("Invalid team file"));
    }

    settings.team_file_word = header.team_file_word;
    for (int player = 1; player <= NUM_OWNERS; ++player) {
        // The entry at position 0 belongs to player 1. A number that is no owner's is skipped, and
        // the player keeps the team from before the load.
        if (const int team = header.teams[player - 1]; isOwner(team)) {
            settings.player_team.at(player) = team;
        }
    }

    // The file may end anywhere from here on.
    for (int team = 1; team <= NUM_OWNERS; ++team) {
        simple_string name;
        tryLoadLengthPrefixedString(stream, name);
        // Names are held in UTF-8 but stored in the game's character set; saveTeams converts them
        // back.
        settings.team_names.at(team) = recodeGameToUtf8(name);
    }
    tryReadRecord(stream, settings.trailer);

    sig_team_change.raise();
}

void saveTeams(Stream& stream)
{
    TeamFileHeader header{TEAM_FILE_SIGNATURE, settings.team_file_word, {}, {}};
    for (int player = 1; player <= NUM_OWNERS; ++player) {
        header.teams[player - 1] = static_cast<uint8_t>(getPlayerTeam(player));
        // The viewpoint player is stored like a team mate. The values depend on who has the
        // viewpoint at the time of saving.
        header.relations[player - 1] = getPlayerRelation(player) == rel_Other ? STORED_AS_OTHER : STORED_AS_TEAM_MATE;
    }
    writeRecord(stream, header);

    for (int team = 1; team <= NUM_OWNERS; ++team) {
        storeLengthPrefixedString(stream, recodeUtf8ToGame(settings.team_names.at(team)));
    }
    writeRecord(stream, settings.trailer);
}

void loadTeamFile()
{
    // Needed because loadTeams skips invalid team numbers, which would otherwise leave teams of
    // the previous game in place.
    resetTeams();
    if (const Ptr<Stream> file = game_directory->openFileFor(fr_GameOptional, getTeamFileName())) {
        loadTeams(*file);
    }
}

void saveTeamFile()
{
    try {
        game_directory->saveFile(getTeamFileName(), saveTeams);
    } catch (const FileProblemException& problem) {
        // The exception ends here, so a team file that cannot be written does not interrupt the
        // caller.
        logError(describeException(problem));
    }
}
