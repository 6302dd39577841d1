/*
 * Turns scenario text into a list of commands. LoadScenarioFile reads the bytes and hands them to
 * ParseScenario, which cuts them into lines and passes the words of each non-blank line to
 * ParseLine. ParseLine looks the verb up in kVerbs, a table built at compile time from the
 * alternatives of Verb, and lets the verb's own Parse read the arguments. A bad line throws, so
 * the caller gets the whole list or nothing.
 */
#include "app/driver/scenario.h"

#include <array>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

namespace fd::driver {
namespace {

/// How the parser finds a verb: its name as written and the reader of its arguments.
struct VerbEntry {
    std::string_view name;
    Verb (*parse)(LineParser&);
};

// Gives every verb's Parse the one signature a table entry can point to. Building the variant by
// type needs T to occur just once in Verb.
template <class T>
Verb ParseAs(LineParser& parser) {
    return Verb(std::in_place_type<T>, T::Parse(parser));
}

// Expands the indices 0, 1, 2 and so on into one entry per alternative of Verb, so a verb added to
// the variant reaches the table without a second list to maintain.
template <size_t... I>
constexpr auto MakeVerbTable(std::index_sequence<I...>) {
    return std::array<VerbEntry, sizeof...(I)>{
        VerbEntry{std::variant_alternative_t<I, Verb>::kName,
                  &ParseAs<std::variant_alternative_t<I, Verb>>}...};
}

constexpr auto kVerbs = MakeVerbTable(std::make_index_sequence<std::variant_size_v<Verb>>());

[[noreturn]] void Throw(const std::string& file, int line, std::string message) {
    throw ScenarioError(file, line, std::move(message));
}

// The first word of two-word commands ("prefs set", "expect log").
bool IsGroup(std::string_view word) {
    for (const VerbEntry& entry : kVerbs) {
        size_t blank = entry.name.find(' ');
        // "prefs set" has its blank at 5, so its group is "prefs"; a one-word name has no blank
        // and forms no group.
        if (blank != std::string_view::npos && entry.name.substr(0, blank) == word) {
            return true;
        }
    }
    return false;
}

// "set, set-string or clear" for the group's second words.
std::string GroupChoices(std::string_view group) {
    std::vector<std::string_view> choices;
    for (const VerbEntry& entry : kVerbs) {
        // The size test comes first because it keeps the index on the next line in range; the
        // blank then rules out names that merely begin with the same letters.
        if (entry.name.size() > group.size() && entry.name.starts_with(group) &&
            entry.name[group.size()] == ' ') {
            choices.push_back(entry.name.substr(group.size() + 1));
        }
    }
    std::string out;
    for (size_t i = 0; i < choices.size(); ++i) {
        if (i > 0) {
            out += i + 1 == choices.size() ? " or " : ", ";
        }
        out += choices[i];
    }
    return out;
}

// Needs at least one word, since words[0] is read unchecked; ParseScenario skips lines without
// words.
Command ParseLine(const std::vector<Word>& words, const std::string& file, int line) {
    const Word& first = words[0];
    auto fail = [&](std::string message) { Throw(file, line, std::move(message)); };
    if (first.quoted) {
        fail("a line starts with a command, got text " + QuoteText(first.text));
    }
    std::string name = first.text;
    size_t argumentStart = 1;
    if (IsGroup(first.text)) {
        if (words.size() < 2 || words[1].quoted) {
            fail(first.text + " needs one of " + GroupChoices(first.text));
        }
        name += " " + words[1].text;
        argumentStart = 2;
    }
    for (const VerbEntry& entry : kVerbs) {
        if (entry.name == name) {
            LineParser parser(words, argumentStart, name, file, line);
            Command command{line, entry.parse(parser)};
            // Runs after the verb has taken its arguments, so words it left over are dealt with
            // here and not in each Parse.
            parser.End();
            return command;
        }
    }
    if (argumentStart == 2) {
        fail("unknown command " + QuoteText(name) + "; " + first.text + " takes " +
             GroupChoices(first.text));
    }
    // Calls Throw directly because it is [[noreturn]]; the fail lambda is not, and the compiler
    // would see a path that returns no Command.
    Throw(file, line, "unknown command " + QuoteText(name));
}

}  // namespace

std::vector<Command> ParseScenario(std::string_view source, std::string_view fileName) {
    const std::string file(fileName);
    // Editors on some systems put a byte-order mark at the start of a UTF-8 file.
    if (source.starts_with("\xEF\xBB\xBF")) {
        source.remove_prefix(3);
    }
    std::vector<Command> commands;
    int lineNumber = 0;
    size_t start = 0;
    while (start < source.size()) {
        size_t end = source.find('\n', start);
        if (end == std::string_view::npos) {
            end = source.size();
        }
        std::string_view line = source.substr(start, end - start);
        // For a last line without a newline, end is source.size(), so start passes it and the loop
        // ends. A final newline likewise adds no extra line.
        start = end + 1;
        ++lineNumber;
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        std::vector<Word> words = SplitWords(line, file, lineNumber);
        if (!words.empty()) {
            commands.push_back(ParseLine(words, file, lineNumber));
        }
    }
    return commands;
}

std::vector<Command> LoadScenarioFile(const std::filesystem::path& file) {
    const std::string name = file.string();
    std::error_code ec;
    // On some systems a directory opens like a file and fails only when read, so it is ruled out
    // first. With ec the check itself does not throw; if it fails, the open below reports the
    // trouble.
    if (std::filesystem::is_directory(file, ec)) {
        throw ScenarioError(name, 0, "cannot read scenario file: it is a directory");
    }
    // Cleared so that an old error is not reported as the reason this open failed.
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        // Copied at once, before building the message can change errno.
        int error = errno;
        throw ScenarioError(
            name, 0,
            "cannot read scenario file: " +
                (error != 0 ? std::generic_category().message(error) : std::string("open failed")));
    }
    std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        throw ScenarioError(name, 0, "cannot read scenario file: read failed");
    }
    return ParseScenario(source, name);
}

std::string_view CommandName(const Command& command) {
    return std::visit([](const auto& verb) { return std::decay_t<decltype(verb)>::kName; },
                      command.verb);
}

}  // namespace fd::driver
