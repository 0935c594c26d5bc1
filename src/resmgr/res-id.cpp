/*
 * Counts, prints and strips the numbers of a resource id, reading 0 as absent, so that ("expl", 3,
 * 2) shrinks to ("expl", 3) and then to the bare name.
 */
#include "resmgr/res-id.h"

#include "util/string-utils.h"

int ResId::getNumberCount() const
{
    if (b != 0) {
        return 2;
    }
    return a != 0 ? 1 : 0;
}

simple_string ResId::getFlatName() const
{
    simple_string result = name;
    if (a != 0) {
        result += intToString(a);
    }
    if (b != 0) {
        result += "_" + intToString(b);
    }
    return result;
}

void ResId::dropLastNumber()
{
    (b != 0 ? b : a) = 0;
}

bool ResId::matches(std::string_view other_name, int number_count) const
{
    return getNumberCount() == number_count && name == other_name;
}
