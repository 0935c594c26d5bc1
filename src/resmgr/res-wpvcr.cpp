/*
 * Reads the tables of positions and sizes once, at construction, and later looks up a picture's
 * number in the table of its side. The picture is then loaded through a window onto the same file,
 * which the provider therefore keeps.
 */
#include "resmgr/res-wpvcr.h"

#include "gfx/picture-loader.h"
#include "io/file.h"
#include "io/sub-stream.h"
#include "util/struct-layout.h"

namespace {

constexpr int BLOCK_SIZE = 1000;
constexpr int SIZES_OFFSET = 649;

/// What the tables take of the file: two blocks, the second without its unused tail.
constexpr int INDEX_SIZE = 1969;

} // namespace

ResProviderClientVcr::ResProviderClientVcr(const Ptr<Stream>& file) : file(file)
{
    readIndex();
}

ResProviderClientVcr::ResProviderClientVcr(const simple_string& file_name)
    : ResProviderClientVcr(openFile(file_name, om_Read))
{}

void ResProviderClientVcr::readIndex()
{
    std::array<uint8_t, INDEX_SIZE> index{};
    file->setPos(0);
    file->fullRead(index.data(), index.size());

    // Positions start a block and sizes follow 649 bytes in. The last table thus starts at 1649,
    // and its 160 sizes of two bytes end at 1969, which is INDEX_SIZE.
    const auto unpackBlock = [&](int offset, Block& block) {
        unpackRecord(&index[offset], block.positions);
        unpackRecord(&index[offset + SIZES_OFFSET], block.sizes);
    };
    unpackBlock(0, right_ships);
    unpackBlock(BLOCK_SIZE, left_ships);
}

Ptr<GfxPixmap> ResProviderClientVcr::getPixmap(const ResId& id)
{
    if (id.matches("rship", 1)) {
        return readShip(right_ships, id.a);
    }
    if (id.matches("lship", 1)) {
        return readShip(left_ships, id.a);
    }
    return {};
}

Ptr<GfxPixmap> ResProviderClientVcr::readShip(const Block& block, int number)
{
    if (number < 1 || number > NUM_PICTURES) {
        return {};
    }
    const int32_t position = block.positions[number - 1];
    const uint16_t size = block.sizes[number - 1];
    // Position 1 is the start of the file, where the tables are, so it cannot be a picture. The
    // test also drops zero and negative positions.
    if (position <= 1 || size == 0) {
        return {};
    }

    SubStream window(*file);
    window.disabled_caps = cap_Write;
    window.setWindow(position - 1, size);
    const Ptr<GfxPixmap> picture = loadPicture(window);
    if (picture) {
        picture->setColorKey(picture->getPixel({0, 0}));
    }
    return picture;
}
