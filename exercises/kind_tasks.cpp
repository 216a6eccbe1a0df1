/*
 * Routes a kind and level to that kind's maker, either for one random task or for its list of edge
 * tasks, and passes the level on unchecked.
 */
#include "exercises/kind_tasks.h"

namespace exercises {

Task randomTask(Kind kind, int level, TaskRandom& random) {
    // There is no default, so a compiler's switch warning can point at a kind that has no case
    // yet.
    switch (kind) {
        case Kind::DecimalToDual: return randomDecimalToDual(level, random);
        case Kind::DualToDecimal: return randomDualToDecimal(level, random);
        case Kind::Hexadecimal: return randomHexadecimal(level, random);
        case Kind::AddSubtract: return randomAddSubtract(level, random);
        case Kind::TwosComplement: return randomTwosComplement(level, random);
        case Kind::MultiplyDivide: return randomMultiplyDivide(level, random);
        case Kind::Codes: return randomCodes(level, random);
        case Kind::Parity: return randomParity(level, random);
        case Kind::Sampling: return randomSampling(level, random);
        case Kind::Hamming: return randomHamming(level, random);
        case Kind::PcmWord: return randomPcmWord(level, random);
        case Kind::LineCodes: break;
    }
    // LineCodes leaves the switch by break and is served here, which also gives every path a
    // return value. A kind added without its own case would end up here too and silently yield
    // line-code tasks.
    return randomLineCodes(level, random);
}

// Needs the same set of cases as randomTask; a kind handled in just one of the two would mix its
// tasks with those of the line codes.
std::vector<Task> edgeTasks(Kind kind, int level) {
    switch (kind) {
        case Kind::DecimalToDual: return decimalToDualEdges(level);
        case Kind::DualToDecimal: return dualToDecimalEdges(level);
        case Kind::Hexadecimal: return hexadecimalEdges(level);
        case Kind::AddSubtract: return addSubtractEdges(level);
        case Kind::TwosComplement: return twosComplementEdges(level);
        case Kind::MultiplyDivide: return multiplyDivideEdges(level);
        case Kind::Codes: return codesEdges(level);
        case Kind::Parity: return parityEdges(level);
        case Kind::Sampling: return samplingEdges(level);
        case Kind::Hamming: return hammingEdges(level);
        case Kind::PcmWord: return pcmWordEdges(level);
        case Kind::LineCodes: break;
    }
    return lineCodesEdges(level);
}

}  // namespace exercises
