#pragma once

#include <string>

/// Makes the files of one kind: reads below the folder `source` and writes below the folder `target`.
using Generator = void (*)(const std::string& source, const std::string& target);

/// The main function of a generator: takes the two folders from the command line and reports an exception as failure.
int runGenerator(int argc, char** argv, Generator generator);
