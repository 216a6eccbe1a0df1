// The machine every screen draws on: the 640 x 480 surface with its
// palette and drawing state, cell text, the keyboard with its key traps,
// the clock, tones, the pseudo-random generator and the font kit.
//
// Screen code calls these operations in straight-line order, as the
// lessons are described; the machine never calls back into screen code
// except through key-trap handlers, and those only at key-reading
// operations (keyWaiting, readKey, waitKeyPress, waitUntilKeyWaiting,
// waitAndReadKey, inputNumber).
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gfx/cp437.h"
#include "gfx/drawn_texts.h"
#include "gfx/flood_fill.h"
#include "gfx/font_kit.h"
#include "gfx/numbers.h"
#include "gfx/platform.h"
#include "gfx/pointer_areas.h"
#include "gfx/surface.h"
#include "gfx/trace.h"
#include "gfx/traps.h"

namespace gfx {

enum class LineKind { Plain, Box, FilledBox };

// The style of a dotted plain line: every other pixel, from the first point.
inline constexpr uint16_t kDottedLine = 0xAAAA;

// Two-character key strings of keys without a character, as readKey
// returns them.
namespace key {
inline const std::string Return = "\r";
inline const std::string Escape = "\x1b";
inline const std::string Backspace = "\b";
inline std::string extended(unsigned char scanCode) { return std::string{'\0', char(scanCode)}; }
inline const std::string Up = extended(scan::Up);
inline const std::string Down = extended(scan::Down);
inline const std::string Left = extended(scan::Left);
inline const std::string Right = extended(scan::Right);
// The function key Fn, n = 1 .. 12.
inline std::string function(int n) {
    const int code = n <= 10 ? scan::F1 + n - 1 : n == 11 ? scan::F11 : scan::F12;
    return extended(static_cast<unsigned char>(code));
}
}  // namespace key

struct KeptPicture;

// A call of a drawing that the caller holds (a lambda, say), neither
// copied nor owned.
class DrawingCall {
public:
    template <class Drawing>
    explicit DrawingCall(Drawing& drawing)
        : drawing_(&drawing), call_([](void* d) { (*static_cast<Drawing*>(d))(); }) {}
    void operator()() const { call_(drawing_); }

private:
    void* drawing_;
    void (*call_)(void*);
};

// A point to plot, its coordinates rounded as pset rounds them.
struct Point {
    Coord x, y;
};

// What a drawing leaves behind besides pixels: colours, the last point, the
// figure pen, the text cursor.
struct DrawingState {
    int foreground = 15;
    int lastX = 0, lastY = 0;
    int penColour = 15, penAngle = 0;
    int row = 1, col = 1;
    std::array<uint8_t, 16> palette{};

    bool operator==(const DrawingState&) const = default;
};

class Machine final : private KeySink {
public:
    // Presses the program has not looked at yet, trapped or not; a press
    // that arrives when it is full is dropped.
    static constexpr int kKeyBufferSize = 15;
    static constexpr double kTicksPerSecond = 18.2;

    explicit Machine(Platform& platform);
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    // --- surface and drawing state ---------------------------------------
    void openSurface();
    void clearScreen();
    void setColour(int foreground);
    void setColour(int foreground, int background);
    // Gives colour index `index` (0 .. 15) the EGA colour `code` (0 .. 63).
    void setPalette(int index, int code);
    int foreground() const { return foreground_; }

    // `line` with both points; `lineTo` starts at the last referenced point.
    // style walks a 16-bit pattern from the first point (plain lines only).
    void line(Coord x1, Coord y1, Coord x2, Coord y2, int colour, LineKind kind = LineKind::Plain,
              uint16_t style = 0xFFFF);
    void lineTo(Coord x2, Coord y2, int colour, LineKind kind = LineKind::Plain,
                uint16_t style = 0xFFFF);
    void circle(Coord cx, Coord cy, Coord r, int colour);
    // The arc from `start` to `end` (radians, counter-clockwise on the screen from +x).
    void circle(Coord cx, Coord cy, Coord r, int colour, float start, float end);
    void paint(Coord x, Coord y, int fill, int border);
    void pset(Coord x, Coord y, int colour);
    // pset of every point in turn, in one call: for the thousand points of a curve.
    void psetAll(std::span<const Point> points, int colour);
    int point(int x, int y) const;  // colour index at (x, y), -1 outside

    int lastX() const { return lastX_; }
    int lastY() const { return lastY_; }
    void setLastPoint(int x, int y) {
        lastX_ = x;
        lastY_ = y;
    }

    // --- kept drawings (gfx/machine_kept.cpp, used through KeptDrawing) ---
    // Fills the rectangle with `background`, runs the drawing and keeps its
    // pixels and the state it leaves in `picture` (valid only if the
    // drawing kept to the rules KeptDrawing names).
    void keep(KeptPicture& picture, int left, int top, int right, int bottom, int background,
              DrawingCall drawing);
    // Puts a kept picture of that rectangle and background back, if the
    // machine is in the state it was drawn in; false, changing nothing
    // but what the fill would, if not.
    bool restore(const KeptPicture& picture, int left, int top, int right, int bottom,
                 int background);
    DrawingState drawingState() const;

    // --- figure strings (gfx/figure.cpp) ---------------------------------
    void draw(std::string_view figureString);
    int penColour() const { return penColour_; }
    int penAngle() const { return penAngle_; }

    // --- proportional text (the font kit) --------------------------------
    void drawText(int y, int x, int colour, int font, int spacing, std::string_view text);
    FontKit& kit() { return kit_; }
    const FontKit& kit() const { return kit_; }

    // --- cell text ---------------------------------------------------------
    void locate(int row, int col);
    void printText(std::string_view text, bool lineFeed = false);
    void printNumber(float x);
    void printFormatted(std::string_view format, float x);
    int cursorRow() const { return row_; }
    int cursorCol() const { return col_; }

    // Prints the prompt, reads a line with echo (BACKSPACE deletes, RETURN
    // ends) and returns its value; 0 for a line that is not a number. The
    // line ends with the text row, or after maxLength characters.
    float inputNumber(std::string_view prompt, int maxLength = kUnlimited);
    // The same, returning the line as typed.
    std::string inputLine(std::string_view prompt, int maxLength = kUnlimited);
    // The same, or nothing once ESC is pressed: for a question the learner
    // may take back. What was typed stays on the screen.
    std::optional<std::string> inputLineOrEscape(std::string_view prompt,
                                                 int maxLength = kUnlimited);
    static constexpr int kUnlimited = 80;

    // While one lives, the machine tells its platform that a line taking
    // `keys` is being read (KeySink::lineKeys): screen code that reads a
    // line key by key (an answer) says so, as the machine's own line input
    // does. The line read before is restored at its end.
    class ReadingLine {
    public:
        ReadingLine(Machine& m, LineKeys keys) : m_(m), before_(std::move(m.lineKeys_)) {
            keys.reading = true;
            m_.lineKeys_ = std::move(keys);
        }
        ~ReadingLine() { m_.lineKeys_ = std::move(before_); }
        ReadingLine(const ReadingLine&) = delete;
        ReadingLine& operator=(const ReadingLine&) = delete;

    private:
        Machine& m_;
        LineKeys before_;
    };

    // --- keyboard and traps -----------------------------------------------
    // The waits say in their names whether they take the key: readKey and
    // waitAndReadKey take it out of the buffer, keyWaiting, waitKeyPress and
    // waitUntilKeyWaiting leave it there.
    bool keyWaiting();
    std::string readKey();
    // Blocks until the next key press, trapped or not; does not consume an
    // ordinary key, runs a trapped key's handler before returning.
    void waitKeyPress();
    // Blocks until a key is waiting, running the handlers of trapped keys
    // that arrive meanwhile: the non-spinning form of "loop until
    // keyWaiting". Does not consume the key.
    void waitUntilKeyWaiting();
    // The non-spinning form of "poll readKey until it returns a key":
    // takes the key and returns it.
    std::string waitAndReadKey();
    // Discards every waiting key.
    void flushKeys();

    // --- blinking ------------------------------------------------------------
    // F9 stops every blink of the screens (they show the blinking element
    // steadily) and starts it again; the key goes to no screen.
    static constexpr KeyPress kBlinkKey{.extended = true, .code = scan::F1 + 8};
    bool blinkingStopped() const override { return blinkingStopped_; }
    void setBlinkingStopped(bool stopped);
    // waitKeyPress that also returns when the blinking is stopped or started.
    void waitKeyPressOrBlinkSwitch();

    void keyTrapOn(int n);
    void keyTrapOff(int n);
    void onKey(int n, std::function<void()> handler);

    // --- time, tones, random ----------------------------------------------
    void delay(double seconds);
    void tone(double hz, double ticks);
    void beep();
    float random();
    // Starts the random sequence afresh from `seed` (0 at start-up).
    void seedRandom(uint32_t seed) { seed_ = seed; }
    double now() { return platform_.now(); }

    // --- pointer areas (gfx/machine_pointer.cpp) -------------------------
    // Makes the rectangle (inclusive corners) a place that types `key` when
    // clicked or tapped, until the screen is cleared or a filled box covers
    // part of it.
    void addPointerArea(int x1, int y1, int x2, int y2, KeyPress key);
    // The same for a key as readKey returns it (one character, or CHR$(0)
    // and a scan code).
    void addPointerArea(int x1, int y1, int x2, int y2, std::string_view key);
    const PointerAreas& pointerAreaList() const { return areas_; }

    // Shows the surface now (the machine also does this at every wait).
    void present();

    // --- the host -----------------------------------------------------------
    // The screen shows a finished result (see Platform::resultShown) until
    // it is cleared.
    void showResult(const std::string& json);
    // The learner's name as the host knows it, or empty.
    std::string hostLearnerName() { return platform_.learnerName(); }
    // The local date and time.
    CalendarTime calendarTime() { return platform_.calendarTime(); }
    // Hands a document to the host for paper (see Platform::printDocument);
    // the trace records its title and the outcome's message.
    PrintOutcome printDocument(const PrintDocument& document);

    Surface& surface() { return surface_; }
    const Surface& surface() const { return surface_; }
    const Palette& palette() const { return surface_.palette; }

    // --- the screen as text (gfx/drawn_texts.h) ---------------------------
    // Keeps `texts` up to date with what the screen shows from now on
    // (null: no more).
    void collectTexts(DrawnTexts* texts) { texts_ = texts; }
    const DrawnTexts* drawnTexts() const { return texts_; }
    // What the screen says of itself beside its texts, until it is cleared.
    // Not within a kept drawing: such a note is not put back with it.
    void noteScreen(ScreenNote kind, std::string utf8) {
        if (texts_) texts_->setNote(kind, std::move(utf8));
    }

    // Recording of drawn texts and tones for the headless runner and tests.
    void enableTrace(bool on) { tracing_ = on; }
    Trace& trace() { return trace_; }
    void traceExit();

private:
    struct Trap {
        bool on = false;
        std::function<void()> handler;
        bool running = false;
    };

    void keyPressed(KeyPress key) override;
    void scriptedKeyPressed(KeyPress key, std::string token) override;
    const Surface* drawnSurface() const override { return &surface_; }
    bool pointerPressed(int x, int y) override;
    bool scriptedPointerPressed(int x, int y, std::string token) override;
    const PointerAreas* pointerAreas() const override { return &areas_; }
    LineKeys lineKeys() const override { return lineKeys_; }
    static int trapNumberOf(KeyPress key);
    Trap* trapOf(int n);
    void takeTrappedKeys();
    void waitForPress(bool orBlinkSwitch);
    void pumpKeys();
    std::optional<std::string> readLine(std::string_view prompt, int maxLength, bool escapeCancels);
    bool scriptedKeyArrived();
    bool runPendingHandlers();
    void waitForKeys(double seconds);
    void presentIfDue();
    void plot(int x, int y, int colour) { surface_.set(x, y, colour); }
    void plainLine(int x1, int y1, int x2, int y2, int colour, uint16_t style);
    void filledBox(int x1, int y1, int x2, int y2, int colour);  // pixels and pointer areas
    void setDrawingState(const DrawingState& state);             // what drawingState() gives
    void drawCell(int row, int col, unsigned char code);
    void record(TraceRecord r);
    void collectText(DrawnText text);

    Platform& platform_;
    Surface surface_;
    FontKit kit_;
    Trace trace_;
    bool tracing_ = false;
    DrawnTexts* texts_ = nullptr;
    PointerAreas areas_;
    LineKeys lineKeys_;

    int foreground_ = 15;
    int lastX_ = 320, lastY_ = 240;
    int penColour_ = 15;
    int penAngle_ = 0;
    int row_ = 1, col_ = 1;

    std::deque<KeyPress> keys_;  // as they arrived, trapped or not
    std::deque<int> pendingTraps_;
    std::array<Trap, 32> traps_{};
    bool keyArrived_ = false;
    bool resultShown_ = false;
    bool blinkingStopped_ = false;
    bool blinkSwitched_ = false;

    FloodFill flood_;

    uint32_t seed_ = 0;
    double lastPresent_ = 0;
    unsigned drawCalls_ = 0;
};

}  // namespace gfx
