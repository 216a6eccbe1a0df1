/*
 * Reads a program's arguments against a table of options in one pass, hands each value to its
 * option's take function, and lays out the same table as help text. A non-empty refusal in the
 * Reading is both the result and the stop signal: the loops of Reader test it before going on.
 * Options act as they are met, so those before a refused argument have already taken effect when
 * read returns.
 */
#include "platform/common/command_line.h"

#include <algorithm>

#include "platform/common/printable_text.h"
#include "platform/common/translation.h"

namespace cli {

using platform::filled;

namespace {

const Option* byName(const Table& table, std::string_view name) {
    for (const Option& option : table)
        if (option.name == name) return &option;
    return nullptr;
}

const Option* byLetter(const Table& table, char letter) {
    // An option without a short form has letter 0; the first test keeps a null character in an
    // argument from matching it.
    for (const Option& option : table)
        if (option.letter != 0 && option.letter == letter) return &option;
    return nullptr;
}

// Good for a single run, which moves the result out. It refers to the caller's arguments and
// table, so both must outlive it.
class Reader {
public:
    Reader(const std::vector<std::string>& args, const Table& table, Others others)
        : args_(args), table_(table), others_(others) {}

    Reading run() {
        // i_ is a member because longOption moves it on when it uses up the next argument as a
        // value.
        for (i_ = 0; i_ < args_.size() && out_.refusal.empty(); ++i_) {
            const std::string& arg = args_[i_];
            if (arg == "--") {
                out_.rest.insert(out_.rest.end(), args_.begin() + long(i_) + 1, args_.end());
                break;
            }
            if (arg.size() > 2 && arg.compare(0, 2, "--") == 0) {
                longOption(arg);
            } else if (arg.size() > 1 && arg[0] == '-' && byLetter(table_, arg[1])) {
                // The first letter decides that this is a bundle; an unknown letter after it is
                // refused even under Others::Kept. A lone "-" never gets here and counts as a
                // plain argument.
                shortOptions(arg);
            } else if (others_ == Others::Kept) {
                out_.rest.push_back(arg);
            } else {
                out_.refusal =
                    arg.size() > 1 && arg[0] == '-'
                        ? filled(_("unknown option %s"), {platform::quoted(arg.substr(0, 2))})
                        : filled(_("unknown argument %s"), {platform::quoted(arg)});
            }
        }
        return std::move(out_);
    }

private:
    void longOption(const std::string& arg) {
        const std::size_t equals = arg.find('=');
        // For "--round=5" equals is 7, so the name is the 5 characters from index 2.
        const std::string name = arg.substr(2, equals == std::string::npos ? equals : equals - 2);
        const Option* option = byName(table_, name);
        if (!option) {
            if (others_ == Others::Kept)
                out_.rest.push_back(arg);
            else
                out_.refusal = filled(_("unknown option %s"), {platform::quoted("--" + name)});
            return;
        }
        std::string value;
        if (option->value.empty()) {
            if (equals != std::string::npos) {
                out_.refusal = filled(_("--%s takes no value"), {name});
                return;
            }
        } else if (equals != std::string::npos) {
            value = arg.substr(equals + 1);
        } else if (i_ + 1 < args_.size()) {
            // The next argument is the value whatever it looks like, even with leading dashes; the
            // increment keeps run() from reading it again.
            value = args_[++i_];
        } else {
            out_.refusal = filled(_("--%s needs a value"), {name});
            return;
        }
        take(*option, value);
    }

    // "-h", or a bundle of short switches; the first unknown letter is named.
    void shortOptions(const std::string& arg) {
        for (std::size_t k = 1; k < arg.size() && out_.refusal.empty(); ++k) {
            const Option* option = byLetter(table_, arg[k]);
            // An option that needs a value cannot be given by its letter and is reported as
            // unknown.
            if (!option || !option->value.empty())
                out_.refusal = filled(_("unknown option %s"),
                                      {platform::quoted("-" + std::string(1, arg[k]))});
            else
                take(*option, {});
        }
    }

    void take(const Option& option, const std::string& value) {
        const std::string name(option.name);
        // Checked before take is called, so a repeated option has no second effect. The long name
        // is compared, so a letter and its long form count as the same option.
        if (std::find(out_.given.begin(), out_.given.end(), name) != out_.given.end()) {
            out_.refusal = filled(_("--%s is given twice"), {name});
            return;
        }
        out_.given.push_back(name);
        if (option.take) out_.refusal = option.take(value);
    }

    const std::vector<std::string>& args_;
    const Table& table_;
    Others others_;
    std::size_t i_ = 0;
    Reading out_;
};

}  // namespace

Reading read(const std::vector<std::string>& args, const Table& table, Others others) {
    return Reader(args, table, others).run();
}

std::string refusal(std::string_view option, std::string_view needs, std::string_view value) {
    if (value.empty()) return filled(_("--%s needs %s"), {option, needs});
    return filled(_("--%s needs %s, not %s"), {option, needs, platform::quoted(value)});
}

std::string helpOf(const Table& table) {
    constexpr std::size_t kColumn = 23;
    std::string text;
    for (const Option& option : table) {
        std::string head = "  --" + std::string(option.name);
        if (!option.value.empty()) head += " " + platform::translated(option.value);
        // "  --round N" has 11 characters and gets 12 spaces; a head of 23 or more gets one.
        head += head.size() < kColumn ? std::string(kColumn - head.size(), ' ') : " ";
        const std::string helpText = platform::translated(option.help);
        // A view into helpText, which therefore has to stay alive through the loop.
        std::string_view help = helpText;
        // first makes sure that an option with an empty help still gets its line.
        for (bool first = true; first || !help.empty(); first = false) {
            const std::size_t end = help.find('\n');
            text += (first ? head : std::string(kColumn, ' ')) + std::string(help.substr(0, end)) +
                    "\n";
            help = end == std::string_view::npos ? std::string_view() : help.substr(end + 1);
        }
    }
    return text;
}

Table joined(Table first, const Table& second) {
    // Duplicate names are not looked for; byName would find the row of the first table.
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace cli
