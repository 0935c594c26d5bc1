// make-art: paints every picture that the program ships.

#include "art/interface.h"
#include "common/generator.h"

int main(int argc, char** argv)
{
    return runGenerator(argc, argv,
                        [](const std::string&, const std::string& target) { makeInterfacePictures(target); });
}
