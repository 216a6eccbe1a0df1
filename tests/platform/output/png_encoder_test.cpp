// Pictures of the screen are lossless: read back, every pixel is the colour
// the palette gives its index, also enlarged.
#include "platform/output/png_encoder.h"

#include <gtest/gtest.h>

#include "platform/output/file_output.h"
#include "tests/support/png_reading.h"
#include "tests/support/temp_dir.h"

namespace {

gfx::Surface sample() {
    gfx::Surface s;
    s.palette.reg[0] = 63;  // white background
    s.palette.reg[3] = 20;  // brown
    for (int x = 0; x < gfx::kWidth; ++x) s.set(x, (x * 7) % gfx::kHeight, x % 16);
    s.set(639, 479, 3);
    return s;
}

// Takes the picture the whole way: encoded, written, then read back by the test reader. Output
// pixel (x, y) must show surface pixel (x / scale, y / scale), so at scale 3 the columns 0, 1 and
// 2 all show column 0. A failed ASSERT leaves only this helper, and the caller still tries its
// next scale.
void writeAndCompare(const gfx::Surface& s, int scale) {
    testing_support::TempDir dir("png-encoder");
    const auto png = output::encodePng(output::imageOfSurface(s, scale));
    const auto file = dir.path() / "s.png";
    output::replaceFile(file, {reinterpret_cast<const char*>(png.data()), png.size()});
    const auto picture = testing_support::readPng(file);
    ASSERT_TRUE(picture.ok);
    ASSERT_EQ(picture.width, gfx::kWidth * scale);
    ASSERT_EQ(picture.height, gfx::kHeight * scale);
    // Mismatches are counted and checked once, so a broken picture gives one message instead of
    // one per pixel.
    int wrong = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (picture.at(x, y) != s.palette.rgbOfIndex(s.at(x / scale, y / scale))) ++wrong;
    EXPECT_EQ(wrong, 0) << "scale " << scale;
}

TEST(PngEncoder, TheSurfaceComesBackPixelForPixelThroughItsPalette) {
    const gfx::Surface s = sample();
    writeAndCompare(s, 1);
    writeAndCompare(s, 3);
}

TEST(PngEncoder, AnImageWithoutPixelsIsRefused) {
    EXPECT_THROW(output::encodePng({}), output::PngError);
    // This image claims 2 by 2 but brings only three values.
    EXPECT_THROW(output::encodePng({2, 2, false, {1, 2, 3}}), output::PngError);
}

}  // namespace
