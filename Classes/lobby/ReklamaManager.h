// The promo ("reklama") window that the lobby's advert queue opens. It waits for its content behind a spinner, and
// gives up when none comes.
#pragma once

#include "foundation/Prelude.h"

namespace slots {

class ReklamaManager : public Layer {
public:
    void open_reklama(int id);
    /// Closes the window and its spinner, and lets the advert queue go on.
    void closeWaitLayer();
};

} // namespace slots
