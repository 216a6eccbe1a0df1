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

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// A number read from a typed answer, or the hint why it is none.
struct Parsed {
    std::optional<long> value;
    std::string hint;
};

Parsed refused(std::string_view hint) { return {std::nullopt, std::string(hint)}; }

std::string digitsHint(int maxDigits) {
    return std::string("Zu viele Stellen: höchstens "_cp) + decimalText(maxDigits) + ".";
}

// Dual digits with blanks anywhere between them. A number (no fixed
// width) may have leading zeros up to a whole byte: 00001100 for 12.
Parsed parseDual(std::string_view text, int exactDigits, int maxDigits) {
    const int mostTyped = exactDigits > 0 ? exactDigits : (maxDigits + 7) / 8 * 8;
    long value = 0;
    int digits = 0, significant = 0;
    for (char c : text) {
        if (isBlank(c)) continue;
        if (c != '0' && c != '1') return refused("Eine Dualzahl hat nur die Ziffern 0 und 1.");
        value = value * 2 + (c - '0');
        if (value != 0) ++significant;
        if (++digits > mostTyped) break;
    }
    if (digits == 0) return refused("Bitte eine Dualzahl eingeben.");
    if (exactDigits == 1 && digits != 1) return refused("Ein Bit: 0 oder 1.");
    if (exactDigits > 0 && digits != exactDigits)
        return refused("Das Wort hat genau " + decimalText(exactDigits) + " Stellen.");
    if (digits > mostTyped || significant > maxDigits) return refused(digitsHint(maxDigits));
    return {value, {}};
}

Parsed parseDecimal(std::string_view text, int maxDigits) {
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text = trimmed(text.substr(1));
    }
    if (text.empty()) return refused("Bitte eine Zahl eingeben.");
    long value = 0;
    int digits = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return refused("Bitte nur Ziffern eingeben, z. B. 42 oder -7."_cp);
        value = value * 10 + (c - '0');
        if (++digits > maxDigits) return refused(digitsHint(maxDigits));
    }
    return {negative ? -value : value, {}};
}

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

// A decimal with a comma or a point and up to two decimals, in hundredths,
// with the number of decimals typed.
struct Hundredths {
    std::optional<long> value;
    int decimals = 0;
    std::string hint;
};

Hundredths parseHundredths(std::string_view text, int maxDigits) {
    constexpr std::string_view hint = "Bitte eine Zahl eingeben, z. B. 48 oder 49,9."_cp;
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text = trimmed(text.substr(1));
    }
    long value = 0;
    int digits = 0, decimals = 0;
    bool point = false;
    for (char c : text) {
        if ((c == ',' || c == '.') && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') return {std::nullopt, 0, std::string(hint)};
        value = value * 10 + (c - '0');
        if (point && ++decimals > 2)
            return {std::nullopt, 0, std::string("Höchstens zwei Nachkommastellen."_cp)};
        if (!point && ++digits > maxDigits) return {std::nullopt, 0, digitsHint(maxDigits)};
    }
    if (digits == 0) return {std::nullopt, 0, std::string(hint)};
    for (int d = decimals; d < 2; ++d) value *= 10;
    return {negative ? -value : value, decimals, {}};
}

// Whether `typed` (hundredths, `decimals` typed) is `exact` rounded to
// that many decimals, halves away from zero.
bool roundsTo(long typed, int decimals, long exact) {
    const long step = decimals == 0 ? 100 : decimals == 1 ? 10 : 1;
    const long magnitude = exact < 0 ? -exact : exact;
    const long rounded = (magnitude + step / 2) / step * step;
    return typed == (exact < 0 ? -rounded : rounded);
}

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    return true;
}

// The units a pupil may write after a number.
constexpr std::string_view kUnits[] = {"dB",  "V",  "mV",  "kbit/s", "bit/s", "Mbit/s",
                                       "kHz", "Hz", "MHz", "Bit",    "s",     "ms"};

// Takes a unit off the end of a number: the task's own goes, another
// known one gets a hint; anything else is left for the number's check.
struct Unitless {
    std::string_view number;
    std::string hint;
};

Unitless withoutUnit(std::string_view text, std::string_view unit) {
    std::size_t end = text.size();
    while (end > 0 &&
           (std::isalpha(static_cast<unsigned char>(text[end - 1])) || text[end - 1] == '/'))
        --end;
    const std::string_view suffix = text.substr(end);
    if (suffix.empty() || end == 0) return {text, {}};
    for (std::string_view known : kUnits)
        if (sameIgnoringCase(suffix, known)) {
            if (!unit.empty() && sameIgnoringCase(suffix, unit))
                return {trimmed(text.substr(0, end)), {}};
            if (unit.empty()) return {text, "Hier ist nur die Zahl gefragt, ohne Einheit."};
            return {text, join({"Die Einheit ist hier ", unit, "."})};
        }
    return {text, {}};
}

// 2421 weights of a tetrade.
unsigned aikenWeight(unsigned tetrade) {
    return 2 * ((tetrade >> 3) & 1u) + 4 * ((tetrade >> 2) & 1u) + 2 * ((tetrade >> 1) & 1u) +
           (tetrade & 1u);
}

// A word whose every tetrade has the digit's 2421 weight, but not the
// Aiken word: the rule that 0 ... 4 begin with 0 and 5 ... 9 with 1 missed.
bool aikenWeightsOnly(long typed, long right, int digits) {
    if (typed == right) return false;
    for (int d = 0; d < digits; d += 4) {
        const auto t = static_cast<unsigned>((typed >> d) & 0xF);
        const auto r = static_cast<unsigned>((right >> d) & 0xF);
        if (aikenWeight(t) != aikenWeight(r)) return false;
    }
    return true;
}

// "Überlauf" in any case, or written "Ueberlauf" where no Ü is at hand.
bool isOverflowWord(std::string_view text) {
    return sameIgnoringCase(text, "Überlauf"_cp) || sameIgnoringCase(text, "überlauf"_cp) ||
           sameIgnoringCase(text, "ueberlauf");
}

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

// "1101 R 10", "1101 r 10", "1101 Rest 10" or "1101 10".
Checked checkQuotientRemainder(const Answer& answer, std::string_view typed) {
    // "Rest" in any case counts as R.
    std::string normal;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        if (i + 4 <= typed.size() && sameIgnoringCase(typed.substr(i, 4), "rest")) {
            normal += " R ";
            i += 3;
        } else {
            normal += typed[i];
        }
    }
    const std::string_view text = normal;
    std::vector<std::string_view> parts;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isBlank(text[i])) ++i;
        if (i >= text.size()) break;
        if (lower(text[i]) == 'r') {
            parts.push_back(text.substr(i, 1));
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < text.size() && !isBlank(text[i]) && lower(text[i]) != 'r') ++i;
        parts.push_back(text.substr(start, i - start));
    }
    if (parts.size() == 3 && lower(parts[1].front()) == 'r' && parts[1].size() == 1)
        parts.erase(parts.begin() + 1);
    constexpr std::string_view hint = "Quotient und Rest dual, z. B. 1101 R 10.";
    if (parts.size() != 2) return malformed(std::string(hint));
    const Parsed q = parseDual(parts[0], 0, answer.maxDigits);
    if (!q.value) return malformed(q.hint);
    const Parsed r = parseDual(parts[1], 0, answer.maxDigits);
    if (!r.value) return malformed(r.hint);
    return verdict(*q.value == answer.value && *r.value == answer.second);
}

// "j K": the verdict (j, ja, n, nein), a blank or none, the character.
// The longer word is tried first; "ja" alone is j and the character a.
Checked checkYesNoCharacter(const Answer& answer, std::string_view text) {
    constexpr std::string_view hint = "j oder n, dann das Zeichen, z. B. j K.";
    for (const std::string_view word : {"nein", "ja", "j", "n"}) {
        if (text.size() <= word.size() || !sameIgnoringCase(text.substr(0, word.size()), word))
            continue;
        const std::string_view character = trimmed(text.substr(word.size()));
        if (character.size() != 1) continue;
        const bool yes = lowerAscii(word[0]) == 'j';
        return verdict((yes ? 1 : 0) == answer.value &&
                       static_cast<unsigned char>(character[0]) == answer.second);
    }
    return malformed(std::string(hint));
}

Checked checkRounded(const Answer& answer, std::string_view text) {
    const Hundredths h = parseHundredths(text, answer.maxDigits);
    if (!h.value) return malformed(h.hint);
    for (long exact : answer.hundredths)
        if (roundsTo(*h.value, h.decimals, exact)) return verdict(true);
    return verdict(false);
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
    if (!errors.value || (*errors.value != 1 && *errors.value != 2)) return malformed(hint);
    if (*errors.value == 2) {
        if (parts.size() != 1) return malformed(hint);
        return verdict(answer.value == 2);
    }
    if (parts.size() != 2) return malformed(hint);
    const Parsed position = parseDecimal(parts[1], 1);
    if (!position.value || *position.value < 1 || *position.value > 8) return malformed(hint);
    return verdict(answer.value == 1 && *position.value == answer.second);
}

}  // namespace

Checked checkAnswer(const Answer& answer, std::string_view typed) {
    std::string_view text = trimmed(typed);
    if (text.empty()) return malformed("Bitte eine Antwort eingeben.");
    if (answer.form == AnswerForm::Decimal || answer.form == AnswerForm::Rounded) {
        const Unitless u = withoutUnit(text, answer.unit);
        if (!u.hint.empty()) return malformed(u.hint);
        text = u.number;
    }
    switch (answer.form) {
        case AnswerForm::Dual:
        case AnswerForm::Decimal:
        case AnswerForm::Hex: {
            if (answer.overflowAllowed && isOverflowWord(text)) return verdict(answer.overflow);
            const Parsed p = answer.form == AnswerForm::Dual
                                 ? parseDual(text, answer.exactDigits, answer.maxDigits)
                             : answer.form == AnswerForm::Decimal
                                 ? parseDecimal(text, answer.maxDigits)
                                 : parseHex(text, answer.maxDigits);
            if (!p.value) return malformed(p.hint);
            if (answer.aikenWord && aikenWeightsOnly(*p.value, answer.value, answer.exactDigits))
                return malformed(std::string(
                    "Richtig gewichtet, aber der Aiken-Code schreibt 5 ... 9 mit führender 1 "
                    "(und 0 ... 4 mit führender 0)."_cp));
            if (answer.overflow) return verdict(false);
            return verdict(*p.value == answer.value || p.value == answer.alternative);
        }
        case AnswerForm::Rounded: return checkRounded(answer, text);
        case AnswerForm::YesNo: {
            const auto yes = parseYesNo(text);
            if (!yes) return malformed(std::string(kYesNoHint));
            return verdict((*yes ? 1 : 0) == answer.value);
        }
        case AnswerForm::QuotientRemainder: return checkQuotientRemainder(answer, text);
        case AnswerForm::YesNoCharacter: return checkYesNoCharacter(answer, text);
        case AnswerForm::ErrorsAndPosition: return checkErrorsAndPosition(answer, text);
        case AnswerForm::Pulses: {
            const ParsedPulses p = parsePulses(text, answer.exactDigits);
            if (!p.packed) return malformed(p.hint);
            return verdict(*p.packed == answer.value);
        }
    }
    return malformed("Bitte eine Antwort eingeben.");
}

}  // namespace exercises
