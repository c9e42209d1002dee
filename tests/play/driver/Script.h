// The script language around the commands: variables, definitions, tables, repetition and included files.
#pragma once

#include "Commands.h"

#include <filesystem>
#include <istream>
#include <map>
#include <optional>

namespace play {

class Script {
public:
    Script(Playthrough& playthrough, std::ostream& out);

    /// Plays the lines as they arrive, answering each. `file` is empty for standard input, where an error does not end
    /// the run. Returns whether it reached the end.
    bool play(std::istream& in, const std::filesystem::path& file);

private:
    /// One line, with the lines up to its `end` if it opens a block.
    struct Statement {
        Words words;
        std::filesystem::path file;
        int line = 0;
        std::vector<Statement> body;
    };
    struct Source {
        std::istream& in;
        std::filesystem::path file;
        int line = 0;
    };
    using Statements = std::span<const Statement>;

    [[nodiscard]] static std::optional<Statement> read(Source& source);
    void run(Statements statements);
    void run(const Statement& statement);
    void runWith(Arguments names, Arguments values, Statements body);
    void runTable(Arguments names, Statements block);
    void include(const std::filesystem::path& file);
    [[nodiscard]] Words expand(Arguments words) const;

    Playthrough& playthrough_;
    Commands commands_;
    std::ostream& out_;
    std::map<std::string, std::string> variables_;
    std::map<std::string, Statement> definitions_;
};

} // namespace play
