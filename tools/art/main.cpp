// make-art: paints every picture that the program ships.

#include "art/interface.h"
#include "art/ships.h"
#include "art/space.h"
#include "common/generator.h"

namespace {

void makeArt(const std::string& source, const std::string& target)
{
    makeInterfacePictures(target);
    makeSpacePictures(target);
    makeShipPictures(source, target);
}

} // namespace

int main(int argc, char** argv)
{
    return runGenerator(argc, argv, makeArt);
}
