#pragma once

#include <functional>
#include <string>

// What the two report programs share: they find a game's files as Vantrel does, and they fail out loud.

/// Makes the folder, a host name as the user typed it, the current game and loads it with all of Vantrel's hook
/// tables: the specification folder beside the program supplies the files that the game lacks.
void loadReportGame(const char* folder);

/// Reads the next line of standard input; false at its end. Throws FileIOException, for "standard input", if the input
/// cannot be read, closed from the start included, or holds a line too long for the memory, and FileTooShortException
/// if it is a regular file that ends before the size that it had at the first call; a line that ends in either is not
/// given.
bool readInputLine(std::string& line);

/// Writes to standard output as printf does. The first write that fails ends the report while errno still says why, as
/// one at the end of a line does where standard output is line-buffered.
[[gnu::format(printf, 1, 2)]] void printReport(const char* format, ...);

/// Runs the body of a report program, which writes its report to standard output, and gives the program's status.
/// The console's warnings and errors go to standard error, and so does any failure, standard output that does not
/// take the whole report included, as a line that begins with the program's name.
int runReport(const char* program, const std::function<void()>& body);
