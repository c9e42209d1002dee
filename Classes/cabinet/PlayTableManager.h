// The pay-table window: the machine's pays, its lines, the risk game and its bonus games, a page ("stranica") each.
// It starts hidden; the cabinet adds it at z 20.
#pragma once

#include "foundation/ModalLayer.h"
#include "resources/PropertyList.h"

#include <vector>

namespace slots {

class PayTablePage;

class PlayTableManager : public ModalLayer {
public:
    /// `settings` is the machine's dictionary. The pays are read from the open machine's definition.
    PlayTableManager(int machine, const Dictionary& settings);

    /// Shows the first page. The caller has switched the game's touches off; closing switches them on again.
    void OpenPlayTable();
    void ClosePlayTable();

private:
    void initPlayTable(int machine, const Dictionary& symbolFrames);
    PayTablePage& addPage();
    void addControls();
    void leftStranica();
    void rightStranica();
    void setVisibleStranica(std::size_t page);

    std::vector<Handle<Node>> pages_;
    std::size_t currentPage_ = 0;
};

} // namespace slots
