// The task pictures in words: what stands in the places and columns (the
// answer only once the solution shows it), the received frame bit by bit
// and the marked sample; nothing for a task without a picture.
#include <gtest/gtest.h>

#include <string>

#include "exercises/task_picture.h"

namespace exercises {
namespace {

// Builds tasks by hand and compares the description of their picture with a sentence written out
// in the table. Only the data and the answer's value are filled in and the rest of the task keeps
// its defaults, so no generated round takes part. Each case joins a task with a flag for showing
// the answer and the words expected, and one loop hands the first two to describeTaskPicture.
// Pairs that differ only in the flag pin down what is held back until the solution.
Task taskWith(TaskData data, long answer = 0) {
    Task t;
    t.data = data;
    t.answer.value = answer;
    return t;
}

TEST(TaskPictureDescription, SaysWhatThePictureShows) {
    struct Case {
        Task task;
        bool withAnswer;
        std::string said;
    };
    // The frame bits are read from the lowest up: 10110101 gives D0 to D6 as 1 0 1 0 1 1 0 and P
    // as 1. In AMI the second 1 takes the opposite sign, hence ++ 00 --. The Hamming data 1011
    // goes to places 3, 5, 6 and 7; the even check bits are 0 (places 3, 5, 7), 1 (3, 6, 7) and 0
    // (5, 6, 7), which gives 0110011.
    const Case cases[] = {
        {taskWith({.variant = Variant::DecimalToDual, .width = 4}, 5), false,
         "4 Stellen unter 8, 4, 2, 1, noch leer"},
        {taskWith({.variant = Variant::DecimalToDual, .width = 4}, 5), true,
         "4 Stellen unter 8, 4, 2, 1: 0 1 0 1"},
        {taskWith({.variant = Variant::WordToValue, .a = -3, .width = 4}), false,
         "4 Stellen unter -8, 4, 2, 1: 1 1 0 1"},
        {taskWith({.variant = Variant::Subtract, .a = 9, .b = 3, .width = 4}, 6), false,
         "Untereinander 1001 und -0011, darunter das gesuchte Ergebnis"},
        {taskWith({.variant = Variant::Subtract, .a = 9, .b = 3, .width = 4}, 6), true,
         "Untereinander 1001 und -0011, darunter das Ergebnis 0110"},
        {taskWith({.variant = Variant::ErrorDetected, .frame = 0b10110101}), false,
         "Rahmen als Signal: Start 0, D0 1, D1 0, D2 1, D3 0, D4 1, D5 1, D6 0, P 1, Stopp 1"},
        {taskWith({.variant = Variant::SineToWord, .sample = 5}), false,
         "Analoges Signal mit 29 Abtastzeitpunkten, markiert: Abtastwert 5 bei t = 88"},
        {taskWith({.variant = Variant::CodeWordToSample, .a = -2}), false,
         "5 Stellen unter -16, 8, 4, 2, 1: 1 1 1 1 0; darunter das Codewort als PCM-Rahmen"},
        {taskWith({.variant = Variant::LineToBits, .a = 0b101, .width = 3}), false,
         "Leitungssignal, Pegel je halbes Bit (+ = +U, - = -U): ++ 00 ++"},
        {taskWith({.variant = Variant::BitsToPulses,
                   .a = 0b101,
                   .width = 3,
                   .lineCode = screens::linecode::Code::Ami}),
         false, "Bits 1 0 1; Leitungssignal gesucht"},
        {taskWith({.variant = Variant::BitsToPulses,
                   .a = 0b101,
                   .width = 3,
                   .lineCode = screens::linecode::Code::Ami}),
         true, "Bits 1 0 1; Leitungssignal, Pegel je halbes Bit (+ = +U, - = -U): ++ 00 --"},
        {taskWith({.variant = Variant::HammingWord, .a = 0b1011, .width = 7}), false,
         "Codewort, Stellen 1 bis 7: leer leer 1 leer 0 1 1"},
        {taskWith({.variant = Variant::HammingWord, .a = 0b1011, .width = 7}), true,
         "Codewort, Stellen 1 bis 7: 0 1 1 0 0 1 1"},
        // 0110011 with position 5 flipped (position p in bit p - 1).
        {taskWith({.variant = Variant::HammingPosition, .width = 7, .frame = 0b1110110}), true,
         "empfangen, Stellen 1 bis 7: 0 1 1 0 1 1 1; Stelle 5 hervorgehoben"},
        {taskWith({.variant = Variant::DataRate}), false, ""},
    };
    // The expected words are also the failure message; for the task without a picture they are
    // empty.
    for (const Case& c : cases)
        EXPECT_EQ(describeTaskPicture(c.task, c.withAnswer), c.said) << c.said;
}

}  // namespace
}  // namespace exercises
