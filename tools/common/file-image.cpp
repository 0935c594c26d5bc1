/*
 * Collects the content of a file in memory and writes it in one go. All numbers pass through byte,
 * and each adding method returns the object, so calls can be chained.
 */
#include "common/file-image.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

FileImage& FileImage::byte(uint8_t value)
{
    bytes.push_back(static_cast<char>(value));
    return *this;
}

FileImage& FileImage::word(uint16_t value)
{
    // The low byte goes first: 0x1234 becomes 34 12.
    return byte(value & 0xFF).byte(value >> 8);
}

FileImage& FileImage::dword(uint32_t value)
{
    return word(value & 0xFFFF).word(value >> 16);
}

FileImage& FileImage::bigEndianDword(uint32_t value)
{
    return byte(value >> 24).byte((value >> 16) & 0xFF).byte((value >> 8) & 0xFF).byte(value & 0xFF);
}

FileImage& FileImage::append(std::string_view more)
{
    bytes.append(more);
    return *this;
}

void FileImage::save(const std::string& path) const
{
    // Made absolute first, so that a bare file name has a parent folder too.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    // Closing writes out what is still buffered, so the test below also notices a failure at that
    // point.
    file.close();
    if (!file) {
        throw std::runtime_error(path + ": cannot write this file");
    }
}
