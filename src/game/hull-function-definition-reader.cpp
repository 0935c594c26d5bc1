/*
 * Fills the catalogue from definition files, one line at a time. A line whose first delimiter is a
 * comma opens a definition; one with an equals sign sets an attribute of the definition accepted
 * last. That definition and the skip flag are kept between lines, so the order of the lines
 * carries meaning. A definition refused for its id or name sets the flag, and its attributes then
 * pass without messages until another definition is accepted.
 */
#include "game/hull-function-definition-reader.h"

#include "game/hull-function-definitions.h"
#include "tolvek/format.h"
#include "util/log.h"
#include "util/string-utils.h"
#include "util/translate.h"

namespace {

constexpr int MAX_FUNCTION_ID = 32767;

} // namespace

void GHullFunctionReader::handleLine(int line_number, const simple_string& line)
{
    // The earlier of the two characters decides, so "Description = Tow, fast" is an attribute in
    // spite of its comma.
    const size_t delimiter = line.find_first_of("=,");
    if (delimiter == simple_string::npos) {
        error(line_number, translate("Syntax error"));
        return;
    }

    const simple_string left = strTrim(line.substr(0, delimiter));
    const simple_string right = strTrim(line.substr(delimiter + 1));
    if (line[delimiter] == ',') {
        define(line_number, left, right);
    } else if (!skipping) {
        setAttribute(line_number, left, right);
    }
}

void GHullFunctionReader::define(int line_number, const simple_string& id_text, simple_string rest)
{
    // This drops the unused second field. Of "29,,PlanetImmunity" the rest is ",PlanetImmunity"
    // before and the bare name after; a line with one comma fails here.
    if (!strRemove(rest, ",")) {
        error(line_number, translate("Syntax error"));
        return;
    }

    const simple_string name = strTrim(rest);
    int id = 0;
    // Set ahead of the checks so that each refusal below leaves it on; only an accepted definition
    // clears it.
    skipping = true;
    if (!strToInteger(id_text, id) || id < 0 || id > MAX_FUNCTION_ID) {
        error(line_number, strFormat(translate("Invalid device number for `%s'"), name));
    } else if (definitions.getBasicFunctionByName(name, false) != nullptr) {
        error(line_number, strFormat(translate("Duplicate definition for hull function with name `%s'"), name));
    } else if (definitions.getBasicFunctionById(id) != nullptr) {
        error(line_number, strFormat(translate("Duplicate definition for hull function #%d"), id));
    } else {
        current = &definitions.addBasicFunction(id, name);
        skipping = false;
    }
}

// A key that matches none of the four is passed over without a message.
void GHullFunctionReader::setAttribute(int line_number, const simple_string& key, const simple_string& value)
{
    if (current == nullptr) {
        error(line_number, translate("Expected function definition"));
    } else if (stringMatch("Implies", key)) {
        setImplication(line_number, value);
    } else if (stringMatch("Description", key)) {
        current->setDescription(value);
    } else if (stringMatch("Explanation", key)) {
        current->addToExplanation(value);
    } else if (stringMatch("Standard", key)) {
        addStandardHulls(line_number, value);
    }
}

void GHullFunctionReader::setImplication(int line_number, simple_string value)
{
    stripComment(value);
    int id = 0;
    // A number is accepted even if its function is not defined yet, but a name must have been
    // defined before this line.
    if (!strToInteger(value, id)) {
        const GBasicHullFunction* named = definitions.getBasicFunctionByName(value, false);
        if (named == nullptr) {
            error(line_number, strFormat(translate("Unknown hull function `%s'"), value));
            return;
        }
        id = named->getId();
    }
    // A function that implies itself is ignored here. Longer circles can still arise, and
    // GHullFunctionDefinitions::implies() copes with them.
    if (id != current->getId()) {
        current->setImpliedFunction(id);
    }
}

void GHullFunctionReader::addStandardHulls(int line_number, simple_string value)
{
    stripComment(value);
    do {
        const simple_string item = strTrim(strFirst(value, ","));
        int hull_id = 0;
        if (!strToInteger(item, hull_id) || hull_id < 1 || hull_id > MAX_HULLS) {
            error(line_number, strFormat(translate("Invalid hull number `%s'"), item));
            // The hulls before the bad item keep their assignment: "12, x, 13" adds hull 12 only.
            return;
        }
        definitions.addDefaultAssignment(hull_id, current->getId());
    } while (strRemove(value, ","));
}

void GHullFunctionReader::error(int line_number, const simple_string& message) const
{
    logError(strFormat("%s:%d: %s", getFileName(), line_number, message));
}
