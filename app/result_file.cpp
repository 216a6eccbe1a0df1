/*
 * Turns the bytes of handed-in result files into rows of the class table, or into a reason why a
 * file is skipped. classTableOf takes the files in name order and gives each to classRowOfResult,
 * which parses the JSON and lets rowOf check it. rowOf reads through a Fields object, which
 * remembers the first bad field, so the reading needs no error check after each value. Failures
 * are returned as text in a variant and not thrown.
 */
#include "app/result_file.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace program {

namespace {

using nlohmann::json;

// The most tasks a round has, and the longest name a pupil types (with
// room for a learning platform's longer ones).
constexpr long kMostTasks = 100;
constexpr std::size_t kLongestName = 200;

// Reads the fields of a result; the first field that is missing or out of
// range is remembered, and the row is then refused. No exceptions: the
// browser build has none.
class Fields {
public:
    // Keeps only a reference, so the JSON object must outlive the Fields.
    explicit Fields(const json& object) : object_(object) {}

    // Gives 0 on failure, which can look like a real value; results count only while `problem` is
    // empty. A number written as 3.0 is refused because it is not stored as an integer. The range
    // is checked on the long long, before the value is narrowed.
    long wholeNumber(std::string_view field, long lowest, long highest) {
        const auto at = object_.find(field);
        if (at == object_.end() || !at->is_number_integer()) return refuse(field), 0;
        const auto value = at->get<long long>();
        if (value < lowest || value > highest) return refuse(field), 0;
        return static_cast<long>(value);
    }

    // `longest` counts bytes, not letters: an "ü" in UTF-8 takes two. A text that is too long is
    // refused, not cut. Control characters are compared as unsigned char because bytes from 0x80
    // up could be negative as char and would then be replaced too, destroying umlauts.
    std::string text(std::string_view field, std::size_t longest) {
        const auto at = object_.find(field);
        if (at == object_.end() || !at->is_string()) return refuse(field), std::string();
        std::string s = at->get<std::string>();
        if (s.size() > longest) return refuse(field), std::string();
        // A line break or a control character in a name would break the
        // table's rows.
        std::replace_if(
            s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, ' ');
        return s;
    }

    double seconds() {
        const auto at = object_.find("seconds");
        if (at == object_.end() || !at->is_number()) return refuse("seconds"), 0;
        const double value = at->get<double>();
        if (!std::isfinite(value) || value < 0 || value > 1e7) return refuse("seconds"), 0;
        return value;
    }

    // The verdicts of the tasks, `total` of them.
    std::vector<bool> verdicts(long total) {
        const auto tasks = object_.find("tasks");
        if (tasks == object_.end() || !tasks->is_array() ||
            static_cast<long>(tasks->size()) != total)
            return refuse("tasks"), std::vector<bool>();
        std::vector<bool> verdicts;
        for (const json& task : *tasks) {
            // A task that is no object gets end() as its result, so the next line handles it
            // together with an object that has no "correct". A single bad task refuses the whole
            // list.
            const auto correct = task.is_object() ? task.find("correct") : task.end();
            if (correct == task.end() || !correct->is_boolean())
                return refuse("tasks"), std::vector<bool>();
            verdicts.push_back(correct->get<bool>());
        }
        return verdicts;
    }

    void refuse(std::string_view field) {
        // Keeps the first problem only: reading goes on after a failure, and later fields must not
        // overwrite the message.
        if (problem.empty())
            problem = "Das Feld „" + std::string(field) + "“ fehlt oder ist ungültig.";
    }

    std::string problem;

private:
    const json& object_;
};

std::variant<exercises::ClassRow, std::string> rowOf(const json& file) {
    Fields fields(file);
    exercises::ClassRow row;
    const auto kind = exercises::kindOfId(fields.text("kind", 40));
    // An unknown kind ends the reading at once; the fields after it are all read before `problem`
    // is looked at.
    if (!kind) return std::string("Die Aufgabenart ist unbekannt.");
    row.kind = *kind;
    row.level = static_cast<int>(fields.wholeNumber("level", 1, exercises::kLevelCount));
    row.roundNumber = static_cast<int>(fields.wholeNumber("round", 0, 9999));
    row.name = fields.text("name", kLongestName);
    // The group may be missing, but if it is there it must be a text of at most 20 bytes.
    if (file.contains("group")) row.group = fields.text("group", 20);
    row.right = static_cast<int>(fields.wholeNumber("right", 0, kMostTasks));
    const long total = fields.wholeNumber("total", 1, kMostTasks);
    row.seconds = fields.seconds();
    // Read only if everything before it was in order, because `total` is a placeholder 0 after a
    // failure and could not be compared with the tasks.
    if (fields.problem.empty()) row.verdicts = fields.verdicts(total);
    if (!fields.problem.empty()) return fields.problem;
    // Checks the file against itself: with "right" at 7 but only 6 tasks marked correct, it is
    // refused.
    if (std::count(row.verdicts.begin(), row.verdicts.end(), true) != row.right)
        return std::string("Die Zahl der richtigen Antworten passt nicht zu den Aufgaben.");
    return row;
}

}  // namespace

std::variant<exercises::ClassRow, std::string> classRowOfResult(std::string_view bytes) {
    // The last argument turns off exceptions, so broken input comes back as a discarded value,
    // which the next line tests.
    const json file = json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (file.is_discarded())
        return std::string(
            "Die Datei ist keine lesbare JSON-Datei (beschädigt oder unvollständig).");
    // A result names its kind and holds its tasks; a file without them
    // comes from some other program.
    if (!file.is_object() || !file.contains("kind") || !file.contains("tasks"))
        return std::string("Die Datei ist keine Ergebnisdatei von digitrans.");
    return rowOf(file);
}

exercises::ClassTable classTableOf(std::vector<HandedIn> files, std::optional<int> onlyRound) {
    std::sort(files.begin(), files.end(),
              [](const HandedIn& a, const HandedIn& b) { return a.name < b.name; });
    exercises::ClassTable table{.onlyRound = onlyRound};
    for (HandedIn& file : files) {
        // The size is checked here as well, for files whose bytes came from a caller that did not
        // check it. A problem noted earlier is kept.
        if (file.problem.empty() && file.bytes.size() > kLargestResult)
            file.problem = "Die Datei ist zu groß für eine Ergebnisdatei.";
        if (!file.problem.empty()) {
            table.skipped.push_back({.file = file.name, .reason = std::move(file.problem)});
            continue;
        }
        auto row = classRowOfResult(file.bytes);
        if (auto* reason = std::get_if<std::string>(&row)) {
            table.skipped.push_back({.file = file.name, .reason = std::move(*reason)});
            continue;
        }
        auto& result = std::get<exercises::ClassRow>(row);
        // A valid result of another round is left out silently, neither a row nor skipped. With
        // onlyRound 7, a file of round 8 disappears, while a damaged file is still listed as
        // skipped, since its round cannot be known.
        if (onlyRound && result.roundNumber != *onlyRound) continue;
        // Moving the row out below is fine because `row` is not used again in this pass; the file
        // name is copied in first, as rowOf does not know it.
        result.file = file.name;
        table.rows.push_back(std::move(result));
    }
    exercises::putInOrder(table);
    return table;
}

}  // namespace program
