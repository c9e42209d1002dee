#include "foundation/UserSettings.h"

#include "Runtime.h"
#include "core/Log.h"
#include "foundation/StartSettingsGame.h"
#include "foundation/TextTools.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <tuple>
#include <utility>

namespace slots {
namespace {

using engine::logLine;

constexpr const char* kFileName = "gameSettings.plist";

std::unique_ptr<UserSettings> store;

/// The file may hold a player who can still be rescued by hand, so neither it nor anything at the names beside it is
/// overwritten: the name it is moved to is one that nothing of any kind holds. A file that a link leads to is moved
/// beside itself, and the link stays for the first run to be saved through. Why the file stays, if it does.
std::optional<std::string> moveAside(const std::string& path) {
    constexpr int kMostCopies = 1000;
    const auto taken = [](const std::string& name) {
        std::error_code error;
        return std::filesystem::symlink_status(name, error).type() != std::filesystem::file_type::not_found;
    };
    std::error_code unfollowed;
    std::string file = engine::followLinks(path, unfollowed);
    if (unfollowed)
        file = path;
    std::string aside = file + ".unreadable";
    for (int copy = 2; taken(aside) && copy <= kMostCopies; ++copy)
        aside = file + ".unreadable." + std::to_string(copy);

    std::string cause = "no name is free";
    if (!taken(aside)) {
        if (std::rename(file.c_str(), aside.c_str()) == 0) {
            logLine("The unreadable settings file is kept as %s", aside.c_str());
            return std::nullopt;
        }
        cause = std::strerror(errno);
    }
    logLine("The unreadable settings file cannot be moved aside (%s); the game plays on without saving", cause.c_str());
    return cause;
}

} // namespace

UserSettings& UserSettings::shared() {
    if (!store) {
        logLine("UserSettings::shared() NULL == obj");
        store = std::unique_ptr<UserSettings>(new UserSettings);
    }
    return *store;
}

void UserSettings::forget() {
    store.reset();
}

UserSettings::UserSettings() : path_(engine::files().writableDirectory() + kFileName) {
    if (inizialize())
        return;
    // One flush for all of it: a file that exists is never given a default again, so it must appear complete.
    for (const auto& [key, text] : StartSettingsGame::values())
        setStringForKey(key, text);
    flush();
}

bool UserSettings::inizialize() {
    logLine("UserSettings::inizialize()");
    // The store keeps texts only; a value of another kind would be lost at the next flush, and the player with it.
    engine::ReadError error;
    std::optional<engine::Dictionary> stored = engine::readPropertyList(path_, engine::Holding::TextsOnly, &error);
    if (stored) {
        values_ = std::move(*stored);
        logLine("Settings file found");
        return true;
    }
    switch (error.kind) {
    case engine::ReadError::Kind::Missing:
        logLine("Settings file not found");
        break;
    case engine::ReadError::Kind::Unreadable:
        // The player may be whole in it, and the next start may read it.
        logLine("The settings file is left as it is, and the game plays on without saving");
        notKept_ = NotKept{.reason = NotKept::Reason::Unreadable, .cause = std::move(error.cause)};
        break;
    case engine::ReadError::Kind::Damaged:
        if (std::optional<std::string> cause = moveAside(path_))
            notKept_ = NotKept{.reason = NotKept::Reason::Damaged, .cause = std::move(*cause)};
        break;
    }
    return false;
}

void UserSettings::tellWhenNotKept(std::function<void()> tell) {
    tellNotKept_ = std::move(tell);
    if (notKept_ && tellNotKept_)
        tellNotKept_();
}

void UserSettings::saveFailed(std::string cause) {
    if (notKept_) {
        notKept_->cause = std::move(cause);
        return;
    }
    notKept_ = NotKept{.reason = NotKept::Reason::SaveFailed, .cause = std::move(cause)};
    if (tellNotKept_)
        tellNotKept_();
}

void UserSettings::setStringForKey(std::string_view key, std::string text) {
    values_.set(key, std::move(text));
}

void UserSettings::setIntegerForKey(std::string_view key, int value) {
    setStringForKey(key, std::to_string(value));
}

void UserSettings::setBoolForKey(std::string_view key, bool value) {
    setIntegerForKey(key, value ? 1 : 0);
}

std::string UserSettings::getStringForKey(std::string_view key) const {
    return values_.text(key);
}

int UserSettings::getIntegerForKey(std::string_view key) const {
    return toInt(values_.text(key));
}

bool UserSettings::getBoolForKey(std::string_view key) const {
    return getIntegerForKey(key) != 0;
}

bool UserSettings::flush() {
    if (heldFlushes_ > 0) {
        flushWaiting_ = true;
        return false;
    }
    if (notKept_ && notKept_->wholeRun())
        return false;
    const std::string file = engine::formatPropertyList(values_);
    if (file.size() > engine::kLargestFile) {
        logLine("The settings are not saved: at %zu bytes they could not be read back", file.size());
        saveFailed("It has grown too large to be read back");
        return false;
    }
    std::string cause;
    if (!engine::replaceFile(path_, file, &cause)) {
        logLine("The settings are not saved; the next flush tries again");
        saveFailed(std::move(cause));
        return false;
    }
    if (std::exchange(notKept_, std::nullopt))
        logLine("The settings are saved again");
    return true;
}

UserSettings::OneFlush::OneFlush(UserSettings& settings) : settings_(settings) {
    ++settings_.heldFlushes_;
}

UserSettings::OneFlush::~OneFlush() {
    if (!ended_)
        std::ignore = end();
}

bool UserSettings::OneFlush::end() {
    if (std::exchange(ended_, true))
        return false;
    return --settings_.heldFlushes_ == 0 && std::exchange(settings_.flushWaiting_, false) && settings_.flush();
}

std::string storedValue(const std::string& key) {
    return UserSettings::shared().getStringForKey(key);
}

void logRefusal(const RefusedSetting& refused) {
    logLine("The setting %s breaks its limits; the first-run configuration is used instead", refused.what());
}

} // namespace slots
