#pragma once

#include "game/hull-function.h"
#include "tolvek/owning-ptr-vector.h"
#include "tolvek/string.h"

#include <vector>

class GHull;

/// A hull function as the definition files describe it.
class GBasicHullFunction {
public:
    GBasicHullFunction(int id, const simple_string& name) : id(id), name(name) {}

    int getId() const { return id; }
    const simple_string& getName() const { return name; }

    /// The name, when there is no description.
    const simple_string& getDescription() const { return description.empty() ? name : description; }

    /// Lines, separated by line feeds.
    const simple_string& getExplanation() const { return explanation; }

    /// The function that comes with this one, or hf_None.
    int getImpliedFunction() const { return implied_function; }

    void setName(const simple_string& text) { name = text; }
    void setDescription(const simple_string& text) { description = text; }
    void setExplanation(const simple_string& text) { explanation = text; }
    void addToExplanation(const simple_string& line);
    void setImpliedFunction(int function) { implied_function = function; }

private:
    int id;
    simple_string name;
    simple_string description;
    simple_string explanation;
    int implied_function = hf_None;
};

/// The catalogue of hull functions.
///
/// A function id below FIRST_CUSTOM_ID names a basic function at all experience levels. The ids from there on are
/// handed out as they are needed, each for a basic function that is restricted to some levels.
class GHullFunctionDefinitions {
public:
    static constexpr int FIRST_CUSTOM_ID = 99999;

    void clear();

    /// Starts afresh from "hullfunc.usr" and "hullfunc.zv", which are optional. Bad lines are console errors.
    void load();

    /// The caller sees to it that id and name are new.
    GBasicHullFunction& addBasicFunction(int id, const simple_string& name);

    /// Null when there is none.
    const GBasicHullFunction* getBasicFunctionById(int id) const;

    /// Ignores case. With `allow_prefix`, the first name that begins so will do when none is equal. May be null.
    const GBasicHullFunction* getBasicFunctionByName(const simple_string& name, bool allow_prefix) const;

    /// Whether a ship with the basic function `have` thereby has `wanted`.
    bool implies(int wanted, int have) const;

    void addDefaultAssignment(int hull_id, int function);

    /// Gives all players the default functions of those hulls that the list holds.
    void applyDefaultAssignments(OwningPtrVector<GHull>& hulls) const;

    /// The id of a function at its levels, which is made up when they are a new combination.
    int getFunctionIdFromDefinition(const GHullFunction& definition);

    /// False only for a negative id: a basic function needs no entry in the catalogue.
    bool getFunctionDefinition(int id, GHullFunction& out) const;

    int getFunctionIdFromHostId(int host_id) const;

    /// The players to whom the current host configuration grants a function on this hull.
    PlayerSet getPlayersForImpliedFunction(int id, const GHull& hull) const;

private:
    struct DefaultAssignment {
        int hull_id;
        int function;
    };

    OwningPtrVector<GBasicHullFunction> basic_functions;
    std::vector<GHullFunction> custom_combinations;
    std::vector<DefaultAssignment> default_assignments;
};

extern GHullFunctionDefinitions hullfunc_definitions;
