// vantrel: plays a turn's combat recordings and runs the battle simulator.

#include "client/program.h"

int main(int, char** argv)
{
    return runVantrel(argv);
}
