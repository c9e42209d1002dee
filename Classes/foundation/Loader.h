// Loads and unloads the art: the interface's at start-up, the lobby's while it shows, and that of the one machine being
// played. It also knows which lobby places have their art, and has the host download the rest one at a time.
#pragma once

#include "foundation/Prelude.h"
#include "resources/PropertyList.h"

#include <string>
#include <vector>

namespace slots {

class Loader : public Node {
public:
    /// The asset tables, the interface's sheets and the shared animations.
    void load_png();
    /// A machine's entry in "settings.plist", which lives as long as the loader; empty for an unknown machine.
    [[nodiscard]] const Dictionary& machineDictionary(int machine) const;

    /// Load and unload the lobby's sheet.
    void onAtlasMenu();
    void offAtlasMenu();

    /// Load and unload a machine's sheets and sounds.
    void LoadAtlas(int machine);
    void removeAtlas();
    /// Loads or removes a machine's own animations.
    void BOXAnim(int machine, bool load);

    /// Finds out after log-in which places are ready, and starts the downloads.
    void isLoadAtlas();
    /// Whether the art of this lobby position is there; false for a position that does not exist.
    [[nodiscard]] bool isYesLoadAtlas(int position) const;
    void setLoadAtlas(int position);
    /// Asks the host for the first missing atlas.
    void downloadAtlas();

private:
    struct Place {
        int machine = 0;
        bool ready = false;
    };

    void oNatlas(int machine);
    [[nodiscard]] bool loadDownloadedSheet(const std::string& name);
    void markNotDownloaded(int machine);
    void onSound(int machine);
    void offSound();
    [[nodiscard]] bool hasPosition(int position) const;
    [[nodiscard]] const std::string& atlasName(int machine) const;
    [[nodiscard]] const std::string& secondAtlasName(int machine) const;

    Dictionary settings_;
    Dictionary animations_;
    /// The paths of the loaded machine's sheets.
    std::vector<std::string> machineSheets_;
    std::vector<Place> places_;
};

} // namespace slots
