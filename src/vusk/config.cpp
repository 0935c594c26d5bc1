/*
 * Fills vusk_config, first with the defaults and then with the assignments of one configuration
 * section. The hook table resets it at hook_Start and hook_Reset and loads it at hook_LoadConfig.
 * Loading resets once more, so a key that the new game's file leaves out gets its default and not
 * the previous game's value. The parser passes an assignment to handleAssignment, which finds the
 * field by its key and writes straight into the global.
 */
#include "vusk/config.h"

#include "game/directories.h"
#include "io/file.h"
#include "io/stream.h"
#include "tolvek/format.h"
#include "util/config-parser.h"
#include "util/log.h"
#include "util/string-utils.h"
#include "util/translate.h"

namespace {

struct IntegerKey {
    const char* name;
    // A pointer to member holds no address of an object, so the table can be constexpr; it is
    // applied to vusk_config only when a line is parsed.
    int32_t VuskConfig::*field;
};

// A new integer setting needs its entry here besides its field, or its key is reported as an
// invalid keyword. SendUtilData is a bool, which this pointer type cannot name, so
// handleAssignment treats it separately.
constexpr IntegerKey INTEGER_KEYS[] = {
    {"RatingBeamScale", &VuskConfig::RatingBeamScale},
    {"RatingTorpScale", &VuskConfig::RatingTorpScale},
    {"RatingBayScale", &VuskConfig::RatingBayScale},
    {"RatingMassScale", &VuskConfig::RatingMassScale},
    {"RatingPEBonus", &VuskConfig::RatingPEBonus},
    {"RatingFullAttackBonus", &VuskConfig::RatingFullAttackBonus},
    {"RatingRandomBonus", &VuskConfig::RatingRandomBonus},
    {"StartingDistanceShip", &VuskConfig::StartingDistanceShip},
    {"StartingDistancePlanet", &VuskConfig::StartingDistancePlanet},
    {"StartingDistancePerPlayer", &VuskConfig::StartingDistancePerPlayer},
    {"StartingDistancePerFleet", &VuskConfig::StartingDistancePerFleet},
    {"CompensationShipScale", &VuskConfig::CompensationShipScale},
    {"CompensationBeamScale", &VuskConfig::CompensationBeamScale},
    {"CompensationTorpScale", &VuskConfig::CompensationTorpScale},
    {"CompensationFighterScale", &VuskConfig::CompensationFighterScale},
    {"CompensationLimit", &VuskConfig::CompensationLimit},
    {"CompensationMass100KTScale", &VuskConfig::CompensationMass100KTScale},
    {"CompensationAdjust", &VuskConfig::CompensationAdjust},
    {"CyborgDebrisRate", &VuskConfig::CyborgDebrisRate},
    {"MaximumFleetSize", &VuskConfig::MaximumFleetSize},
};

class VuskConfigParser : public ConfigParser {
protected:
    void handleAssignment(int line_number, const simple_string& name, const simple_string& value,
                          const simple_string& line) override;
    void handleError(int line_number, const simple_string& message) override;

private:
    void parseIntValue(int line_number, const simple_string& value, int32_t& field);
    void parseBoolValue(int line_number, const simple_string& value, bool& field);
};

void VuskConfigParser::handleAssignment(int line_number, const simple_string& name, const simple_string& value,
                                        const simple_string&)
{
    for (const IntegerKey& key : INTEGER_KEYS) {
        if (strCaseCompare(name, key.name) == 0) {
            parseIntValue(line_number, value, vusk_config.*key.field);
            return;
        }
    }
    if (strCaseCompare(name, "SendUtilData") == 0) {
        parseBoolValue(line_number, value, vusk_config.SendUtilData);
    } else {
        handleError(line_number, translate("Invalid keyword"));
    }
}

void VuskConfigParser::handleError(int line_number, const simple_string& message)
{
    // Logs and returns instead of throwing, so one bad line does not cost the user the settings
    // after it.
    logError(strFormat(translate("line %d: %s"), line_number, message));
}

void VuskConfigParser::parseIntValue(int line_number, const simple_string& value, int32_t& field)
{
    if (!strToInteger(value, field)) {
        handleError(line_number, translate("Invalid number"));
    }
}

void VuskConfigParser::parseBoolValue(int line_number, const simple_string& value, bool& field)
{
    if (stringMatch("Yes", value)) {
        field = true;
    } else if (stringMatch("No", value)) {
        field = false;
    } else {
        // A value that matches neither word leaves the field as it was.
        handleError(line_number, translate("Invalid boolean setting"));
    }
}

} // namespace

VuskConfig vusk_config;

// The header declares this array without a size, so the empty last entry is what marks its end.
const ModuleHook vusk_config_hooks[] = {
    {hook_Start | hook_Reset, setVuskConfigDefaults},
    {hook_LoadConfig, loadVuskConfig},
    {},
};

void setVuskConfigDefaults()
{
    vusk_config = VuskConfig();
}

void loadVuskConfig()
{
    setVuskConfigDefaults();
    // The first file that opens is the only one read; the two are never merged. If "dconfig.src"
    // exists but has no "vusk" section, the defaults stay, even when "vusk.src" is there too. The
    // flag is true for "vusk.src" because that file is all about fleet combat and needs no section
    // heading, while "dconfig.src" may hold other settings before the section.
    if (const Ptr<Stream> host_file = spec_directory->openFileFor(fr_GameOptional, "dconfig.src")) {
        loadVuskConfigFile(*host_file, false);
    } else if (const Ptr<Stream> own_file = spec_directory->openFileFor(fr_GameOptional, "vusk.src")) {
        loadVuskConfigFile(*own_file, true);
    }
}

void loadVuskConfigFile(Stream& stream, bool in_section_at_start)
{
    VuskConfigParser parser;
    parser.setSection("vusk", in_section_at_start);
    parser.parseFile(stream);
}
