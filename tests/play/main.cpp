// playtest: plays the real game from a script. README.md lists the options and the commands.
#include "Script.h"

#include <fstream>
#include <iostream>

namespace {

struct CommandLine {
    play::PlaythroughOptions playthrough;
    std::string script;
};

// Reads the options in any order; a repeated one replaces the earlier value, as does a second
// script name.
CommandLine parseCommandLine(play::Arguments words) {
    CommandLine line;
    for (auto word = words.begin(); word != words.end(); ++word) {
        // Steps the loop's own iterator onto the value, so the loop does not take it for an
        // option.
        const auto value = [&]() -> const std::string& {
            if (word + 1 == words.end())
                throw play::Failure(*word + " needs a value");
            return *++word;
        };
        if (*word == "--data") {
            line.playthrough.dataDirectory = value();
        } else if (*word == "--assets") {
            line.playthrough.assetDirectory = value();
        } else if (*word == "--size") {
            const std::string& size = value();
            // For 800x600 the x is at 3, giving 800 and 600. Without an x, npos + 1 wraps to 0 and
            // the single number serves as both.
            line.playthrough.width = static_cast<int>(play::toInteger(size.substr(0, size.find('x'))));
            line.playthrough.height = static_cast<int>(play::toInteger(size.substr(size.find('x') + 1)));
        } else if (*word == "--seed") {
            line.playthrough.seed = static_cast<std::uint32_t>(play::toInteger(value()));
        } else if (*word == "--lang") {
            line.playthrough.russian = value() == "ru";
        } else if (*word == "--manual-host") {
            line.playthrough.manualHost = true;
        } else if (word->starts_with("--")) {
            throw play::Failure("no such option: " + *word);
        } else {
            line.script = *word;
        }
    }
    if (line.playthrough.dataDirectory.empty())
        throw play::Failure("--data DIR is required");
    return line;
}

} // namespace

int main(int count, char** arguments) try {
    const CommandLine line = parseCommandLine(play::Words(arguments + 1, arguments + count));
    std::ifstream file(line.script);
    // An empty name leaves the stream unopened too, but then standard input is played instead.
    if (!line.script.empty() && !file)
        throw play::Failure("cannot read " + line.script);

    play::Playthrough playthrough(line.playthrough);
    // The exit status is 0 at the end of the script and 1 when an error stopped a script file.
    // Exceptions that arrive here, such as a bad option, give 2.
    return play::Script(playthrough, std::cout).play(line.script.empty() ? std::cin : file, line.script) ? 0 : 1;
} catch (const std::exception& error) {
    std::cout << "error: " << error.what() << std::endl;
    return 2;
}
