#pragma once

#include "util/file-parser.h"

class GBasicHullFunction;
class GHullFunctionDefinitions;

/// Reads definition files into a catalogue, which must outlive it. Bad lines are console errors.
///
///     29,,PlanetImmunity
///       Description = Planet Immunity
///       Explanation = Planets do not attack this ship.
///       Implies = Tow
///       Standard = 12, 13
///
/// The second field of a definition is not used. The attributes belong to the definition before them, which may stand
/// in the file that was read before.
class GHullFunctionReader : public FileParser {
public:
    explicit GHullFunctionReader(GHullFunctionDefinitions& definitions) : FileParser(";#"), definitions(definitions) {}

protected:
    void handleLine(int line_number, const simple_string& line) override;

private:
    void define(int line_number, const simple_string& id_text, simple_string rest);
    void setAttribute(int line_number, const simple_string& key, const simple_string& value);
    void setImplication(int line_number, simple_string value);
    void addStandardHulls(int line_number, simple_string value);
    void error(int line_number, const simple_string& message) const;

    GHullFunctionDefinitions& definitions;
    GBasicHullFunction* current = nullptr;

    /// The last definition was refused, and its attributes go with it.
    bool skipping = false;
};
