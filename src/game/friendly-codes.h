#pragma once

#include "tolvek/small-bit-set.h"
#include "tolvek/string.h"
#include "util/module-hook.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class Stream;

inline constexpr size_t FRIENDLY_CODE_LENGTH = 3;

/// What getNumericFriendlyCodeValue gives for a code that is no number. It is above all that are.
inline constexpr int NON_NUMERIC_FRIENDLY_CODE_VALUE = 1000;

/// The flags of a special code, one for each of the letters "SPBCARU" of the code files.
enum GFriendlyCodeFlag : uint32_t {
    fc_Ship = 0x01,
    fc_Planet = 0x02,
    fc_Base = 0x04,
    fc_CapitalShip = 0x08, ///< For armed ships only.
    fc_FlagA = 0x10,
    fc_FlagR = 0x20,
    fc_Unspecial = 0x40, ///< It is listed, but does not count as a known code.
};

/// A friendly code with a special meaning.
class GFriendlyCode {
public:
    GFriendlyCode() = default;

    /// The text is "flags,description"; the flags may end in "+" or "-" and the codes of the players for whom the
    /// friendly code does or does not work. Throws UserException when it is malformed.
    GFriendlyCode(const simple_string& code, const simple_string& text);

    const simple_string& getCode() const { return code; }

    /// With the names of the current game's races filled in.
    simple_string getDescription() const;

    PlayerSet getRaces() const { return races; }
    uint32_t getFlags() const { return flags; }
    bool hasFlag(GFriendlyCodeFlag flag) const { return (flags & flag) != 0; }

private:
    simple_string code;
    simple_string description;
    PlayerSet races;
    uint32_t flags = 0;
};

class GFriendlyCodeList {
public:
    using const_iterator = std::vector<GFriendlyCode>::const_iterator;

    void add(const GFriendlyCode& entry) { entries.push_back(entry); }
    void clear() { entries.clear(); }

    /// By compareFriendlyCodes.
    void sort();

    /// The first entry with exactly this code, or end().
    const_iterator find(const simple_string& code) const;

    size_t size() const { return entries.size(); }
    const GFriendlyCode& operator[](size_t i) const;
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }

private:
    std::vector<GFriendlyCode> entries;
};

/// The special codes of the current game, sorted.
extern GFriendlyCodeList friendly_codes;

/// Whether `a` is listed before `b`: codes that begin with a letter or digit first, then alphabetically.
bool compareFriendlyCodes(const GFriendlyCode& a, const GFriendlyCode& b);

/// Adds the codes of one file to the list and sorts it. Bad lines are console errors.
void loadFriendlyCodes(GFriendlyCodeList& list, Stream& stream);

void clearExtraFriendlyCodes();

/// Adds the words of the stream to the reserved prefixes.
void loadExtraFriendlyCodes(Stream& stream);

/// Starts afresh from "fcodes.zv", "fcodes.usr" and "xtrfcode.txt" of spec_directory, which are all optional.
void loadFriendlyCodeFiles();

bool isKnownFriendlyCode(const simple_string& code, bool ignore_case);

/// Whether the game's host takes the code for a number.
bool isNumericFriendlyCode(const simple_string& code);
int getNumericFriendlyCodeValue(const simple_string& code);

/// Whether it is one of the codes "mf?". Only Dravn minds their case.
bool isMfFriendlyCode(const simple_string& code, bool ignore_case);

/// Whether the code begins with one of the reserved prefixes.
bool isExtraFriendlyCode(const simple_string& code);

/// Whether the code is hard to guess and sure to have no effect.
bool isAcceptableRandomCode(const simple_string& code);

/// Draws from random_generator until a code is acceptable, but gives up after some time and takes the last.
simple_string generateRandomFriendlyCode();

extern const ModuleHook friendly_code_hooks[];
