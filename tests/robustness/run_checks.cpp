/*
 * Collects what is wrong with one run as readable messages, without stopping at the first. Exit
 * status and virtual time come first, then the trace records in order, the palette and the screen.
 * The keys serve only to work out how much virtual time is plausible.
 */
#include "tests/robustness/run_checks.h"

#include <algorithm>
#include <cmath>

namespace robustness {

std::vector<std::string> finishedRunFaults(const headless::ScriptResult& result,
                                           const KeyRun& keys) {
    std::vector<std::string> faults;
    if (result.exitStatus != 0)
        faults.push_back("exit status " + std::to_string(result.exitStatus));
    // Every key costs its gap and the pauses their seconds; the lessons'
    // own delays add a few seconds per key at the most.
    double budget = 60;
    // A token such as wait=3 adds its 3 seconds, any other key its gap plus 10: two keys at a gap
    // of 0.5 and one such wait allow 60 + 21 + 3 = 84 seconds.
    for (const std::string& t : keys.tokens)
        budget += t.rfind("wait=", 0) == 0 ? std::stod(t.substr(5)) : keys.gapSeconds + 10;
    // NaN compares false with everything, so the two range tests alone would let it pass.
    if (!std::isfinite(result.virtualSeconds) || result.virtualSeconds < 0 ||
        result.virtualSeconds > budget)
        faults.push_back("virtual time " + std::to_string(result.virtualSeconds));
    for (const auto& r : result.trace.records()) {
        if (r.op == "drawText" && r.font != 31 && r.font != 32 && r.font != 34 && r.font != 35)
            faults.push_back("drawText in font " + std::to_string(r.font) + " at (" +
                             std::to_string(r.x) + ", " + std::to_string(r.y) + ")");
        if ((r.op == "drawText" || r.op == "printText") && (r.colour < 0 || r.colour > 15))
            faults.push_back(r.op + " in colour " + std::to_string(r.colour));
        if (r.op == "printText" && (r.row < 1 || r.row > 30 || r.col < 1 || r.col > 80))
            faults.push_back("printText at row " + std::to_string(r.row) + ", column " +
                             std::to_string(r.col));
        // Ends only the trace loop, so that a broken screen does not flood the list; the palette
        // and the screen are still checked.
        if (faults.size() > 5) break;
    }
    for (uint8_t code : result.surface.palette.reg)
        if (code > 63) faults.push_back("palette code " + std::to_string(code));
    const auto& pixels = result.surface.pixels;
    // Blank means one colour throughout, whichever it is. A program that has ended may leave such
    // a screen.
    if (!result.programEnded &&
        std::all_of(pixels.begin(), pixels.end(), [&](uint8_t p) { return p == pixels[0]; }))
        faults.push_back("the screen is blank");
    return faults;
}

}  // namespace robustness
