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

struct Refusal {
    std::string reason;
};

[[noreturn]] void refuseField(std::string_view field) {
    throw Refusal{"Das Feld „" + std::string(field) + "“ fehlt oder ist ungültig."};
}

long wholeNumber(const json& object, std::string_view field, long lowest, long highest) {
    const auto at = object.find(field);
    if (at == object.end() || !at->is_number_integer()) refuseField(field);
    const auto value = at->get<long long>();
    if (value < lowest || value > highest) refuseField(field);
    return static_cast<long>(value);
}

std::string text(const json& object, std::string_view field, std::size_t longest) {
    const auto at = object.find(field);
    if (at == object.end() || !at->is_string()) refuseField(field);
    std::string s = at->get<std::string>();
    if (s.size() > longest) refuseField(field);
    // A line break or a control character in a name would break the
    // table's rows.
    std::replace_if(
        s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, ' ');
    return s;
}

double seconds(const json& object) {
    const auto at = object.find("seconds");
    if (at == object.end() || !at->is_number()) refuseField("seconds");
    const double value = at->get<double>();
    if (!std::isfinite(value) || value < 0 || value > 1e7) refuseField("seconds");
    return value;
}

exercises::ClassRow rowOf(const json& file) {
    exercises::ClassRow row;
    const auto kind = exercises::kindOfId(text(file, "kind", 40));
    if (!kind) throw Refusal{"Die Aufgabenart ist unbekannt."};
    row.kind = *kind;
    row.level = static_cast<int>(wholeNumber(file, "level", 1, exercises::kLevelCount));
    row.roundNumber = static_cast<int>(wholeNumber(file, "round", 0, 9999));
    row.name = text(file, "name", kLongestName);
    if (file.contains("group")) row.group = text(file, "group", 20);
    row.right = static_cast<int>(wholeNumber(file, "right", 0, kMostTasks));
    const long total = wholeNumber(file, "total", 1, kMostTasks);
    row.seconds = seconds(file);
    const json& tasks = file.at("tasks");
    if (!tasks.is_array() || static_cast<long>(tasks.size()) != total) refuseField("tasks");
    int right = 0;
    for (const json& task : tasks) {
        const auto correct = task.is_object() ? task.find("correct") : task.end();
        if (correct == task.end() || !correct->is_boolean()) refuseField("tasks");
        row.verdicts.push_back(correct->get<bool>());
        right += row.verdicts.back() ? 1 : 0;
    }
    if (right != row.right)
        throw Refusal{"Die Zahl der richtigen Antworten passt nicht zu den Aufgaben."};
    return row;
}

}  // namespace

std::variant<exercises::ClassRow, std::string> classRowOfResult(std::string_view bytes) {
    json file;
    try {
        file = json::parse(bytes.begin(), bytes.end());
    } catch (const json::exception&) {
        return std::string(
            "Die Datei ist keine lesbare JSON-Datei (beschädigt oder unvollständig).");
    }
    // A result names its kind and holds its tasks; a file without them
    // comes from some other program.
    if (!file.is_object() || !file.contains("kind") || !file.contains("tasks"))
        return std::string("Die Datei ist keine Ergebnisdatei von digitrans.");
    try {
        return rowOf(file);
    } catch (const Refusal& r) {
        return r.reason;
    }
}

}  // namespace program
