// The task makers of each kind: a random task of a level, and the edge
// tasks of that level (0, the largest value, -128 and the like) that every
// round should meet. Made of a table, one row per kind, in kKinds' order.
#pragma once

#include <vector>

#include "exercises/task.h"
#include "exercises/task_random.h"

namespace exercises {

struct KindTasks {
    Task (*random)(int level, TaskRandom& random);
    // The first edge task is the one a round never leaves out.
    std::vector<Task> (*edges)(int level);
};

const KindTasks& tasksOf(Kind kind);

// The makers, by group.
Task randomDecimalToDual(int level, TaskRandom& random);
std::vector<Task> decimalToDualEdges(int level);
Task randomDualToDecimal(int level, TaskRandom& random);
std::vector<Task> dualToDecimalEdges(int level);
Task randomHexadecimal(int level, TaskRandom& random);
std::vector<Task> hexadecimalEdges(int level);

Task randomAddSubtract(int level, TaskRandom& random);
std::vector<Task> addSubtractEdges(int level);
Task randomTwosComplement(int level, TaskRandom& random);
std::vector<Task> twosComplementEdges(int level);
Task randomMultiplyDivide(int level, TaskRandom& random);
std::vector<Task> multiplyDivideEdges(int level);

Task randomCodes(int level, TaskRandom& random);
std::vector<Task> codesEdges(int level);
Task randomParity(int level, TaskRandom& random);
std::vector<Task> parityEdges(int level);

Task randomSampling(int level, TaskRandom& random);
std::vector<Task> samplingEdges(int level);
Task randomPcmWord(int level, TaskRandom& random);
std::vector<Task> pcmWordEdges(int level);

}  // namespace exercises

namespace exercises {

// The sample voltage (V) of lesson 9's sine that a SineToWord task asks for.
float sineSampleVolts(const TaskData& d);

}  // namespace exercises
