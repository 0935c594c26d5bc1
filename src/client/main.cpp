// vantrel: plays a turn's combat recordings and runs the battle simulator.

#include "arch/win32/environment.h"
#include "client/program.h"

int main(int, char** argv)
{
    reserveStandardStreams();
    return runVantrel(argv);
}
