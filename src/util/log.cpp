#include "util/log.h"

#include "util/console.h"

void logInfo(const simple_string& message)
{
    getConsole().addMessage(lvl_Info, message);
}

void logWarning(const simple_string& message)
{
    getConsole().addMessage(lvl_Warning, message);
}

void logError(const simple_string& message)
{
    getConsole().addMessage(lvl_Error, message);
}
