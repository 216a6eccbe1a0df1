#include "exercises/kind_tasks.h"

namespace exercises {

namespace {

// In kKinds' order.
const KindTasks kMakers[] = {
    {randomDecimalToDual, decimalToDualEdges},
    {randomDualToDecimal, dualToDecimalEdges},
    {randomHexadecimal, hexadecimalEdges},
    {randomAddSubtract, addSubtractEdges},
    {randomTwosComplement, twosComplementEdges},
    {randomMultiplyDivide, multiplyDivideEdges},
    {randomCodes, codesEdges},
    {randomParity, parityEdges},
    {randomSampling, samplingEdges},
    {randomPcmWord, pcmWordEdges},
};

static_assert(std::size(kMakers) == kKinds.size());

}  // namespace

const KindTasks& tasksOf(Kind kind) { return kMakers[static_cast<int>(kind)]; }

}  // namespace exercises
