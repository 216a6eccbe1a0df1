/*
 * Turns a typed line into a value and compares that value with the task's, so in the number forms
 * leading zeros and outer blanks make no difference unless the task fixes the number of digits.
 * checkAnswer trims the line and picks a parser or a splitting check by the answer's form. The
 * parsers give back either a value or a hint; a hint becomes Malformed, and only an answer that
 * could be read is judged Right or Wrong. No state is kept between calls.
 */
#include "exercises/answer_check.h"
#include "exercises/line_code_tasks.h"
#include "exercises/task_text.h"

#include <cctype>
#include <optional>
#include <vector>

#include "gfx/cp437.h"

namespace exercises {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The result is a view into the same characters, so the text behind s has to outlive it.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// std::tolower is undefined for negative values, which code page 437 characters from 128 up would
// be where char is signed; hence the cast.
char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// A number read from a typed answer, or the hint why it is none.
struct Parsed {
    // Empty means refused, and hint then says why. Callers test it before reading the number.
    std::optional<long> value;
    std::string hint;
};

Parsed refused(std::string_view hint) { return {std::nullopt, std::string(hint)}; }

std::string digitsHint(int maxDigits) {
    return std::string("Zu viele Stellen: höchstens "_cp) + decimalText(maxDigits) + ".";
}

// Dual digits with blanks anywhere between them.
Parsed parseDual(std::string_view text, int exactDigits, int maxDigits) {
    long value = 0;
    int digits = 0;
    for (char c : text) {
        if (isBlank(c)) continue;
        if (c != '0' && c != '1') return refused("Eine Dualzahl hat nur die Ziffern 0 und 1.");
        value = value * 2 + (c - '0');
        // Stops one digit past the limit: value cannot grow with the length of the line, and
        // digits still shows the excess to the checks below.
        if (++digits > maxDigits) break;
    }
    if (digits == 0) return refused("Bitte eine Dualzahl eingeben.");
    // Tested before the maximum, so that a word one digit too long is told its exact width. With
    // exactDigits 0 any length up to maxDigits passes: 101 and 0101 both read as 5.
    if (exactDigits > 0 && digits != exactDigits)
        return refused("Das Wort hat genau " + decimalText(exactDigits) +
                       (exactDigits == 1 ? " Stelle." : " Stellen."));
    if (digits > maxDigits) return refused(digitsHint(maxDigits));
    return {value, {}};
}

Parsed parseDecimal(std::string_view text, int maxDigits) {
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        // Blanks after the sign are dropped, so "- 7" reads as -7. A lone "-" leaves an empty
        // text, refused just below.
        text = trimmed(text.substr(1));
    }
    if (text.empty()) return refused("Bitte eine Zahl eingeben.");
    long value = 0;
    int digits = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return refused("Bitte nur Ziffern eingeben, z. B. 42 oder -7."_cp);
        value = value * 10 + (c - '0');
        // The sign does not count as a digit but leading zeros do: with maxDigits 3, -128 passes
        // and 0042 is refused.
        if (++digits > maxDigits) return refused(digitsHint(maxDigits));
    }
    return {negative ? -value : value, {}};
}

// Reads 1F, 0x1F and 1Fh alike as 1 * 16 + 15 = 31. Only one of the two marks is removed, so 0x1Fh
// is refused at its h.
Parsed parseHex(std::string_view text, int maxDigits) {
    if (text.size() >= 2 && text[0] == '0' && lower(text[1]) == 'x')
        text.remove_prefix(2);
    else if (!text.empty() && lower(text.back()) == 'h')
        text.remove_suffix(1);
    if (text.empty()) return refused("Bitte eine Hexadezimalzahl eingeben.");
    long value = 0;
    int digits = 0;
    for (char c : text) {
        const char l = lower(c);
        int digit;
        if (l >= '0' && l <= '9')
            digit = l - '0';
        else if (l >= 'a' && l <= 'f')
            digit = l - 'a' + 10;
        else
            return refused("Hexziffern sind 0 ... 9 und A ... F.");
        value = value * 16 + digit;
        if (++digits > maxDigits) return refused(digitsHint(maxDigits));
    }
    return {value, {}};
}

// Compares the whole word in lower case: "J" and "Ja" count as yes, "jaja" as neither, which gives
// nullopt.
std::optional<bool> parseYesNo(std::string_view text) {
    std::string word;
    for (char c : text) word += lower(c);
    if (word == "j" || word == "ja") return true;
    if (word == "n" || word == "nein") return false;
    return std::nullopt;
}

constexpr std::string_view kYesNoHint = "Bitte j (ja) oder n (nein) eingeben.";

Checked verdict(bool right) { return {right ? Verdict::Right : Verdict::Wrong, {}}; }
Checked malformed(std::string hint) { return {Verdict::Malformed, std::move(hint)}; }

// "1101 R 10", "1101 r 10" or "1101 10".
Checked checkQuotientRemainder(const Answer& answer, std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isBlank(text[i])) ++i;
        if (i >= text.size()) break;
        // The r ends a number and is a part of its own, so "1101R10" without blanks splits the
        // same way as "1101 R 10".
        if (lower(text[i]) == 'r') {
            parts.push_back(text.substr(i, 1));
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < text.size() && !isBlank(text[i]) && lower(text[i]) != 'r') ++i;
        parts.push_back(text.substr(start, i - start));
    }
    // Only an r between two other parts is dropped. In "1101 R" it stays as the second part, and
    // parseDual refuses it.
    if (parts.size() == 3 && lower(parts[1].front()) == 'r' && parts[1].size() == 1)
        parts.erase(parts.begin() + 1);
    constexpr std::string_view hint = "Quotient und Rest dual, z. B. 1101 R 10.";
    // Blanks separate the parts here, so unlike a plain dual answer a number must be typed without
    // gaps: "11 01 R 10" has four parts and is malformed.
    if (parts.size() != 2) return malformed(std::string(hint));
    const Parsed q = parseDual(parts[0], 0, answer.maxDigits);
    if (!q.value) return malformed(q.hint);
    const Parsed r = parseDual(parts[1], 0, answer.maxDigits);
    if (!r.value) return malformed(r.hint);
    return verdict(*q.value == answer.value && *r.value == answer.second);
}

// "j K": the verdict, a blank, the character.
Checked checkYesNoCharacter(const Answer& answer, std::string_view text) {
    constexpr std::string_view hint = "j oder n, dann das Zeichen, z. B. j K.";
    // The text is already trimmed, so "j K" with three characters is the shortest form. The blank
    // must be the second character, which rules out "ja K".
    if (text.size() < 3 || !isBlank(text[1])) return malformed(std::string(hint));
    const auto yes = parseYesNo(text.substr(0, 1));
    const std::string_view character = trimmed(text.substr(1));
    if (!yes || character.size() != 1) return malformed(std::string(hint));
    // The character is compared exactly, upper and lower case being different. Without the cast, a
    // character from 128 up could turn negative and never equal its code.
    return verdict((*yes ? 1 : 0) == answer.value &&
                   static_cast<unsigned char>(character[0]) == answer.second);
}

// "1 5" (one error, at position 5), "1, 5" or "2" (two errors).
Checked checkErrorsAndPosition(const Answer& answer, std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (isBlank(text[i]) || text[i] == ',')) ++i;
        const std::size_t start = i;
        while (i < text.size() && !isBlank(text[i]) && text[i] != ',') ++i;
        if (i > start) parts.push_back(text.substr(start, i - start));
    }
    const std::string hint(
        "Die Zahl der Fehler, bei einem Fehler dazu seine Stelle: z. B. 1 5 oder 2."_cp);
    if (parts.empty() || parts.size() > 2) return malformed(hint);
    const Parsed errors = parseDecimal(parts[0], 1);
    // A count other than 1 or 2 is a matter of form and asks again; it is not judged wrong.
    if (!errors.value || (*errors.value != 1 && *errors.value != 2)) return malformed(hint);
    if (*errors.value == 2) {
        // Two errors have no position to name, so "2 5" is malformed, while a plain "2" is judged
        // by the count alone.
        if (parts.size() != 1) return malformed(hint);
        return verdict(answer.value == 2);
    }
    if (parts.size() != 2) return malformed(hint);
    const Parsed position = parseDecimal(parts[1], 1);
    // A position outside 1 to 8 also asks again, whatever the right answer is.
    if (!position.value || *position.value < 1 || *position.value > 8) return malformed(hint);
    return verdict(answer.value == 1 && *position.value == answer.second);
}

}  // namespace

Checked checkAnswer(const Answer& answer, std::string_view typed) {
    const std::string_view text = trimmed(typed);
    // The parsers and checks below rely on this: they get a text that starts and ends with a
    // character other than a blank.
    if (text.empty()) return malformed("Bitte eine Antwort eingeben.");
    switch (answer.form) {
        case AnswerForm::Dual:
        case AnswerForm::Decimal:
        case AnswerForm::Hex: {
            const Parsed p = answer.form == AnswerForm::Dual
                                 ? parseDual(text, answer.exactDigits, answer.maxDigits)
                             : answer.form == AnswerForm::Decimal
                                 ? parseDecimal(text, answer.maxDigits)
                                 : parseHex(text, answer.maxDigits);
            if (!p.value) return malformed(p.hint);
            // p.value is known to be set here, so an alternative without a value cannot match it
            // by both being empty.
            return verdict(*p.value == answer.value || p.value == answer.alternative);
        }
        case AnswerForm::YesNo: {
            const auto yes = parseYesNo(text);
            if (!yes) return malformed(std::string(kYesNoHint));
            return verdict((*yes ? 1 : 0) == answer.value);
        }
        case AnswerForm::QuotientRemainder: return checkQuotientRemainder(answer, text);
        case AnswerForm::YesNoCharacter: return checkYesNoCharacter(answer, text);
        case AnswerForm::Pulses: {
            const ParsedPulses p = parsePulses(text, answer.exactDigits);
            if (!p.packed) return malformed(p.hint);
            return verdict(*p.packed == answer.value);
        }
        case AnswerForm::ErrorsAndPosition: return checkErrorsAndPosition(answer, text);
    }
    // Reached only by a form that has no case above, since each case returns.
    return malformed("Bitte eine Antwort eingeben.");
}

}  // namespace exercises
