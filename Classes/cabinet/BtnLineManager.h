// The numbered payline indicators beside the reel window: lit while a line is active, blinking when it has won.
// They are pictures only. The cabinet adds the manager at z 5.
#pragma once

#include "foundation/Prelude.h"
#include "resources/PropertyList.h"

#include <vector>

namespace slots {

class BtnLineManager : public Node {
public:
    /// `settings` is the machine's dictionary. Every indicator starts lit.
    BtnLineManager(const Dictionary& settings, int lineCount);

    /// Ends any blinking, lights the first `activeLines` indicators and darkens the rest.
    void btn_line_o(int activeLines);
    /// Makes the indicators of the lines that paid blink.
    void animBtnWinLine();

private:
    struct Indicator {
        int line; // From 0.
        Handle<Sprite> lit;
        Handle<Sprite> dark;

        void setLit(bool on) const;
    };

    void initBtnLine(const Dictionary& settings, int lineCount);

    std::vector<Indicator> indicators_;
};

} // namespace slots
