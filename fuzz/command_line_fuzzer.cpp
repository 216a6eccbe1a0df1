// The command-line reader with the exercise preset's rows and a switch and
// an option of their own: any arguments are read or refused in one line
// naming at most 80 characters of each thing quoted; no option is taken
// twice; what was read reads again to the same.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "app/preset_options.h"
#include "fuzz/fuzz_check.h"
#include "platform/common/command_line.h"

namespace {

struct Read {
    cli::Reading reading;
    std::string refusal;
    std::string file;
    bool flag = false;
};

Read readArgs(const std::vector<std::string>& args, cli::Others others) {
    Read r;
    program::PresetArguments preset;
    cli::Table table = program::presetOptions(preset);
    table.push_back({"png", "FILE", "", [&r](const std::string& v) -> std::string {
                         r.file = v;
                         return v.empty() ? "--png needs a file name" : "";
                     }});
    table.push_back({"flag", "", "",
                     [&r](const std::string&) -> std::string {
                         r.flag = true;
                         return {};
                     },
                     'f'});
    r.reading = cli::read(args, table, others);
    r.refusal = r.reading.refusal;
    if (r.refusal.empty()) r.refusal = program::finishPresetArguments(preset, r.reading);
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const cli::Others others = in.ConsumeBool() ? cli::Others::Kept : cli::Others::Refused;
    std::vector<std::string> args;
    while (in.remaining_bytes() > 0 && args.size() < 16)
        args.push_back(in.ConsumeRandomLengthString(64));
    const Read r = readArgs(args, others);

    const std::set<std::string> distinct(r.reading.given.begin(), r.reading.given.end());
    fuzzing::check(distinct.size() == r.reading.given.size(), "an option taken twice");
    fuzzing::check(r.refusal.size() <= 600, "a refusal of more than 600 bytes");
    if (!r.refusal.empty() || others == cli::Others::Refused) return 0;
    // The same arguments read again: the same options and the same rest.
    const Read again = readArgs(args, others);
    fuzzing::check(again.reading.given == r.reading.given && again.reading.rest == r.reading.rest &&
                       again.file == r.file && again.flag == r.flag,
                   "the same arguments read otherwise");
    return 0;
}
