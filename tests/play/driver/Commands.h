// The commands of a script, as README.md lists them. Each acts on the playthrough, prints its answer or throws a
// Failure.
#pragma once

#include "Playthrough.h"
#include "Words.h"

#include <map>
#include <ostream>

namespace play {

class Commands {
public:
    Commands(Playthrough& playthrough, std::ostream& out);

    void run(const std::string& verb, Arguments arguments);

private:
    struct Command {
        std::size_t fewestArguments;
        std::size_t mostArguments;
        std::function<void(Arguments)> perform;
    };
    static constexpr std::size_t kAnyNumber = SIZE_MAX;

    void define(const std::string& verb, std::size_t fewest, std::size_t most, std::function<void(Arguments)> perform);
    void defineWaiting();
    void defineTouching();
    void defineSurroundings();
    void defineLooking();
    void defineChecks();
    void expectReels(Arguments rows) const;

    [[nodiscard]] Sight find(const std::string& name, std::int64_t ordinal = 1) const;
    /// From `X Y` or `NAME [N]`.
    [[nodiscard]] engine::Vec2 pointOf(Arguments arguments) const;
    /// The first of the `key=value` words that does not hold, with the true value; empty when all do.
    [[nodiscard]] std::string stateMismatch(Arguments expected) const;
    void await(const std::function<bool()>& done, Arguments seconds, const std::string& complaint);

    Playthrough& playthrough_;
    std::ostream& out_;
    std::map<std::string, Command> commands_;
    engine::Vec2 finger_;
};

/// Sends one of the host's callbacks by its name. Returns its answer, if it has one.
std::string sendCallback(Playthrough& playthrough, const std::string& name, Arguments arguments);

} // namespace play
