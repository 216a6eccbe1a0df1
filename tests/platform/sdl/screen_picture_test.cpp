// Ctrl+S and Print in the desktop window save the screen as shown, on
// SDL's dummy video driver: the file holds exactly the shown pixels, no
// picture replaces another, and a folder that cannot take the picture (or
// a full disk) is reported in the title while the program goes on.
#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "platform/common/picture_name.h"
#include "platform/output/pdf_writer.h"
#include "platform/sdl/screen_picture.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/window_pictures.h"
#include "tests/platform/sdl/pushed_events.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/png_reading.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::Collected;
using testing_support::pushKeyDown;
using testing_support::pushText;

namespace fs = std::filesystem;

std::string titleOf(const sdl::SdlPlatform& platform) {
    return SDL_GetWindowTitle(platform.window().window());
}

std::vector<fs::path> picturesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Whether a picture, finished or not, is in the folder.
bool holdsAPicture(const fs::path& folder) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.path().filename().string().find("digitrans-") != std::string::npos) return true;
    return false;
}

gfx::Surface screen() {
    gfx::Surface s;
    s.palette.reg[0] = 63;  // white background, as in the default scheme
    s.palette.reg[6] = 20;
    for (int y = 0; y < gfx::kHeight; ++y)
        for (int x = 0; x < gfx::kWidth; ++x)
            if ((x / 8 + y / 5) % 3 == 0) s.set(x, y, (x + y) % 16);
    return s;
}

sdl::DesktopOptions picturesInto(const fs::path& folder, int scale = 1) {
    sdl::DesktopOptions options;
    options.pictureFolder = folder;
    options.pictureScale = scale;
    return options;
}

TEST(ScreenPictures, TheKeysSaveTheShownScreenPixelForPixelAndReachNoScreen) {
    testing_support::TempDir dir("screen-pictures-saved");
    sdl::SdlPlatform platform(picturesInto(dir.path(), 2));
    EXPECT_EQ(titleOf(platform), "digitrans – Strg+S: Bild speichern");
    const gfx::Surface shown = screen();
    platform.present(shown);

    pushKeyDown(SDLK_s, KMOD_LCTRL);
    pushKeyDown(SDLK_PRINTSCREEN, KMOD_NONE);
    pushKeyDown(SDLK_s, KMOD_NONE);  // a plain s is a key of the program
    Collected sink;
    platform.pollKeys(sink);
    EXPECT_TRUE(sink.keys.empty()) << "the character comes as text, the picture keys not at all";

    const auto files = picturesIn(dir.path());
    ASSERT_EQ(files.size(), 2u);
    for (const fs::path& file : files) {
        EXPECT_EQ(file.filename().string().rfind("digitrans-", 0), 0u) << file;
        EXPECT_EQ(file.extension(), ".png");
        const auto picture = testing_support::readPng(file);
        ASSERT_TRUE(picture.ok) << file;
        ASSERT_EQ(picture.width, 1280);
        ASSERT_EQ(picture.height, 960);
        int wrong = 0;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                if (picture.at(x, y) != shown.palette.rgbOfIndex(shown.at(x / 2, y / 2))) ++wrong;
        EXPECT_EQ(wrong, 0) << file;
    }
    // The later picture is the one named in the title.
    const std::string title = titleOf(platform);
    EXPECT_EQ(title.rfind("digitrans – Bild gespeichert: " + dir.path().string() + "/", 0), 0u)
        << title;
    EXPECT_TRUE(title.find(files[0].string()) != std::string::npos ||
                title.find(files[1].string()) != std::string::npos)
        << title;
}

// A screen that shows a finished result (an exercise round's) gets it
// saved beside the picture, for a teacher who collects results without a
// learning platform; once the screen no longer shows it, a picture comes
// alone.
TEST(ScreenPictures, AResultOnTheScreenIsSavedBesideThePicture) {
    testing_support::TempDir dir("screen-pictures-result");
    sdl::SdlPlatform platform(picturesInto(dir.path()));
    platform.present(screen());
    const std::string result = R"({"kind":"dual-dezimal","right":7,"total":10})";
    platform.resultShown(result);
    pushKeyDown(SDLK_s, KMOD_LCTRL);
    Collected sink;
    platform.pollKeys(sink);

    auto files = picturesIn(dir.path());
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].extension(), ".json");
    EXPECT_EQ(files[1].extension(), ".png");
    EXPECT_EQ(files[0].stem(), files[1].stem());
    std::ifstream in(files[0]);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), result);
    EXPECT_NE(titleOf(platform).find("Ergebnis in " + files[0].filename().string()),
              std::string::npos)
        << titleOf(platform);

    platform.resultShown({});
    for (const fs::path& file : files) fs::remove(file);
    pushKeyDown(SDLK_s, KMOD_LCTRL);
    platform.pollKeys(sink);
    files = picturesIn(dir.path());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].extension(), ".png");
}

TEST(ScreenPictures, APictureNeverReplacesAnother) {
    testing_support::TempDir dir("screen-pictures-taken");
    // Names for this second and the next two are taken already, whatever
    // second the picture gets.
    std::vector<fs::path> older;
    for (int k = 0; k < 3; ++k) {
        const std::time_t when = std::time(nullptr) + k;
        std::tm local{};
        localtime_r(&when, &local);
        older.push_back(dir.path() / platform::pictureFileName(local));
        std::ofstream(older.back()) << "older";
    }
    sdl::SdlPlatform platform(picturesInto(dir.path()));
    platform.present(screen());
    pushKeyDown(SDLK_PRINTSCREEN, KMOD_NONE);
    Collected sink;
    platform.pollKeys(sink);

    const auto files = picturesIn(dir.path());
    ASSERT_EQ(files.size(), 4u);
    for (const fs::path& file : older) {
        std::ifstream in(file);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "older") << file;
    }
    int numbered = 0;
    for (const fs::path& file : files) numbered += file.stem().string().ends_with("-2");
    EXPECT_EQ(numbered, 1);
}

// The result replaces nothing either: a pipe another user made under its
// name in a shared picture folder gets no pupil's answers, and the notice
// says what became of each file.
TEST(ScreenPictures, TheResultBesideThePictureReplacesNothing) {
    testing_support::TempDir dir("screen-pictures-result-taken");
    std::tm when{};
    when.tm_year = 126;
    when.tm_mday = 1;
    const fs::path picture = dir.path() / platform::pictureFileName(when);
    fs::path result = picture;
    result.replace_extension(".json");
    ASSERT_EQ(mkfifo(result.c_str(), 0622), 0);
    const int reader = open(result.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const sdl::PictureOutcome outcome = sdl::saveScreenPicture(
        screen(), {.folder = dir.path(), .takenAt = when, .resultJson = R"({"right":7})"});
    char buffer[16];
    EXPECT_LE(read(reader, buffer, sizeof buffer), 0) << "the pipe got the result";
    close(reader);
    EXPECT_TRUE(outcome.saved);
    EXPECT_EQ(outcome.file, picture);
    EXPECT_TRUE(outcome.resultFile.empty());
    EXPECT_EQ(outcome.notice, "Bild gespeichert: " + picture.string() +
                                  "; Ergebnis nicht gespeichert: Den Namen " +
                                  result.filename().string() + " trägt schon eine andere Datei.");
    EXPECT_TRUE(fs::is_fifo(result));
}

// A folder's name may hold a line break or bytes that are no UTF-8: the
// title shows them escaped.
TEST(ScreenPictures, TheTitleEscapesWhatTheFolderNameHolds) {
    testing_support::TempDir dir("screen-pictures-odd-name");
    const fs::path folder = dir.path() / "Bilder\nneu\xff";
    fs::create_directory(folder);
    sdl::SdlPlatform platform(picturesInto(folder));
    platform.present(screen());
    pushKeyDown(SDLK_s, KMOD_LCTRL);
    Collected sink;
    platform.pollKeys(sink);
    const std::string title = titleOf(platform);
    EXPECT_NE(title.find("Bilder\\nneu\\xff/"), std::string::npos) << title;
    EXPECT_EQ(title.find_first_of("\n\xff"), std::string::npos) << title;
}

TEST(ScreenPictures, AFolderThatCannotTakeThePictureIsToldAndTheProgramGoesOn) {
    testing_support::TempDir dir("screen-pictures-refused");
    // Root may write anywhere it has permission bits for; /sys it may not.
    fs::path readOnly = dir.path() / "read-only";
    if (geteuid() == 0) {
        readOnly = "/sys";
    } else {
        fs::create_directory(readOnly);
        chmod(readOnly.c_str(), 0555);
    }
    const fs::path full = dir.path() / "full";
    fs::create_directory(full);
    const fs::path plain = dir.path() / "plain";
    std::ofstream(plain) << "x";
    struct Case {
        fs::path folder;
        std::string notice;
        rlim_t room;  // the bytes a file may have
    };
    const Case cases[] = {
        {dir.path() / "missing",
         "Bild nicht gespeichert: Den Ordner " + (dir.path() / "missing").string() +
             " gibt es nicht.",
         RLIM_INFINITY},
        {readOnly,
         "Bild nicht gespeichert: In den Ordner " + readOnly.string() +
             " darf das Programm nicht schreiben.",
         RLIM_INFINITY},
        {full,
         "Bild nicht gespeichert: Auf dem Datenträger von " + full.string() +
             " ist kein Platz mehr.",
         1000},
        {plain, "Bild nicht gespeichert: " + plain.string() + " ist kein Ordner.", RLIM_INFINITY},
        {"/proc", "Bild nicht gespeichert: Der Ordner /proc nimmt keine Dateien auf.",
         RLIM_INFINITY},
    };
    for (const Case& c : cases) {
        sdl::SdlPlatform platform(picturesInto(c.folder));
        platform.present(screen());
        pushKeyDown(SDLK_s, KMOD_RCTRL);
        Collected sink;
        {
            testing_support::FileSizeLimit limit(c.room);
            platform.pollKeys(sink);
        }
        EXPECT_EQ(titleOf(platform), "digitrans – " + c.notice);
        EXPECT_FALSE(holdsAPicture(c.folder)) << c.folder;
        // The program goes on: keys still arrive.
        pushText("x");
        platform.pollKeys(sink);
        ASSERT_EQ(sink.keys.size(), 1u);
        EXPECT_EQ(sink.keys[0].code, 'x');
    }
    if (geteuid() != 0) chmod(readOnly.c_str(), 0755);
}

TEST(ScreenPictures, TheNoticeStaysInTheTitleForAFewSeconds) {
    testing_support::TempDir dir("screen-pictures-notice");
    sdl::SdlWindow window;
    sdl::WindowPictures pictures(picturesInto(dir.path()), {});
    const auto title = [&] { return std::string(SDL_GetWindowTitle(window.window())); };

    pictures.take(window, 100);  // nothing shown yet
    EXPECT_EQ(title(), "digitrans – Bild nicht gespeichert: Es wird noch nichts angezeigt.");
    window.show(screen());
    pictures.expire(window, 101);
    const auto outcome = pictures.take(window, 102);
    ASSERT_TRUE(outcome.saved);
    EXPECT_EQ(title(), "digitrans – Bild gespeichert: " + outcome.file.string());
    EXPECT_EQ(pictures.noticeEnds(), 102 + sdl::kNoticeSeconds);
    pictures.expire(window, 102 + sdl::kNoticeSeconds - 0.01);
    EXPECT_EQ(title(), "digitrans – Bild gespeichert: " + outcome.file.string());
    pictures.expire(window, 102 + sdl::kNoticeSeconds);
    EXPECT_EQ(title(), sdl::kTitle);
    EXPECT_EQ(pictures.noticeEnds(), std::numeric_limits<double>::infinity());
}

}  // namespace

namespace {

// A worksheet the program hands over goes into the pictures' folder as a
// PDF, never over another, and the title says where.
TEST(ScreenPictures, AWorksheetGoesBesideThePicturesAndTheTitleSaysWhere) {
    const testing_support::TempDir dir("digitrans-desktop-worksheet");
    sdl::SdlPlatform platform(picturesInto(dir.path()));
    gfx::PrintDocument document{.title = "Arbeitsblatt", .name = "arbeitsblatt-probe"};
    document.pages.emplace_back().texts.push_back({.x = 20, .y = 30, .text = "Größe"});
    const gfx::PrintOutcome first = platform.printDocument(document);
    const gfx::PrintOutcome second = platform.printDocument(document);
    EXPECT_TRUE(first.done && second.done);
    EXPECT_EQ(second.message,
              "Arbeitsblatt gespeichert: " + (dir.path() / "arbeitsblatt-probe-2.pdf").string());
    EXPECT_EQ(titleOf(platform), "digitrans – " + second.message);
    EXPECT_EQ(picturesIn(dir.path()),
              (std::vector<fs::path>{dir.path() / "arbeitsblatt-probe-2.pdf",
                                     dir.path() / "arbeitsblatt-probe.pdf"}));

    sdl::SdlPlatform nowhere(picturesInto(dir.path() / "fehlt"));
    const gfx::PrintOutcome refused = nowhere.printDocument(document);
    EXPECT_FALSE(refused.done);
    EXPECT_EQ(refused.message, "Arbeitsblatt nicht gespeichert: Den Ordner " +
                                   (dir.path() / "fehlt").string() + " gibt es nicht.");
    EXPECT_EQ(titleOf(nowhere), "digitrans – " + refused.message);
    const output::PdfLibraries released;  // as the program does at its end
}

}  // namespace
