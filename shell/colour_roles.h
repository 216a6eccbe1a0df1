// Which colour slots the screens use to tell two things apart, and which
// text colour stands on which ground. A scheme meant to be read by every
// pupil keeps each pair apart and each text legible; the table of such a
// scheme is searched for by tools/colour_vision/pick_distinct_colours.cpp
// over this list, and the tests measure it again.
#pragma once

#include <string_view>

#include "screens/colour_scheme.h"

namespace shell {

using Slot = int screens::ColourScheme::*;

// Two slots whose colours alone tell the learner what is what.
struct SlotPair {
    Slot first;
    Slot second;
    std::string_view where;
};

// A text colour and the colour it is drawn on.
struct TextOnGround {
    Slot text;
    Slot ground;
    std::string_view where;
};

using C = screens::ColourScheme;

inline constexpr SlotPair kColoursToTellApart[] = {
    // The shell.
    {&C::colRed, &C::colWhite, "exit question and hints against the menu and body text"},
    {&C::colYellow, &C::colWhite, "instructions and prompts against body text"},
    {&C::colBlue, &C::colWhite, "lesson titles against body text"},
    {&C::colX44, &C::colWhite, "footer key hints against the text above them"},
    {&C::colX44, &C::colBlue, "footer key hints against the version tag"},
    {&C::colTitleBar, &C::colBackground, "the menu's title bar against the screen"},
    // Lesson 1: the oscilloscope's three traces, the PCM example's sine and samples.
    {&C::colRed, &C::colGreen, "lesson 1: triangle and noise"},
    {&C::colRed, &C::colBlue, "lesson 1: triangle and sine"},
    {&C::colGreen, &C::colBlue, "lesson 1: noise and sine"},
    {&C::colBlue, &C::colLightBlue, "lesson 1: sampled sine and its pulses"},
    {&C::colBrown, &C::colLightBlue, "lesson 1: frame marks and pulses"},
    // Lesson 3: decimal against hexadecimal.
    {&C::colRed, &C::colBlue, "lesson 3: decimal and hexadecimal numbers"},
    // Lesson 4: the sign bit of positive, zero and negative numbers, carries.
    {&C::colRed, &C::colBlue, "lesson 4: sign bits of positive and negative numbers"},
    {&C::colBlue, &C::colWhite, "lesson 4: sign bit of a negative number and the other bits"},
    {&C::colRed, &C::colWhite, "lesson 4: sign bit of a positive number and the other bits"},
    // Lesson 5: partial products, carries and digits.
    {&C::colBrown, &C::colWhite, "lesson 5: partial products and digits"},
    {&C::colBrown, &C::colYellow, "lesson 5: partial products and carries"},
    // Lesson 6: marked bits, the selected row, digits against code words.
    {&C::colRed, &C::colYellow, "lesson 6: flipped bits and the marked position"},
    {&C::colRed, &C::colBlue, "lesson 6: decimal digits and their code words"},
    {&C::colLightBlue, &C::colWhite, "lesson 6: code signal and table"},
    // Lesson 7: the D/A picture, the sampling picture, the noise figure and
    // the spectrum sketches.
    {&C::colRed, &C::colGreen, "lesson 7: original signal and D/A output"},
    {&C::colRed, &C::colMagenta, "lesson 7: original signal and staircase"},
    {&C::colGreen, &C::colMagenta, "lesson 7: D/A output and staircase"},
    {&C::colRed, &C::colLightBlue, "lesson 7: analog signal and sampling pulses"},
    {&C::colBlue, &C::colLightBlue, "lesson 7: NF and PAM axis letters"},
    {&C::colRed, &C::colYellow, "lesson 7: signal label and frequency labels"},
    {&C::colGreen, &C::colBrown, "lesson 7: wanted signal and noise distance"},
    {&C::colMagenta, &C::colBrown, "lesson 7: noise and noise distance"},
    {&C::colX19, &C::colX18, "lesson 7: NF band and lower sideband"},
    {&C::colX19, &C::colX20, "lesson 7: NF band and upper sideband"},
    {&C::colX19, &C::colX21, "lesson 7: NF band and the overlap"},
    {&C::colX18, &C::colX20, "lesson 7: lower and upper sideband"},
    {&C::colX18, &C::colX21, "lesson 7: lower sideband and the overlap"},
    {&C::colX20, &C::colX21, "lesson 7: upper sideband and the overlap"},
    {&C::colX18, &C::colBackground, "lesson 7: lower sideband and the empty spectrum"},
    {&C::colX19, &C::colBackground, "lesson 7: NF band and the empty spectrum"},
    {&C::colX20, &C::colBackground, "lesson 7: upper sideband and the empty spectrum"},
    {&C::colX21, &C::colBackground, "lesson 7: overlap and the empty spectrum"},
    {&C::colYellow, &C::colX18, "lesson 7: the fs mark in the lower sideband"},
    {&C::colYellow, &C::colX20, "lesson 7: the fs mark in the upper sideband"},
    {&C::colX17, &C::colBackground, "lesson 7: dotted grid lines"},
    {&C::colGreen, &C::colWhite, "lesson 7: wanted signal and the frame around it"},
    // Lesson 8: the signals along the transmission path.
    {&C::colRed, &C::colMagenta, "lesson 8: input signal and sample & hold output"},
    {&C::colMagenta, &C::colGreen, "lesson 8: D/A staircase and low-pass output"},
    {&C::colRed, &C::colGreen, "lesson 8: input and output signal"},
    {&C::colMagenta, &C::colLightBlue, "lesson 8: sample & hold output and its voltages"},
    {&C::colLightGreen, &C::colRed, "lesson 8: sampling pulses and input signal"},
    {&C::colRed, &C::colLightBlue, "lesson 8: overdriven values and the others"},
    {&C::colYellow, &C::colWhite, "lesson 8: sync pulses and code words"},
    // Lesson 9: the four rows of signals and the legend.
    {&C::colRed, &C::colLightGreen, "lesson 9: NF signal and sampling frame"},
    {&C::colRed, &C::colMagenta, "lesson 9: NF signal and PAM pulses"},
    {&C::colLightGreen, &C::colMagenta, "lesson 9: sampling frame and PAM pulses"},
    {&C::colLightGreen, &C::colWhite, "lesson 9: legend word against its explanation"},
    {&C::colMagenta, &C::colWhite, "lesson 9: legend word against its explanation"},
    {&C::colBrown, &C::colDarkGray, "lesson 9: frame borders and bit grid"},
    {&C::colLightBlue, &C::colWhite, "lesson 9: sample values and PCM pulses"},
    {&C::colLightBlue, &C::colMagenta, "lesson 9: quantised staircase and PAM pulses"},
    {&C::colLightBlue, &C::colRed, "lesson 9: quantised staircase and NF signal"},
    {&C::colX44, &C::colWhite, "lesson 9: legend word against its explanation"},
};

// A slot whose colour a text on the screen names: every scheme with colours
// must show it as that colour.
struct NamedColour {
    Slot slot;
    int code;  // EGA colour code
    std::string_view where;
};

inline constexpr NamedColour kColoursNamedOnScreen[] = {
    {&C::colLightBlue, 57, "lesson 9: \"Die hellblaue Treppe im PAM-Bild\""},
};

inline constexpr TextOnGround kTextColours[] = {
    {&C::colWhite, &C::colBackground, "body text, frames and menu entries"},
    {&C::colYellow, &C::colBackground, "instructions and prompts"},
    {&C::colBlue, &C::colBackground, "lesson titles and the version tag"},
    {&C::colRed, &C::colBackground, "questions, hints and labels"},
    {&C::colGreen, &C::colBackground, "curve labels"},
    {&C::colMagenta, &C::colBackground, "curve labels"},
    {&C::colBrown, &C::colBackground, "partial products and labels"},
    {&C::colDarkGray, &C::colBackground, "axis letters in cell text"},
    {&C::colLightBlue, &C::colBackground, "sample values and labels"},
    {&C::colLightGreen, &C::colBackground, "the colour selection's prompt and labels"},
    {&C::colX44, &C::colBackground, "footer key hints"},
    {&C::colTitleText, &C::colTitleBar, "the menu's title"},
    {&C::colWhite, &C::colFooterBar, "the menu's footer"},
    {&C::colYellow, &C::colFooterBar, "the notes' footer prompt"},
    {&C::colBackground, &C::colRed, "lessons 6 and 8: digits on their marks"},
    {&C::colGreen, &C::colX17, "lesson 7: noise figure labels over the dotted grid"},
    {&C::colMagenta, &C::colX17, "lesson 7: noise figure labels over the dotted grid"},
    {&C::colBrown, &C::colX17, "lesson 7: noise figure labels over the dotted grid"},
    {&C::colWhite, &C::colX17, "lesson 7: band labels over the dotted grid"},
    {&C::colWhite, &C::colX18, "lesson 7: the band labels"},
    {&C::colWhite, &C::colX19, "lesson 7: the band labels"},
    {&C::colWhite, &C::colX20, "lesson 7: the band labels"},
    {&C::colWhite, &C::colX21, "lesson 7: the band labels"},
};

}  // namespace shell
