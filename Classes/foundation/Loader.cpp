/*
 * Keeps the settings and animation lists that load_png reads, and nearly every later step looks
 * things up in them, so load_png has to run first. A machine's atlas name decides where its art
 * comes from: one that builtInSheets knows means packaged sheets, another means downloaded ones in
 * the writable directory. The paths used are remembered until removeAtlas unloads them.
 * Separately, isLoadAtlas builds the list of lobby places, and downloadAtlas walks it to request
 * the first place that still lacks its art.
 */
#include "foundation/Loader.h"

#include "foundation/AudioManager.h"
#include "foundation/Machines.h"
#include "foundation/ParseManagerPlus.h"
#include "foundation/TextTools.h"
#include "foundation/UserSettings.h"

#include <algorithm>
#include <array>

namespace slots {
namespace {

constexpr std::array kInterfaceSheets{
    "interface", "interface_2", "interface_animation", "SymbolBox", "interface_pvr", "Interface_Anim_pvr",
};
constexpr const char* kLobbySheet = "interface_menu";
constexpr const char* kAtlasNames = "atlas_name";
constexpr const char* kInterfaceAnimations = "Box";

/// The path of a packaged property list. One that is missing still gets a path, so that reading it reports it.
std::string packagedList(const std::string& name) {
    const std::string file = name + ".plist";
    return files().find(file).value_or(files().assetDirectory() + file);
}

void animationPreload(const Dictionary& definition) {
    Animation animation{.frames = {}, .secondsPerFrame = definition.number("animation_delay")};
    for (const std::string& suffix : splitString(definition.text("animation_frame"), ",")) {
        // A frame that is not found is left out, which shortens the animation instead of putting a
        // null pointer in it. With the prefix "a_" and the frames "1,2", the names looked up are
        // "a_1.png" and "a_2.png".
        if (FramePtr frame = assets().frame(definition.text("animation_prefix") + suffix + ".png"))
            animation.frames.push_back(std::move(frame));
    }
    assets().addAnimation(definition.text("animation_name"), std::move(animation));
}

void preloadAnimations(const Dictionary& definitions) {
    for (const std::string& name : definitions.keys())
        animationPreload(definitions.dictionary(name));
}

} // namespace

void Loader::load_png() {
    logLine("LOAD ALL");
    // A list that cannot be read becomes an empty dictionary, so the loader still starts.
    settings_ = readPropertyList(packagedList("settings")).value_or(Dictionary());
    animations_ = readPropertyList(packagedList("Animations")).value_or(Dictionary());
    for (const char* sheet : kInterfaceSheets)
        assets().loadSheet(packagedList(sheet));
    // Comes after the sheets, because the animations look up their frames by name among the assets
    // already loaded.
    preloadAnimations(animations_.dictionary(kInterfaceAnimations));
    logLine("END LOAD ALL");
}

const Dictionary& Loader::machineDictionary(int machine) const {
    return settings_.dictionary(std::to_string(machine));
}

const std::string& Loader::atlasName(int machine) const {
    // Machine 3, for example, has its atlas name under "n_3" and its second one under "n2_3".
    return settings_.dictionary(kAtlasNames).text("n_" + std::to_string(machine));
}

const std::string& Loader::secondAtlasName(int machine) const {
    return settings_.dictionary(kAtlasNames).text("n2_" + std::to_string(machine));
}

void Loader::onAtlasMenu() {
    assets().loadSheet(packagedList(kLobbySheet));
}

void Loader::offAtlasMenu() {
    assets().unloadSheet(packagedList(kLobbySheet));
}

void Loader::LoadAtlas(int machine) {
    oNatlas(machine);
    onSound(machine);
}

void Loader::oNatlas(int machine) {
    const std::vector<std::string> packaged = builtInSheets(atlasName(machine));
    // The path is recorded as part of the load call, so removeAtlas later unloads the same path
    // that was loaded here.
    for (const std::string& sheet : packaged)
        assets().loadSheet(machineSheets_.emplace_back(packagedList(sheet)));
    if (!packaged.empty())
        return;

    // An empty second name counts as success, since not every machine has a second sheet. Both
    // results are stored before they are tested, so a failure of the second sheet does not keep
    // the first from being tried.
    const bool secondRead = secondAtlasName(machine).empty() || loadDownloadedSheet(secondAtlasName(machine));
    const bool firstRead = loadDownloadedSheet(atlasName(machine));
    if (!firstRead || !secondRead)
        markNotDownloaded(machine);
}

bool Loader::loadDownloadedSheet(const std::string& name) {
    // The name is appended to the writable directory, so a separator in it would lead to some
    // other directory.
    if (name.empty() || name.find_first_of("/\\") != std::string::npos) {
        logLine("The atlas name \"%s\" is not a plain file name", name.c_str());
        return false;
    }
    const std::string path = files().writableDirectory() + name;
    logLine("puti %s :: %s ", (path + ".plist").c_str(), (path + ".png").c_str());
    return assets().loadSheet(machineSheets_.emplace_back(path + ".plist"));
}

// Undoes both records of the download: the ready mark of each place with this machine, and the
// stored flag under the atlas name. isLoadAtlas reads that flag, so the art counts as missing at
// the next log-in too.
void Loader::markNotDownloaded(int machine) {
    for (Place& place : places_) {
        if (place.machine == machine)
            place.ready = false;
    }
    UserSettings::shared().setBoolForKey(atlasName(machine), false);
    UserSettings::shared().flush();
}

void Loader::removeAtlas() {
    for (const std::string& sheet : machineSheets_)
        assets().unloadSheet(sheet);
    // Without this, the next removal would also unload the sheets of the machine before it.
    machineSheets_.clear();
    offSound();
}

void Loader::onSound(int machine) {
    const Dictionary& sounds = machineDictionary(machine).dictionary("Sound");
    // "kol" is the number of sounds, whose keys count up from 0: with 3 the names come from "0",
    // "1" and "2".
    for (int index = 0; index < sounds.integer("kol"); ++index) {
        const std::string& name = sounds.text(std::to_string(index));
        // Only the last letter is looked at: "win.wav" is preloaded as an effect, "theme.mp3" as
        // background music.
        const bool isWav = name.ends_with('v');
        if (isWav)
            SM::returnAudio()->preloadEffect(name);
        else
            SM::returnAudio()->preloadBack(name);
    }
}

void Loader::offSound() {
    SM::returnAudio()->unloadKorobkaEffect();
}

void Loader::BOXAnim(int machine, bool load) {
    const Dictionary& definitions = animations_.dictionary(machineDictionary(machine).text("name"));
    if (load) {
        preloadAnimations(definitions);
        return;
    }
    // Removal goes by "animation_name", the name animationPreload registered, and not by the key
    // of the definition.
    for (const std::string& name : definitions.keys())
        assets().removeAnimation(definitions.dictionary(name).text("animation_name"));
}

void Loader::isLoadAtlas() {
    // Rebuilt in the order of the places table, so an index into places_ is also the lobby
    // position that the other methods take.
    places_.clear();
    for (const LobbyPlace& place : SM::returnPrPlus()->tables().places) {
        const std::string& atlas = atlasName(place.machine);
        // Packaged art needs no flag. For the rest, the stored setting named after the atlas tells
        // whether it has been downloaded.
        const bool hasArt = !builtInSheets(atlas).empty() || UserSettings::shared().getBoolForKey(atlas);
        places_.push_back({place.machine, isMachine(place.machine) && hasArt});
    }
    downloadAtlas();
}

bool Loader::hasPosition(int position) const {
    return position >= 0 && position < std::ssize(places_);
}

bool Loader::isYesLoadAtlas(int position) const {
    return hasPosition(position) && places_[position].ready;
}

void Loader::setLoadAtlas(int position) {
    if (hasPosition(position) && isMachine(places_[position].machine))
        places_[position].ready = true;
}

void Loader::downloadAtlas() {
    logLine("DOWNLOAD ATLAS MENU");
    const auto missing =
        std::ranges::find_if(places_, [](const Place& place) { return !place.ready && isMachine(place.machine); });
    if (missing == places_.end()) {
        logLine("END DOWNLOAD ATLAS MENU");
        return;
    }
    logLine("YES DOWNLOAD ATLAS MENU");
    // The index goes along as the position: if the third place is the first one missing, the host
    // is given 2.
    SM::returnParse()->downloadAtlas(missing->machine, static_cast<int>(missing - places_.begin()));
}

} // namespace slots
