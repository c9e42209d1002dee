// The player's eight boost counters, which travel as the tail of the player record, and the boost in force for the
// current spin. Nothing arms a boost yet, so the counters are written back as they were read.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace slots {

class BoostCharms {
public:
    [[nodiscard]] static BoostCharms& shared();

    /// 0 for none, or 1 to 4.
    [[nodiscard]] int getBoostGame() const { return activeBoost_; }

    /// The tail of the player record, with its leading comma.
    [[nodiscard]] std::string getDataParse() const;
    /// Reads that tail without the comma. A counter that it lacks becomes 0.
    void setData(std::string_view text);

private:
    std::array<int, 8> counters_{};
    int activeBoost_ = 0;
};

} // namespace slots
