/*
 * Reads a script one statement at a time and runs each before reading the next. A statement that
 * opens a block is read whole, with its body nested inside it. Running one first replaces its
 * variables, then tries the words of the language, then the script's own definitions, and leaves
 * the rest to Commands. Variables and definitions are shared by all included files, and a Failure
 * gathers its location on the way out.
 */
#include "Script.h"

#include <algorithm>
#include <fstream>
#include <ostream>

namespace play {
namespace {

bool opensBlock(const std::string& word) {
    return word == "define" || word == "each" || word == "repeat" || word == "if";
}

bool isNameLetter(char letter) {
    return std::isalnum(static_cast<unsigned char>(letter)) != 0;
}

/// Whole numbers joined by +, - and *, with the usual precedence.
std::int64_t evaluate(Arguments terms) {
    // An odd count means at least one term, and a right-hand term for each operator.
    if (terms.size() % 2 == 0)
        throw Failure("not a sum: " + join(terms, " "));
    std::int64_t sum = 0;
    std::int64_t product = toInteger(terms[0]);
    for (std::size_t at = 1; at < terms.size(); at += 2) {
        const std::int64_t value = toInteger(terms[at + 1]);
        if (terms[at] == "*") {
            product *= value;
        } else if (terms[at] == "+" || terms[at] == "-") {
            // The product waits until the next + or - shows that it is complete. For 2 + 3 * 4,
            // sum becomes 2 and product 3, then product 12, and the result is 14.
            sum += product;
            product = terms[at] == "+" ? value : -value;
        } else {
            throw Failure("not an operator: " + terms[at]);
        }
    }
    return sum + product;
}

} // namespace

Script::Script(Playthrough& playthrough, std::ostream& out)
    : playthrough_(playthrough), commands_(playthrough, out), out_(out) {}

bool Script::play(std::istream& in, const std::filesystem::path& file) {
    Source source{in, file};
    for (;;) {
        try {
            const auto statement = read(source);
            if (!statement)
                return true;
            run(*statement);
            // The flush lets whoever feeds the lines see each answer before sending the next.
            out_ << "ok" << std::endl;
        } catch (const Failure& failure) {
            out_ << "error: " << onOneLine(failure.what()) << std::endl;
            if (!file.empty())
                return false;
        }
    }
}

std::optional<Script::Statement> Script::read(Source& source) {
    for (std::string text; std::getline(source.in, text);) {
        // The line number rises for blank and comment lines too, so it matches the file.
        Statement statement{splitWords(text), source.file, ++source.line, {}};
        if (statement.words.empty())
            continue;
        // The condition cannot change inside the loop: an opening word loops until break or a
        // throw, and other words skip it. Inner blocks are consumed by the recursive call, so the
        // end seen here belongs to this block.
        while (opensBlock(statement.words[0])) {
            auto inner = read(source);
            if (!inner)
                throw Failure(statement.words[0] + " has no end");
            if (inner->words[0] == "end")
                break;
            statement.body.push_back(std::move(*inner));
        }
        return statement;
    }
    return std::nullopt;
}

void Script::run(Statements statements) {
    for (const Statement& statement : statements)
        run(statement);
}

void Script::run(const Statement& statement) try {
    // Only the statement's own words are expanded here. Its body stays as written until each inner
    // line runs, and so sees the values of that moment.
    const Words words = expand(statement.words);
    const std::string& verb = words[0];
    const Arguments arguments = Arguments(words).subspan(1);

    if (verb == "include" && arguments.size() == 1) {
        // Paths are relative to the including file, or to the working directory for standard
        // input.
        include(statement.file.parent_path() / arguments[0]);
    } else if (verb == "define" && !arguments.empty()) {
        // The whole statement is kept unexpanded: define, the name, the parameters and the body.
        // That is why a call skips two words to reach the parameters.
        definitions_[arguments[0]] = statement;
    } else if (verb == "each") {
        runTable(arguments, statement.body);
    } else if (verb == "repeat" && arguments.size() == 1) {
        for (std::int64_t round = 1; round <= toInteger(arguments[0]); ++round)
            runWith(Words{"round"}, Words{std::to_string(round)}, statement.body);
    } else if (verb == "if") {
        if (evaluate(arguments) != 0)
            run(statement.body);
    } else if (verb == "let" && !arguments.empty()) {
        variables_[arguments[0]] = std::to_string(evaluate(arguments.subspan(1)));
    } else if (verb == "remember" && arguments.size() == 2) {
        // Definitions are looked up before commands, so one can take the place of a command of the
        // same name.
        variables_[arguments[0]] = playthrough_.stateValue(arguments[1]);
    } else if (const auto found = definitions_.find(verb); found != definitions_.end()) {
        // A copy, because the body may define the same name again and so overwrite the statement
        // that is running.
        const Statement definition = found->second;
        runWith(Arguments(definition.words).subspan(2), arguments, definition.body);
    } else {
        commands_.run(verb, arguments);
    }
} catch (const Failure& failure) {
    if (statement.file.empty())
        throw;
    throw Failure(std::string(failure.what()) + " < " + statement.file.filename().string() + ":" +
                  std::to_string(statement.line));
}

// Binds the names for one run of the body, then gives back the values they hid. Other variables
// that the body sets keep their new values.
void Script::runWith(Arguments names, Arguments values, Statements body) {
    if (names.size() != values.size())
        throw Failure("expected values for: " + join(names, " "));
    const auto outer = variables_;
    for (std::size_t index = 0; index < names.size(); ++index)
        variables_[names[index]] = values[index];
    try {
        run(body);
    } catch (const Failure& failure) {
        throw Failure(std::string(failure.what()) + " [" + join(values, " ") + "]");
    }
    for (const std::string& name : names) {
        if (outer.contains(name))
            variables_[name] = outer.at(name);
    }
}

void Script::runTable(Arguments names, Statements block) {
    const auto divider = std::ranges::find_if(block, [](const Statement& line) { return line.words[0] == "do"; });
    if (divider == block.end())
        throw Failure("each has no do");
    // Each row is expanded only when its turn comes, so it can use what earlier rounds set. With
    // names a and b, the rows 1 2 and 3 4 run the block twice.
    for (const Statement& row : Statements(block.begin(), divider))
        runWith(names, expand(row.words), Statements(divider + 1, block.end()));
}

void Script::include(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in)
        throw Failure("cannot read " + file.string());
    Source source{in, file};
    while (const auto statement = read(source))
        run(*statement);
}

Words Script::expand(Arguments words) const {
    Words expanded(words.begin(), words.end());
    for (std::string& word : expanded) {
        // With n set to 12, a${n}b has four characters replaced from position 1 and becomes a12b.
        // The search goes on behind the inserted value, so a $ within it is not expanded again.
        for (std::size_t at = word.find('$'); at != std::string::npos; at = word.find('$', at)) {
            const std::size_t brace = word.compare(at, 2, "${") == 0 ? 1 : 0;
            const auto first = word.begin() + static_cast<std::ptrdiff_t>(at + 1 + brace);
            const std::string name(first, std::find_if_not(first, word.end(), isNameLetter));
            const auto variable = variables_.find(name);
            if (variable == variables_.end())
                throw Failure("no such variable: " + name);
            word.replace(at, 1 + name.size() + 2 * brace, variable->second);
            at += variable->second.size();
        }
    }
    return expanded;
}

} // namespace play
