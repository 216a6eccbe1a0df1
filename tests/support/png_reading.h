// Reads a PNG file back as 0xRRGGBB pixels, to compare a written picture
// with what was on the screen.
#pragma once

#include <png.h>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace testing_support {

struct ReadPicture {
    bool ok = false;
    int width = 0, height = 0;
    std::vector<uint32_t> rgb;  // row after row

    uint32_t at(int x, int y) const {
        return rgb[std::size_t(y) * std::size_t(width) + std::size_t(x)];
    }
};

inline ReadPicture readPng(const std::filesystem::path& file) {
    ReadPicture picture;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return picture;
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) return picture;
    picture.width = int(image.width);
    picture.height = int(image.height);
    picture.rgb.resize(std::size_t(image.width) * image.height);
    for (std::size_t i = 0; i < picture.rgb.size(); ++i)
        picture.rgb[i] =
            uint32_t{bytes[3 * i]} << 16 | uint32_t{bytes[3 * i + 1]} << 8 | bytes[3 * i + 2];
    picture.ok = true;
    return picture;
}

}  // namespace testing_support
