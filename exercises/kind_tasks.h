// The task makers of each kind: a random task of a level, and the edge
// tasks of that level (0, the largest value, -128 and the like) that every
// round should meet. An edge that is a value stays the same; an edge that
// is a kind of task (a sum to the largest value, a frame with two flipped
// bits) is drawn anew, so that no such task comes up in every round.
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
std::vector<Task> edgeTasks(Kind kind, int level, TaskRandom& random);

// The makers, by group.
Task randomDecimalToDual(int level, TaskRandom& random);
std::vector<Task> decimalToDualEdges(int level, TaskRandom& random);
Task randomDualToDecimal(int level, TaskRandom& random);
std::vector<Task> dualToDecimalEdges(int level, TaskRandom& random);
Task randomHexadecimal(int level, TaskRandom& random);
std::vector<Task> hexadecimalEdges(int level, TaskRandom& random);

Task randomAddSubtract(int level, TaskRandom& random);
std::vector<Task> addSubtractEdges(int level, TaskRandom& random);
Task randomTwosComplement(int level, TaskRandom& random);
std::vector<Task> twosComplementEdges(int level, TaskRandom& random);
Task randomMultiplyDivide(int level, TaskRandom& random);
std::vector<Task> multiplyDivideEdges(int level, TaskRandom& random);

Task randomCodes(int level, TaskRandom& random);
std::vector<Task> codesEdges(int level, TaskRandom& random);
Task randomParity(int level, TaskRandom& random);
std::vector<Task> parityEdges(int level, TaskRandom& random);

Task randomSampling(int level, TaskRandom& random);
std::vector<Task> samplingEdges(int level, TaskRandom& random);
Task randomPcmWord(int level, TaskRandom& random);
std::vector<Task> pcmWordEdges(int level, TaskRandom& random);
Task randomHamming(int level, TaskRandom& random);
std::vector<Task> hammingEdges(int level);
Task randomLineCodes(int level, TaskRandom& random);
std::vector<Task> lineCodesEdges(int level);

}  // namespace exercises

namespace exercises {

// Lesson 9's sine pass with the amplitude and frequency of a SineToWord task.
screens::PcmPass sinePass(const TaskData& d);
// The sample voltage (V) of lesson 9's sine that a SineToWord task asks for.
float sineSampleVolts(const TaskData& d);

}  // namespace exercises
