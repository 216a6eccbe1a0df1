/*
 * Judges one received signal in three steps: whether it differs from the sent one at all, whether
 * the receiver saw a violation, and if not, how many bits came out wrong.
 */
#include "lessons/lesson10/line_verdict.h"

#include "gfx/cp437.h"

namespace lesson10 {

Verdict verdictOf(screens::linecode::Code code, const screens::linecode::Bits& bits,
                  const screens::linecode::LineSignal& received) {
    if (received == screens::linecode::encode(code, bits))
        return {false, "kein Impuls: nichts umgepolt"};
    const auto r = screens::linecode::receive(code, received);
    // Tested before the count: a violation is reported as detected whatever the decoded bits say.
    if (r.violationAt >= 0) return {true, "bipolare Verletzung: Fehler erkannt"};
    int wrong = 0;
    for (std::size_t i = 0; i < bits.size() && i < r.bits.size(); ++i)
        wrong += r.bits[i] != bits[i];
    if (wrong == 0) return {false, "Bits trotzdem richtig empfangen"};
    if (wrong == 1) return {false, "1 Bit falsch, nicht erkannt"};
    return {false, std::to_string(wrong) + " Bits falsch, nicht erkannt"};
}

}  // namespace lesson10
