// Worked solutions of the arithmetic kinds: lesson 4's column with its
// carries, invert and add 1, lesson 5's steps of multiplication and division.
#include <cstdlib>
#include <vector>

#include "exercises/task_text.h"
#include "exercises/worked_solution.h"
#include "gfx/cp437.h"

namespace exercises {

using namespace std::string_view_literals;

namespace {

using Line = SolutionLine;
using Style = SolutionLine::Style;

// join builds one string that the line then owns, so the parts may view temporaries such as
// decimalText(d.a), which live until the end of the calling statement.
Line text(std::initializer_list<std::string_view> parts) { return {Style::Text, join(parts)}; }
Line digits(std::string s, int shift = 0) { return {Style::Digits, std::move(s), shift}; }
Line digits(std::initializer_list<std::string_view> parts, int shift = 0) {
    return {Style::Digits, join(parts), shift};
}
Line carries(std::string s) { return {Style::Carries, std::move(s)}; }
// One '-' stands for each digit place. The drawing takes the rule's length from text.size(), so
// places has to count characters in the same way as the Digits rows above it.
Line rule(std::size_t places, int shift = 0) {
    return {Style::Rule, std::string(places, '-'), shift};
}
Line result(std::string s) { return {Style::Result, std::move(s)}; }
Line result(std::initializer_list<std::string_view> parts) { return {Style::Result, join(parts)}; }

// The conversion to unsigned long works modulo a power of two, so the mask leaves the two's
// complement word of a negative value: -6 with width 8 gives 250, which is 11111010. The width
// must stay below the number of bits in unsigned long, or the shift is undefined.
unsigned long bitsOf(long value, int width) {
    return static_cast<unsigned long>(value) & ((1UL << width) - 1);
}

// Works on the characters, so the leading zeros flip too. The word must therefore already have its
// full width: 00000110 becomes 11111001, while 110 would become 001.
std::string inverted(std::string word) {
    for (char& c : word) c = c == '0' ? '1' : '0';
    return word;
}

// The column addition of two words of `width` bits from the right, with the
// carries written above the column they go into.
void addColumns(WorkedSolution& w, unsigned long a, unsigned long b, int width, bool keepCarryOut) {
    // One place more than the words, because the carry out of the leftmost column stands to the
    // left of both. In this row, column `bit` has the index width - bit, and the column it carries
    // into has the index width - 1 - bit.
    std::string carryRow(static_cast<std::size_t>(width + 1), ' ');
    unsigned carry = 0;
    for (int bit = 0; bit < width; ++bit) {
        // The sum lies between 0 and 3, so sum >> 1 is the next carry. For 0110 + 0011, bits 1 and
        // 2 carry, which puts a '1' at indices 2 and 1 of the five-place row. The loop finds only
        // the carries; the digits of the sum come from a + b below.
        const auto sum = static_cast<unsigned>(((a >> bit) & 1u) + ((b >> bit) & 1u)) + carry;
        carry = sum >> 1;
        if (carry) carryRow[static_cast<std::size_t>(width - 1 - bit)] = '1';
    }
    w.lines.push_back(carries(carryRow));
    w.lines.push_back(digits(dualText(a, width)));
    w.lines.push_back(digits({"+"sv, dualText(b, width)}));
    w.lines.push_back(rule(static_cast<std::size_t>(width + 1)));
    const unsigned long total = a + b;
    // Unsigned tasks keep the carry out as a digit of the sum: 1111 + 0001 = 10000. In two's
    // complement it is masked off, so that 8-bit 11111111 + 00000001 leaves 00000000.
    w.lines.push_back(
        digits(keepCarryOut ? dualText(total) : dualText(total & ((1UL << width) - 1), width)));
}

// Column subtraction with the borrows written above the column that lends.
void subtractColumns(WorkedSolution& w, unsigned long a, unsigned long b, int width) {
    std::string borrowRow(static_cast<std::size_t>(width + 1), ' ');
    unsigned borrow = 0;
    for (int bit = 0; bit < width; ++bit) {
        // The difference ranges from -2 (0 - 1 with a borrow already due) to 1. One borrow is
        // worth 2 in this column, so a single borrow covers even -2. For 1000 - 0011, bits 0, 1
        // and 2 all borrow and the result is 0101.
        const int d = static_cast<int>((a >> bit) & 1u) - static_cast<int>((b >> bit) & 1u) -
                      static_cast<int>(borrow);
        borrow = d < 0 ? 1u : 0u;
        if (borrow) borrowRow[static_cast<std::size_t>(width - 1 - bit)] = '1';
    }
    w.lines.push_back(carries(borrowRow));
    w.lines.push_back(digits(dualText(a, width)));
    w.lines.push_back(digits({"-"sv, dualText(b, width)}));
    w.lines.push_back(rule(static_cast<std::size_t>(width + 1)));
    // Needs a >= b, since the unsigned difference would wrap around otherwise. After a valid
    // subtraction no borrow is left over from the leftmost column.
    w.lines.push_back(digits(dualText(a - b, width)));
}

WorkedSolution addSubtractSolution(const TaskData& d) {
    const bool add = d.variant == Variant::Add;
    const long r = add ? d.a + d.b : d.a - d.b;
    if (!d.isSigned) {
        WorkedSolution w{
            add ? std::string(
                      "Rechenweg: stellenweise von rechts addieren, Übertrag in die nächste Stelle"_cp)
                : std::string(
                      "Rechenweg: stellenweise von rechts subtrahieren, geborgt wird von der nächsten Stelle"_cp),
            {}};
        if (add)
            addColumns(w, bitsOf(d.a, d.width), bitsOf(d.b, d.width), d.width, true);
        else
            subtractColumns(w, bitsOf(d.a, d.width), bitsOf(d.b, d.width), d.width);
        w.lines.push_back(text({"Probe: "sv, decimalText(d.a), (add ? " + "sv : " - "sv),
                                decimalText(d.b), " = "sv, decimalText(r)}));
        w.lines.push_back(result(dualText(static_cast<unsigned long>(r))));
        return w;
    }
    WorkedSolution w{
        std::string("Rechenweg: im Zweierkomplement addieren; der Übertrag aus Bit 7 fällt weg"_cp),
        {}};
    long b = d.b;
    if (!add) {
        // a - b = a + (-b): the word of -b is b inverted plus 1.
        const std::string word = dualText(bitsOf(d.b, 8), 8);
        w.lines.push_back(
            text({"a - b = a + (-b); b = "sv, word, ", b invertiert = "sv, inverted(word),
                  ", plus 1: -b = "sv, dualText(bitsOf(-d.b, 8), 8)}));
        b = -d.b;
    }
    addColumns(w, bitsOf(d.a, 8), bitsOf(b, 8), 8, false);
    // A negative number in brackets after the operator: "-50 - (-50)", "65 + 4".
    const std::string second = d.b < 0 ? join({"("sv, decimalText(d.b), ")"sv}) : decimalText(d.b);
    w.lines.push_back(text({"Probe: "sv, decimalText(d.a), (add ? " + "sv : " - "sv), second,
                            " = "sv, decimalText(r)}));
    if (r < -128 || r > 127) {
        // The adder still leaves a word, but it stands for another number.
        w.lines.push_back(
            text({decimalText(r), r > 127 ? " ist größer als 127"_cp : " ist kleiner als -128"_cp,
                  ": Das passt nicht in 8 Bit. Das Wort "_cp, dualText(bitsOf(r, 8), 8),
                  " hieße "_cp, decimalText(r > 127 ? r - 256 : r + 256), "."sv}));
        w.lines.push_back(result(std::string("Überlauf"_cp)));
        return w;
    }
    w.lines.push_back(result(dualText(bitsOf(r, 8), 8)));
    return w;
}

// The value of the word 10...0: its sign bit alone, with nothing to take
// away, so no positive number of the same width has it as its negative.
void smallestWordLines(WorkedSolution& w, long value, int width) {
    w.lines.push_back(
        text({decimalText(value), " = -2^"sv, decimalText(width - 1),
              std::string(": das kleinste Wort, nur das Vorzeichenbit ist 1, sein Gewicht ist "_cp),
              decimalText(value), "."sv}));
    w.lines.push_back(text({"+"sv, decimalText(-value), " gibt es in "sv, decimalText(width),
                            std::string(" Bit nicht (höchstens +"_cp), decimalText(-value - 1),
                            std::string("): Dieses Wort hat keinen positiven Zwilling."_cp)}));
}

WorkedSolution twosComplementSolution(const TaskData& d) {
    const std::string word = dualText(bitsOf(d.a, d.width), d.width);
    const std::string magnitude = dualText(static_cast<unsigned long>(std::labs(d.a)), d.width);
    const bool smallest = d.a == -(1L << (d.width - 1));
    if (d.variant == Variant::ValueToWord) {
        if (d.a >= 0) {
            WorkedSolution w{
                std::string("Rechenweg: eine Zahl ab 0 ist ihr Dualwert mit Vorzeichenbit 0"_cp),
                {}};
            w.lines.push_back(
                text({decimalText(d.a), std::string(" ist nicht negativ: der Dualwert mit "
                                                    "führenden Nullen, das erste Bit 0"_cp)}));
            w.lines.push_back(result({decimalText(d.a), " = "sv, word}));
            return w;
        }
        if (smallest) {
            WorkedSolution w{
                std::string("Rechenweg: das Vorzeichenbit allein hat das Gewicht -2^"_cp) +
                    decimalText(d.width - 1),
                {}};
            smallestWordLines(w, d.a, d.width);
            w.lines.push_back(result({decimalText(d.a), " = "sv, word}));
            return w;
        }
        WorkedSolution w{std::string("Rechenweg: Betrag dual, dann invertieren und 1 addieren"_cp),
                         {}};
        w.lines.push_back(text({"Betrag "sv, decimalText(-d.a), " = "sv, magnitude}));
        w.lines.push_back(text({"invertiert: "sv, inverted(magnitude)}));
        w.lines.push_back(text({"plus 1: "sv, word}));
        w.lines.push_back(result({decimalText(d.a), " = "sv, word}));
        return w;
    }
    WorkedSolution w{std::string("Rechenweg: das erste Bit ist das Vorzeichen"_cp), {}};
    if (d.a >= 0) {
        w.lines.push_back(
            text({word,
                  d.a > 0 ? ": Vorzeichenbit 0, also positiv, der Dualwert ist "sv
                          : ": Vorzeichenbit 0, also nicht negativ, der Dualwert ist "sv,
                  decimalText(d.a)}));
    } else if (smallest) {
        w.lines.push_back(text({word, ": Vorzeichenbit 1, also negativ"sv}));
        smallestWordLines(w, d.a, d.width);
    } else {
        w.lines.push_back(text({word, ": Vorzeichenbit 1, also negativ"sv}));
        w.lines.push_back(text({"invertiert: "sv, inverted(word)}));
        w.lines.push_back(text({"plus 1: "sv, magnitude, " = "sv, decimalText(-d.a)}));
        w.lines.push_back(
            text({std::string("oder mit Gewichten: -"_cp), decimalText(1L << (d.width - 1)), " + ",
                  decimalText(d.a + (1L << (d.width - 1))), " = ", decimalText(d.a)}));
    }
    w.lines.push_back(result({word, " = "sv, decimalText(d.a)}));
    return w;
}

WorkedSolution multiplySolution(const TaskData& d) {
    WorkedSolution w{
        std::string(
            "Rechenweg: für jede Stelle des zweiten Faktors eine Zeile, je eine Stelle weiter rechts: bei 1 der erste Faktor, bei 0 lauter Nullen; dann addieren"_cp),
        {}};
    const auto a = static_cast<unsigned long>(d.a), b = static_cast<unsigned long>(d.b);
    const std::string left = dualText(a), right = dualText(b);
    // The task starts where the first row starts; the rows end on the
    // right-hand column.
    const std::string task = left + " * " + right;
    const int taskShift =
        static_cast<int>(right.size() + left.size()) - 1 - static_cast<int>(task.size());
    w.lines.push_back(digits(task, taskShift));
    w.lines.push_back(rule(task.size(), taskShift));
    // Lesson 5 writes the rows from the first bit of the multiplier on,
    // each one place further right.
    const int bits = static_cast<int>(right.size());
    for (int i = 0; i < bits; ++i) {
        const bool one = right[static_cast<std::size_t>(i)] == '1';
        w.lines.push_back(digits(one ? left : std::string(left.size(), '0'), bits - 1 - i));
    }
    const std::string product = dualText(a * b);
    w.lines.push_back(rule(product.size()));
    w.lines.push_back(digits(product));
    w.lines.push_back(text({"Probe: "sv, decimalText(d.a), " * "sv, decimalText(d.b), " = "sv,
                            decimalText(d.a * d.b)}));
    w.lines.push_back(result(product));
    return w;
}

// Lesson 5's staircase: the first places of the dividend that the divisor
// fits into, the divisor under them, the difference; then each further
// place brought down beside the difference. Where the divisor fits, the
// quotient gets a 1 and the divisor is taken away again; where it does
// not, a 0, and the next place comes down onto the same row.
WorkedSolution divideSolution(const TaskData& d) {
    WorkedSolution w{
        std::string(
            "Rechenweg: Stelle für Stelle herunterholen; passt der Teiler, ist die Quotientenstelle 1 und er wird abgezogen, sonst 0"_cp),
        {}};
    const auto a = static_cast<unsigned long>(d.a), b = static_cast<unsigned long>(d.b);
    const std::string dividend = dualText(a), divisor = dualText(b);
    const int places = static_cast<int>(dividend.size());
    std::string quotient;
    unsigned long rest = 0;
    std::size_t taken = 0;  // the places of the dividend used so far
    // The first partial dividend: as many places as the divisor needs.
    while (taken < dividend.size() && rest < b)
        rest = rest * 2 + static_cast<unsigned long>(dividend[taken++] - '0');
    const bool fitsAtAll = rest >= b;
    std::vector<Line> stairs;
    std::string row;  // the row being written, ending under place `taken`
    int rowShift = places - static_cast<int>(taken);
    if (fitsAtAll) {
        quotient += '1';
        const std::string partial = dualText(rest);
        stairs.push_back(digits({"-"sv, divisor}, rowShift));
        stairs.push_back(rule(partial.size(), rowShift));
        rest -= b;
        const int restPlaces = static_cast<int>(divisor.size());
        row = dualText(rest, restPlaces);
        while (taken < dividend.size()) {
            rest = rest * 2 + static_cast<unsigned long>(dividend[taken] - '0');
            row += dividend[taken++];
            --rowShift;
            if (rest < b) {
                quotient += '0';
                continue;
            }
            quotient += '1';
            stairs.push_back(digits(row, rowShift));
            stairs.push_back(digits({"-"sv, divisor}, rowShift));
            stairs.push_back(rule(row.size(), rowShift));
            rest -= b;
            row = dualText(rest, restPlaces);
        }
        stairs.push_back(digits(row, rowShift));
    }
    if (!fitsAtAll) quotient = "0";
    // The task on top: the dividend's places over the staircase, the
    // quotient beside it.
    const std::string task = join({dividend, " : "sv, divisor, " = "sv, quotient});
    w.lines.push_back(digits(task, places - static_cast<int>(task.size())));
    w.lines.insert(w.lines.end(), stairs.begin(), stairs.end());
    if (!fitsAtAll)
        w.lines.push_back(
            text({dividend, " < "sv, divisor, ": der Quotient ist 0, der Rest "sv, dividend}));
    w.lines.push_back(text({"Probe: "sv, decimalText(d.a), " : "sv, decimalText(d.b), " = "sv,
                            decimalText(d.a / d.b), " Rest "sv, decimalText(d.a % d.b)}));
    w.lines.push_back(result({quotient, " R "sv, dualText(rest)}));
    return w;
}

}  // namespace

// exercises/worked_solution.h declares only workedSolution, so this signature is repeated here and
// in exercises/worked_numbers.cpp; the two must stay alike for the call there to link.
WorkedSolution arithmeticSolution(const Task& t);

WorkedSolution arithmeticSolution(const Task& t) {
    const TaskData& d = t.data;
    switch (d.variant) {
        case Variant::Add:
        case Variant::Subtract: return addSubtractSolution(d);
        case Variant::ValueToWord:
        case Variant::WordToValue: return twosComplementSolution(d);
        case Variant::Multiply: return multiplySolution(d);
        // Division has no case of its own. Since workedSolution also passes on whatever it does
        // not list, a variant named in neither switch is worked out as a division.
        default: return divideSolution(d);
    }
}

}  // namespace exercises
