/*
 * Builds one JSON object by appending to a single string from left to right. The helpers each add
 * a key with its value, and the last character written so far decides whether a comma goes first,
 * so no other state is kept. Texts are turned from code page 437 into UTF-8 before they are
 * escaped. The round's own fields come first, then an array with one object per task.
 */
#include "exercises/round_report.h"

#include "exercises/preset.h"
#include "gfx/cp437.h"
#include "gfx/numbers.h"

namespace exercises {

namespace {

// A JSON string of UTF-8 text: quotes, backslashes and control characters
// escaped.
void appendString(std::string& out, std::string_view utf8) {
    out += '"';
    for (const char c : utf8) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    constexpr char kHex[] = "0123456789abcdef";
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 15];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

// Needs a non-empty `out`. A text value ending in a brace does not upset the comma test, because
// its closing quote comes after it.
void appendKey(std::string& out, std::string_view key) {
    if (out.back() != '{') out += ',';
    appendString(out, key);
    out += ':';
}

void appendText(std::string& out, std::string_view key, std::string_view cp437Text) {
    appendKey(out, key);
    appendString(out, cp437::toUtf8(cp437Text));
}

void appendNumber(std::string& out, std::string_view key, long value) {
    appendKey(out, key);
    out += std::to_string(value);
}

// Seconds to the hundredth, as a JSON number.
void appendSeconds(std::string& out, std::string_view key, double seconds) {
    appendKey(out, key);
    // A negative or NaN time fails the comparison and is written as zero; JSON has no NaN.
    out += gfx::fixedDecimals(seconds > 0 ? seconds : 0.0, 2);
}

// YesNoCharacter does not count: its answer also holds a character, so it is reported as fill-in.
bool isYesNo(const Task& task) { return task.answer.form == AnswerForm::YesNo; }

}  // namespace

std::string roundReportJson(const RoundResult& r) {
    const KindInfo& kind = infoOf(r.kind);
    std::string out = "{";
    appendText(out, "kind", kind.id);
    // The kind as links and start options name it: what a platform shows.
    appendText(out, "link", linkNameOf(r.kind));
    appendText(out, "kindName", kind.name);
    appendNumber(out, "level", r.level);
    appendNumber(out, "round", r.roundNumber);
    appendText(out, "name", r.pupilName);
    appendNumber(out, "right", r.rightCount());
    appendNumber(out, "total", static_cast<long>(r.tasks.size()));
    appendSeconds(out, "seconds", r.seconds);
    appendKey(out, "tasks");
    out += '[';
    for (const TaskResult& t : r.tasks) {
        // Each task ends in a brace, so the bracket is last only before the first one; a round
        // without tasks gives an empty array.
        if (out.back() != '[') out += ',';
        out += '{';
        appendText(out, "id", t.task.id);
        appendText(out, "type", isYesNo(t.task) ? "true-false" : "fill-in");
        appendText(out, "prompt", t.task.prompt);
        appendText(out, "answer", t.answer);
        appendText(out, "expected", t.task.rightText);
        appendKey(out, "correct");
        out += t.right ? "true" : "false";
        appendSeconds(out, "seconds", t.seconds);
        out += '}';
    }
    out += "]}";
    return out;
}

}  // namespace exercises
