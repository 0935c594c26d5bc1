/*
 * Runs a generator as a program that needs exactly two folders and turns an exception into a
 * message and a failing exit code.
 */
#include "common/generator.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

int runGenerator(int argc, char** argv, Generator generator)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SOURCE-FOLDER TARGET-FOLDER\n", argv[0]);
        return EXIT_FAILURE;
    }
    try {
        generator(argv[1], argv[2]);
        return EXIT_SUCCESS;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return EXIT_FAILURE;
    }
}
