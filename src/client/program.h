#pragma once

/// The whole program: its command line (a null-terminated list that starts with the program's name), the display, the
/// modes from the start window on, and the shut-down. Gives the exit status; an error of the command line, or `-help`,
/// ends the process instead. Call it once in a process.
int runVantrel(char** argv);
