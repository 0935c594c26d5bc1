#pragma once

#include "tolvek/object.h"

#include <utility>
#include <vector>

// What the host's messages report. The numbers of the enumerators are the contract with a message parser.

/// What a block of message information speaks of. The universe ignores all other numbers.
enum GMessageKind : int {
    msg_Planet = 1,
    msg_Starbase = 2,
    msg_Minefield = 3,
    msg_Configuration = 6,
    msg_Score = 7,
};

enum GMessageIntIndex : int {
    mi_X = 0,
    mi_Y = 1,
    mi_Owner = 3,

    mi_MineUnits = 7,
    mi_MineReportKind,
    mi_MineType,

    mi_GroundNeutronium = 13,
    mi_GroundTritanium,
    mi_GroundDuranium,
    mi_GroundMolybdenum,
    mi_AddedNeutronium, ///< These four add to the ore in the ground.
    mi_AddedTritanium,
    mi_AddedDuranium,
    mi_AddedMolybdenum,
    mi_MinedNeutronium,
    mi_MinedTritanium,
    mi_MinedDuranium,
    mi_MinedMolybdenum,

    mi_Money = 25,
    mi_Supplies,
    mi_BaseFlag,
    mi_Mines,
    mi_Factories,
    mi_Defense,
    mi_Temperature,
    mi_Colonists,
    mi_IndustryLevel,
    mi_NativeRace,
    mi_NativeGovernment,
    mi_Natives,
    mi_HasNatives,

    mi_ScoreParam32 = 40,
    mi_ScoreParam16,
};

enum GMessageStringIndex : int {
    ms_Name = 0,
    ms_FriendlyCode = 1,
};

/// One reported value. Readers tell the instances apart with dynamic_cast, and skip those they do not expect.
template <class Index, class Value>
class GMessageValue final : public Object {
public:
    GMessageValue(Index index, Value value) : index(std::move(index)), value(std::move(value)) {}

    Index getIndex() const { return index; }
    Value getValue() const { return value; }

private:
    Index index;
    Value value;
};

using GMessageIntValue = GMessageValue<GMessageIntIndex, int>;

/// The text is in UTF-8.
using GMessageStringValue = GMessageValue<GMessageStringIndex, simple_string>;

/// The index is a player, the value that player's score.
using GMessageScoreValue = GMessageValue<int, int>;

/// The index is the name of a configuration option.
using GMessageConfigValue = GMessageValue<simple_string, simple_string>;

/// One report about one object.
struct GMessageInformation {
    int kind = 0; ///< A GMessageKind.
    int id = 0;

    /// GMessageValues in the order of the report. The block's owner keeps them alive while it is merged.
    std::vector<const Object*> values;

    int turn = 0;
};
