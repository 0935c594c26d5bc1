// The checks of the sanitizers that cost little but are off unless asked for, in every program of a sanitized build:
// the tests and the programs that they start. The sanitizers read these first and ASAN_OPTIONS or UBSAN_OPTIONS after
// them, so a developer's own options add to these, and win where they name the same one.

extern "C" const char* __asan_default_options() // NOLINT(bugprone-reserved-identifier)
{
    // A pointer into a frame that has returned reads whatever frame lies there now, which looks valid where the next
    // call stands at the same address, as the second of two dialogs does; kept apart, returned frames are caught.
    return "detect_stack_use_after_return=1:"
           // Nothing may depend on the order in which the statics of different files are made.
           "check_initialization_order=1:strict_init_order=1:"
           // A string handed to the C library must end within its block, even where the call reads less.
           "strict_string_checks=1:"
           // A library that a developer preloads for one run (stdbuf -oL, eatmydata) loads before the runtime; such
           // libraries leave alone the allocator that the runtime must own.
           "verify_asan_link_order=0";
}

extern "C" const char* __ubsan_default_options() // NOLINT(bugprone-reserved-identifier)
{
    return "print_stacktrace=1";
}
