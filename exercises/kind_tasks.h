// The task makers of each kind: a random task of a level, and the edge
// tasks of that level (0, the largest value, -128 and the like) that every
// round should meet.
#pragma once

#include <vector>

#include "exercises/task.h"
#include "exercises/task_random.h"
#include "screens/pcm_pass.h"

namespace exercises {

// Dispatched by a switch, not a table of function pointers: the browser
// build must treat every indirect call as one that may wait for a key, and
// the code around such calls grows for it.
Task randomTask(Kind kind, int level, TaskRandom& random);
// The first edge task is the one a round never leaves out.
std::vector<Task> edgeTasks(Kind kind, int level);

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
Task randomLineCodes(int level, TaskRandom& random);
std::vector<Task> lineCodesEdges(int level);
Task randomHamming(int level, TaskRandom& random);
std::vector<Task> hammingEdges(int level);

}  // namespace exercises

namespace exercises {

// Lesson 9's sine pass with the amplitude and frequency of a SineToWord task.
screens::PcmPass sinePass(const TaskData& d);
// The sample voltage (V) of lesson 9's sine that a SineToWord task asks for.
float sineSampleVolts(const TaskData& d);

}  // namespace exercises
