/*
 * Supplies a fixed duel, the bytes of a recording file, and plain text for the course and outcome
 * of a battle. Tests can thus compare whole battles as strings. EventLog collects lines while a
 * player runs, and playToEnd() sums up the result afterwards.
 */
#include "support/vcr/battles.h"

#include "io/memory-stream.h"
#include "util/packed-string.h"

namespace {

std::string describeSide(const VcrRecord& record, int side)
{
    std::string text = std::to_string(record.object[side].damage);
    for (int value : {record.object[side].crew, record.shield[side], record.torpedoes[side], record.fighters[side]}) {
        text += ',' + std::to_string(value);
    }
    return text;
}

} // namespace

VcrRecord makeDuel()
{
    VcrFileRecord stored;
    stored.seed = 42;
    for (int side = 0; side < NUM_VCR_SIDES; ++side) {
        // The sides differ only in name, id and owner.
        VcrObject& unit = stored.object[side];
        setFixedString(unit.name, side == 0 ? "Left" : "Right");
        unit.id = static_cast<int16_t>(10 + side);
        unit.owner = side == 0 ? 1 : 3;
        unit.crew = 300;
        unit.beam_type = 5;
        unit.beam_count = 4;
        unit.torpedo_type = 4;
        unit.launchers = 2;
        unit.ammo = 20;
        stored.mass[side] = 200;
        stored.shield[side] = 100;
    }
    VcrRecord record;
    normalizeVcrRecord(record, stored);
    return record;
}

std::string packRecording(const std::vector<VcrFileRecord>& records)
{
    MemoryStream file;
    // The count goes first and has 16 bits, so a file holds at most 65535 records.
    writeRecord(file, static_cast<uint16_t>(records.size()));
    for (const VcrFileRecord& record : records) {
        writeRecord(file, record);
    }
    const simple_string content = file.getContent();
    // Built from a range, so that zero bytes in the records do not cut the content short.
    return {content.begin(), content.end()};
}

std::string playToEnd(VcrPlayer& player)
{
    // The body is empty because playCycle() does the work and tells whether to go on.
    while (player.playCycle()) {
    }
    VcrRecord outcome;
    player.doneBattle(outcome);

    std::string text = "result=" + std::to_string(VcrPlayer::getResult());
    // An invalid battle gives the result alone, without a time or sides.
    if (VcrPlayer::getResult() != vcrres_Invalid) {
        text += " time=" + std::to_string(VcrPlayer::getTime());
        text += " left=" + describeSide(outcome, 0) + " right=" + describeSide(outcome, 1);
    }
    return text;
}

void EventLog::fireBeam(int side, int source, int target, int hit, int damage, int kill)
{
    add("fireBeam", {side, source, target, hit, damage, kill});
}

void EventLog::add(const char* event, std::initializer_list<int> arguments)
{
    text += std::to_string(VcrPlayer::getTime()) + ' ' + event;
    for (int argument : arguments) {
        text += ' ' + std::to_string(argument);
    }
    text += '\n';
}
