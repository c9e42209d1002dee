/*
 * Turns the command line into Options. The locale sets the language first, the arguments then
 * override it from left to right, and the data directory falls back to the environment only if
 * none was named. Whatever is wrong ends in refuse, which throws, so a caller gets either complete
 * options or an error that names the culprit.
 */
#include "Options.h"

#include "core/Utf8.h"
#include "foundation/SettingKeys.h"
#include "resources/PropertyList.h"

#include <charconv>
#include <cstdlib>
#include <stdexcept>

namespace desktop {
namespace {

// Both limits are themselves allowed.
constexpr int kShortestSide = 240;
constexpr int kLongestSide = 8192;

constexpr std::string_view kUsage = R"(usage: slots [OPTION...]

  --data DIR      keep the saved game in DIR (default: $XDG_DATA_HOME/slots, or ~/.local/share/slots)
  --size WxH      the window's size in pixels (default: 1366x768, reduced to fit the display)
  --fullscreen    fill the display
  --lang en|ru    the language (default: from the locale)
  --offline       play as if there were no network
  --config FILE   apply a property list as the server's configuration
  --help          show this text
)";

// Callers count on this not returning: parseSize, for one, dereferences both sides right after its
// check.
[[noreturn]] void refuse(std::string_view subject, std::string_view complaint) {
    throw std::runtime_error(std::string(subject).append(": ").append(complaint));
}

std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool localeIsRussian() {
    // In the order of precedence that POSIX gives these variables. The first that is not empty
    // decides, so LC_ALL=C overrules LANG=ru_RU.UTF-8.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The language ends at the territory, encoding or modifier: "ru_RU.UTF-8" gives "ru", and
        // a plain "ru" is taken whole.
        if (const std::string_view locale = environment(name); !locale.empty())
            return locale.substr(0, locale.find_first_of("_.@")) == "ru";
    }
    return false;
}

std::filesystem::path defaultDataDirectory() {
    // The XDG rules call for an absolute path; a relative one is passed over, as is an unset
    // variable.
    if (const std::filesystem::path data = environment("XDG_DATA_HOME"); data.is_absolute())
        return data / "slots";
    const std::filesystem::path home = environment("HOME");
    if (home.empty())
        refuse("HOME is not set", "name a place for the saved game with --data");
    return home / ".local/share/slots";
}

std::optional<int> parseSide(std::string_view digits) {
    int side = 0;
    const char* const end = digits.data() + digits.size();
    // All characters must be digits of the number: "800px" stops at the p and fails. An empty
    // text, or a number too large for int, does reach the end but leaves side at 0, which the
    // range check refuses.
    const bool whole = std::from_chars(digits.data(), end, side).ptr == end;
    return whole && side >= kShortestSide && side <= kLongestSide ? std::optional(side) : std::nullopt;
}

engine::ImageSize parseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    const auto width = parseSide(text.substr(0, cross));
    // Without an x the whole text was read as the width, and the missing height leads to the
    // refusal. "1366x768" splits into 1366 and 768; in "800x600x2" the second part is "600x2",
    // which fails.
    const auto height = cross == std::string_view::npos ? std::nullopt : parseSide(text.substr(cross + 1));
    if (!width || !height)
        refuse("--size",
               "expected WxH, each from " + std::to_string(kShortestSide) + " to " + std::to_string(kLongestSide));
    return {*width, *height};
}

bool parseIsRussian(std::string_view language) {
    if (language != "en" && language != "ru")
        refuse("--lang", "expected en or ru");
    return language == "ru";
}

/// The values become settings, which are texts.
engine::Dictionary readConfiguration(std::string_view path) {
    engine::ReadError error;
    auto configuration = engine::loadPropertyList(std::string(path), engine::Holding::TextsOnly, error);
    if (!configuration)
        refuse(path, error.cause);
    // One bad key refuses the whole file, so a configuration is never applied in part.
    for (const std::string& key : configuration->keys()) {
        if (!engine::isPlainText(key))
            refuse(path, "a key holds a control character or malformed UTF-8");
        if (key == slots::key::kHeldCredits)
            refuse(path, "the key " + key + " is the game's own: it holds the credits that wait for the log-in");
        if (key == slots::key::kHeldCreditsUnread)
            refuse(path, "the key " + key + " is the game's own: it holds the waiting credits that could not be read");
    }
    // The explicit move avoids a copy, since the returned expression is the content of a local and
    // not the local itself.
    return std::move(*configuration);
}

} // namespace

Options parseOptions(std::span<const std::string_view> arguments) {
    Options options;
    // Set before the loop, so that --lang can replace it.
    options.russian = localeIsRussian();
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string_view option = *next++;
        // Takes the next argument and moves past it. Another option in its place counts as a
        // missing value, so "--data --offline" complains about --data.
        const auto value = [&] {
            if (next == arguments.end() || next->empty() || next->starts_with("--"))
                refuse(option, "a value is missing");
            return *next++;
        };
        if (option == "--data")
            options.dataDirectory = value();
        else if (option == "--size")
            options.size = parseSize(value());
        else if (option == "--fullscreen")
            options.fullscreen = true;
        else if (option == "--lang")
            options.russian = parseIsRussian(value());
        else if (option == "--offline")
            options.offline = true;
        else if (option == "--config")
            options.configuration = readConfiguration(value());
        else if (option == "--help")
            options.help = true;
        else
            refuse(option, "unknown option (see --help)");
    }
    // Left until all arguments are read: a missing HOME is then no obstacle when --data is given,
    // or when only the help is wanted.
    if (options.dataDirectory.empty() && !options.help)
        options.dataDirectory = defaultDataDirectory();
    return options;
}

std::string_view usage() {
    return kUsage;
}

} // namespace desktop
