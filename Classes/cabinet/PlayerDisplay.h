// Where the long-lived managers show the player's balance and level.
#pragma once

namespace slots {

class TopPanel;

/// The top panel of the lobby or of the cabinet. Null between two screens, and while a cabinet waits to be built.
[[nodiscard]] TopPanel* currentTopPanel();

} // namespace slots
