// The game's one persistent store: texts under text keys, held in memory and written whole to "gameSettings.plist".
// A setter changes memory only; the value reaches the file with the next flush of any caller.
#pragma once

#include "foundation/Configuration.h"
#include "foundation/SettingKeys.h"
#include "resources/PropertyList.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace slots {

class UserSettings {
public:
    /// The first call loads the file, or else writes the first-run configuration.
    [[nodiscard]] static UserSettings& shared();
    /// Drops the store unflushed, as the end of the process would.
    static void forget();

    void setStringForKey(std::string_view key, std::string text);
    void setIntegerForKey(std::string_view key, int value);
    void setBoolForKey(std::string_view key, bool value);

    /// A missing key reads as the empty text, 0 or false.
    [[nodiscard]] std::string getStringForKey(std::string_view key) const;
    [[nodiscard]] int getIntegerForKey(std::string_view key) const;
    [[nodiscard]] bool getBoolForKey(std::string_view key) const;

    /// Replaces the file in one step. A failure is logged and leaves the old file; the next flush tries again. So does
    /// a file too large to be read back, which is not written.
    /// A file that could not be read now, or a damaged one that could not be moved aside, is never replaced: that
    /// process plays on from memory.
    /// Whether the file now holds every value; not while a `OneFlush` holds the flush back.
    bool flush();

    /// Why the file does not keep what the player has now.
    struct NotKept {
        enum class Reason {
            /// The file could not be read as the run began, or it was damaged and could not be moved aside: nothing
            /// of this run is ever saved.
            Unreadable,
            Damaged,
            /// The last save failed; the next one that succeeds keeps everything again.
            SaveFailed,
        };
        Reason reason = Reason::SaveFailed;
        /// In the error's own words, as the player is told.
        std::string cause;

        [[nodiscard]] bool wholeRun() const { return reason != Reason::SaveFailed; }
    };
    /// Nothing while every save reaches the file.
    [[nodiscard]] const std::optional<NotKept>& notKept() const { return notKept_; }
    /// Called now if the file does not keep the player, and then at the first failed save after one that succeeded.
    void tellWhenNotKept(std::function<void()> tell);

    /// While one lives, a flush waits, and the end of the last one makes it: every file written holds all of the
    /// changes made meanwhile, or none of them.
    class [[nodiscard]] OneFlush {
    public:
        explicit OneFlush(UserSettings& settings);
        ~OneFlush();
        OneFlush(const OneFlush&) = delete;
        OneFlush& operator=(const OneFlush&) = delete;

        /// Makes the flush now, if one waits and no other `OneFlush` still holds it. Whether it wrote the file.
        [[nodiscard]] bool end();

    private:
        UserSettings& settings_;
        bool ended_ = false;
    };

private:
    UserSettings();

    /// Whether the file was there and could be read. A damaged one is moved aside; one that cannot be read now stays.
    [[nodiscard]] bool inizialize();

    /// Records a failed save; the first of a spell tells the player.
    void saveFailed(std::string cause);

    std::string path_;
    engine::Dictionary values_;
    std::optional<NotKept> notKept_;
    std::function<void()> tellNotKept_;
    int heldFlushes_ = 0;
    bool flushWaiting_ = false;
};

/// The store as a source for the configuration's parsers.
[[nodiscard]] std::string storedValue(const std::string& key);
/// Logs that the first-run value serves in place of the stored one.
void logRefusal(const RefusedSetting& refused);

} // namespace slots
