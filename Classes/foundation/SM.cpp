/*
 * Builds the registry on first use and destroys it on request, after which the next call starts
 * with empty slots. Clearing a slot drops the registry's handle to a node and does nothing else
 * here. Window sizes are read from the director at each call, so they are not stored.
 */
#include "foundation/SM.h"

#include "Runtime.h"
#include "core/Log.h"
#include "foundation/UserSettings.h"

#include <memory>

namespace slots {
namespace {

std::unique_ptr<SM> registry;

} // namespace

SM& SM::shared() {
    if (!registry)
        registry = std::unique_ptr<SM>(new SM);
    return *registry;
}

void SM::forget() {
    registry.reset();
}

SM::SM() {
    // This changes the value in memory only; it reaches the file with the next flush.
    UserSettings::shared().setIntegerForKey(key::kReloadGame, 0);
}

void SM::crPP(Slot<ParseManagerPlus> node) {
    engine::logLine("parse plus zapis");
    shared().configuration_ = std::move(node);
}

ParseManager* SM::returnParse() {
    engine::logLine("parse return");
    return shared().account_.get();
}

void SM::Open_game() {
    crMenu(nullptr);
}

void SM::Exit_lobby() {
    crKor(nullptr);
    crSlots(nullptr);
    crGM(nullptr);
    crPodshet(nullptr);
    crLine(nullptr);
    crLabelManager(nullptr);
    crBW(nullptr);
    crDouble(nullptr);
}

void SM::ReloadGameHello() {
    // From users to used: frames that an animation holds, and textures that a frame holds, would
    // still count as in use.
    engine::assets().removeAllAnimations();
    engine::assets().removeUnusedFrames();
    engine::assets().removeUnusedTextures();
    engine::audio().reset();
}

int SM::returnWinSizeWidth() {
    return static_cast<int>(engine::director().windowSize().x);
}

int SM::returnWinSizeHeight() {
    return static_cast<int>(engine::director().windowSize().y);
}

float SM::returnWinSize_o_size() {
    return engine::director().windowSize().y / kDesignSize.y;
}

float SM::returnWinSize_o_size_x() {
    return engine::director().windowSize().x / kDesignSize.x;
}

} // namespace slots
