#include "Unbundle.h"

#include "Words.h"
#include "resources/Files.h"
#include "resources/PropertyList.h"

namespace play {

namespace fs = std::filesystem;

void unbundle(const fs::path& assets, const fs::path& copy, const std::string& machine, const std::string& atlas,
              const std::string& secondAtlas) {
    constexpr const char* kTable = "settings.plist";
    auto table = engine::readPropertyList(assets / kTable);
    if (!table)
        throw Failure("the assets have no atlas table");
    engine::Dictionary names = table->dictionary("atlas_name");
    names.set("n_" + machine, atlas);
    names.set("n2_" + machine, secondAtlas);
    table->set("atlas_name", std::move(names));

    if (fs::create_directories(copy)) {
        for (const fs::directory_entry& file : fs::directory_iterator(assets))
            fs::create_symlink(fs::absolute(file), copy / file.path().filename());
    }
    // A replacement would reach the file behind the link, so the link goes first, and that file is left alone.
    fs::remove(copy / kTable);
    if (!engine::replaceFile(copy / kTable, engine::formatPropertyList(*table)))
        throw Failure("cannot write the atlas table");
}

} // namespace play
