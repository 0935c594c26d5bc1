/*
 * Copies the fields of the host's packed configuration file into the options of GConfig.
 * unpackHConfig lists the options with their byte offsets, and PackedConfig decides whether the
 * file is long enough to have them. The length is rounded down to the end of the last complete
 * group, so a group counts as a whole or not at all. Options that are passed over keep both their
 * value and their source, which lets a caller set defaults beforehand.
 */
#include "game/config.h"
#include "util/little-endian.h"

namespace {

/// Each version of the host appended a group of fields; these are the lengths that its files had.
constexpr unsigned GROUP_ENDS[] = {10, 186, 288, 298, 302, 328, 336, 340};

/// Assigns fields of the packed file to options. A field whose group is not wholly there is passed over.
class PackedConfig {
public:
    PackedConfig(const uint8_t* data, unsigned length, ConfigSource source) : data(data), source(source)
    {
        // The ends must ascend, as the last one that fits wins. A length of 300 gives 298, one of
        // 1000 gives 340, and one below 10 leaves 0, so that no field is read.
        for (const unsigned group_end : GROUP_ENDS) {
            if (group_end <= length) {
                end = group_end;
            }
        }
    }

    void unpackUint16(ConfigIntOption& option, unsigned offset)
    {
        if (claim(option, offset)) {
            option.setValue(getUint16LE(data, offset));
        }
    }

    /// One value for all players.
    void unpackUint16(ConfigPlayerOption& option, unsigned offset)
    {
        if (claim(option, offset)) {
            option.setAll(getUint16LE(data, offset));
        }
    }

    /// One value for all players.
    void unpackInt32(ConfigPlayerOption& option, unsigned offset)
    {
        if (claim(option, offset)) {
            option.setAll(getInt32LE(data, offset));
        }
    }

    void unpackInt16PlayerArray(ConfigPlayerOption& option, unsigned offset)
    {
        // Signed, unlike the single 16-bit fields: the bytes FF FF give -1 here and 65535 there.
        unpackArray(option, offset, getInt16LE);
    }
    void unpackInt32Array8(ConfigIntArrayOption<8>& option, unsigned offset)
    {
        unpackArray(option, offset, getInt32LE);
    }

private:
    template <int N, typename Number>
    void unpackArray(ConfigIntArrayOption<N>& option, unsigned offset, Number (*getNumber)(const uint8_t*, size_t))
    {
        if (claim(option, offset)) {
            for (int i = 0; i < N; ++i) {
                // The return type of the reader sets the distance between elements. With four-byte
                // numbers at offset 220, i = 2 reads offset 228 and sets element 3, since options
                // count from 1.
                option.setValue(i + 1, getNumber(data, offset + i * sizeof(Number)));
            }
        }
    }

    /// Whether the file has the field; if so, the option is marked as coming from it.
    bool claim(ConfigOption& option, unsigned offset) const
    {
        // Testing the start is enough only because no field reaches over the end of its group: the
        // last one before 288 starts at 286 and takes two bytes. A new field that crossed such an
        // end could be read past the data.
        if (offset >= end) {
            return false;
        }
        option.setSource(source);
        return true;
    }

    // Not copied, so the buffer must outlive this object.
    const uint8_t* data;
    ConfigSource source;
    unsigned end = 0;
};

} // namespace

void GConfig::unpackHConfig(const uint8_t* data, unsigned length, ConfigSource source)
{
    PackedConfig file(data, length, source);

    file.unpackUint16(RecycleRate, 0);
    file.unpackUint16(RandomMeteorRate, 2);
    file.unpackUint16(AllowMinefields, 4);
    file.unpackUint16(AllowAlchemy, 6);
    file.unpackUint16(DeleteOldMessages, 8);

    file.unpackUint16(DisablePasswords, 10);
    // The player arrays start 24 bytes apart, but the field after the last of them follows 22
    // bytes on, so an offset can't be derived from the array size alone.
    file.unpackInt16PlayerArray(GroundKillFactor, 14);
    file.unpackInt16PlayerArray(GroundDefenseFactor, 38);
    file.unpackInt16PlayerArray(FreeFighters, 62);
    file.unpackInt16PlayerArray(RaceMiningRate, 86);
    file.unpackInt16PlayerArray(ColonistTaxRate, 110);
    file.unpackUint16(RebelsBuildFighters, 132);
    file.unpackUint16(ColoniesBuildFighters, 134);
    file.unpackUint16(RobotsBuildFighters, 136);
    file.unpackUint16(CloakFailureRate, 138);
    file.unpackUint16(RobCloakedShips, 140);
    file.unpackUint16(ScanRange, 142);
    file.unpackUint16(DarkSenseRange, 144);
    file.unpackUint16(AllowHiss, 146);
    file.unpackUint16(AllowRebelGroundAttack, 148);
    file.unpackUint16(AllowSuperRefit, 150);
    file.unpackUint16(AllowWebMines, 152);
    file.unpackUint16(CloakFuelBurn, 154);
    file.unpackUint16(SensorRange, 156);
    file.unpackUint16(AllowNewNatives, 158);
    file.unpackUint16(AllowPlanetAttacks, 160);
    file.unpackUint16(BorgAssimilationRate, 162);
    file.unpackUint16(WebMineDecayRate, 164);
    file.unpackUint16(MineDecayRate, 166);
    file.unpackUint16(MaximumMinefieldRadius, 168);
    file.unpackUint16(TransuraniumDecayRate, 170);
    file.unpackUint16(StructureDecayPerTurn, 172);
    file.unpackUint16(AllowEatingSupplies, 174);
    file.unpackUint16(AllowNoFuelMovement, 176);
    file.unpackUint16(MineHitOdds, 178);
    file.unpackUint16(WebMineHitOdds, 180);
    file.unpackUint16(MineScanRange, 182);
    file.unpackUint16(AllowMinesDestroyMines, 184);

    file.unpackUint16(AllowEngineShieldBonus, 186);
    file.unpackUint16(EngineShieldBonusRate, 188);
    // The two bytes at 190 are not read, so this offset doesn't follow directly on the one above.
    file.unpackUint16(AllowColoniesSweepWebs, 192);
    file.unpackUint16(MineSweepRate, 194);
    file.unpackUint16(WebMineSweepRate, 196);
    file.unpackUint16(HissEffectRate, 198);
    file.unpackUint16(RobFailureOdds, 200);
    file.unpackUint16(PlanetsAttackRebels, 202);
    file.unpackUint16(PlanetsAttackKlingons, 204);
    file.unpackUint16(MineSweepRange, 206);
    file.unpackUint16(WebMineSweepRange, 208);
    file.unpackUint16(AllowScienceMissions, 210);
    file.unpackUint16(MineHitOddsWhenCloakedX10, 212);
    file.unpackUint16(DamageLevelForCloakFail, 214);
    file.unpackUint16(AllowFedCombatBonus, 216);
    file.unpackUint16(MeteorShowerOdds, 218);
    // Eight numbers of four bytes fill 220 to 251; the next field starts at 252.
    file.unpackInt32Array8(MeteorShowerOreRanges, 220);
    file.unpackUint16(LargeMeteorsImpacting, 252);
    file.unpackInt32Array8(LargeMeteorOreRanges, 254);
    file.unpackUint16(AllowMeteorMessages, 286);

    file.unpackUint16(AllowOneEngineTowing, 288);
    file.unpackUint16(AllowHyperWarps, 290);
    file.unpackUint16(ClimateDeathRate, 292);
    file.unpackUint16(AllowGravityWells, 294);
    file.unpackUint16(CrystalsPreferDeserts, 296);

    file.unpackUint16(AllowMinesDestroyWebs, 298);
    file.unpackUint16(ClimateLimitsPopulation, 300);

    // Takes four bytes, so the next offset is 306.
    file.unpackInt32(MaxPlanetaryIncome, 302);
    file.unpackUint16(IonStormActivity, 306);
    file.unpackUint16(AllowChunneling, 308);
    file.unpackUint16(AllowDeluxeSuperSpy, 310);
    file.unpackUint16(IonStormsHideMines, 312);
    file.unpackUint16(AllowGloryDevice, 314);
    file.unpackUint16(AllowAntiCloakShips, 316);
    file.unpackUint16(AllowGamblingShips, 318);
    file.unpackUint16(AllowCloakedShipsAttack, 320);
    file.unpackUint16(AllowShipCloning, 322);
    file.unpackUint16(AllowBoardingParties, 324);
    file.unpackUint16(AllowImperialAssault, 326);

    // A file of 334 bytes contains the first three of these fields, but its length counts as 328
    // and none of the four is read.
    file.unpackUint16(RamScoopFuelPerLY, 328);
    file.unpackUint16(AllowAdvancedRefinery, 330);
    file.unpackUint16(AllowBioscanners, 332);
    file.unpackUint16(HullTechNotSlowedByMines, 334);

    // Needs all 340 bytes, although the group starts at 336; its first two bytes are not read.
    file.unpackUint16(AllowVPAFeatures, 338);
}
