#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The bytes of a file in the making. Numbers are little-endian unless the name says otherwise.
class FileImage {
public:
    FileImage& byte(uint8_t value);
    FileImage& word(uint16_t value);
    FileImage& dword(uint32_t value);
    FileImage& bigEndianDword(uint32_t value);
    FileImage& append(std::string_view more);

    const std::string& getBytes() const { return bytes; }
    uint32_t getSize() const { return static_cast<uint32_t>(bytes.size()); }

    /// Writes the file, and the folders that lead to it. Throws on failure.
    void save(const std::string& path) const;

private:
    std::string bytes;
};
