/*
 * Turns a drawn surface into 32-bit pixels and such pixels into PNG bytes in memory.
 * imageOfSurface enlarges by repeating pixels, without blending; encodePng passes the pixels to
 * libpng row by row. libpng hands its output to appendBytes and its errors to keepMessage, which
 * reach encodePng's local variables through pointers given to libpng beforehand.
 */
#include "platform/output/png_encoder.h"

#include <png.h>

#include <cstddef>
#include <string>

#include "gfx/frame_rgb.h"
#include "platform/common/translation.h"

namespace output {

namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void noFlush(png_structp) {}

// libpng reports its errors by a long jump; the message is kept for the
// exception thrown after it.
void keepMessage(png_structp png, png_const_charp message) {
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    // An error handler must not return to libpng; this jump lands at the setjmp in encodePng,
    // which then yields 1.
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

}  // namespace

RgbImage imageOfSurface(const gfx::Surface& surface, int scale) {
    if (scale < 1) scale = 1;
    std::vector<uint32_t> frame(std::size_t(gfx::kWidth) * gfx::kHeight);
    gfx::surfaceToArgb(surface, frame.data(), gfx::kWidth);
    if (scale == 1) return {gfx::kWidth, gfx::kHeight, false, std::move(frame)};

    RgbImage image{gfx::kWidth * scale, gfx::kHeight * scale, false, {}};
    image.pixels.resize(std::size_t(image.width) * std::size_t(image.height));
    const auto width = std::size_t(image.width);
    for (int y = 0; y < gfx::kHeight; ++y) {
        // Start of the first output row of this block: at scale 3, surface row 2 begins at output
        // row 6, and its pixel 5 fills columns 15 to 17.
        uint32_t* first = image.pixels.data() + std::size_t(y) * std::size_t(scale) * width;
        for (int x = 0; x < gfx::kWidth; ++x)
            for (int k = 0; k < scale; ++k)
                first[std::size_t(x) * std::size_t(scale) + std::size_t(k)] =
                    frame[std::size_t(y) * gfx::kWidth + std::size_t(x)];
        // The other rows of the block are copies of the finished first one.
        for (int k = 1; k < scale; ++k)
            std::copy(first, first + width, first + std::size_t(k) * width);
    }
    return image;
}

std::vector<unsigned char> encodePng(const RgbImage& image) {
    // The size check keeps the pixel pointer below, which only ever moves forward, inside the
    // vector.
    if (image.width < 1 || image.height < 1 ||
        image.pixels.size() != std::size_t(image.width) * std::size_t(image.height))
        throw PngError(_("the picture has no pixels"));
    // These stand before setjmp because a long jump runs no destructors: they outlive the jump,
    // and the throw after it frees them.
    std::vector<unsigned char> out;
    std::string message;
    const int channels = image.alpha ? 4 : 3;
    std::vector<png_byte> row(std::size_t(image.width) * std::size_t(channels));

    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, &message, keepMessage, ignoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, &info);
        throw PngError(_("cannot start the PNG encoder"));
    }
    // Passed with 0 at first; an error in a later libpng call comes back here with 1.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw PngError(platform::filled(_("cannot encode the PNG picture: %s"), {message}));
    }
    png_set_write_fn(png, &out, appendBytes, noFlush);
    png_set_IHDR(png, info, png_uint_32(image.width), png_uint_32(image.height), 8,
                 image.alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const uint32_t* pixel = image.pixels.data();
    for (int y = 0; y < image.height; ++y) {
        // Shifts fix the byte order on every machine: 0x80FF4020 goes out as FF 40 20, followed by
        // 80 with alpha.
        png_byte* to = row.data();
        for (int x = 0; x < image.width; ++x, ++pixel) {
            *to++ = static_cast<png_byte>(*pixel >> 16);
            *to++ = static_cast<png_byte>(*pixel >> 8);
            *to++ = static_cast<png_byte>(*pixel);
            if (image.alpha) *to++ = static_cast<png_byte>(*pixel >> 24);
        }
        png_write_row(png, row.data());
    }
    // Writes the closing chunk; until then the bytes in out are no complete PNG.
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace output
