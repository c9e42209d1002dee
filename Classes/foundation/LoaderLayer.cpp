/*
 * Draws three kinds of overlay, each set up through open, which first closes the one that is
 * showing. The kind passed there is kept and steers what happens later: which touch priority
 * applies, whether a wait spinner may take the overlay's place, whether closeWait may close it,
 * and whether closing it frees textures.
 */
#include "foundation/LoaderLayer.h"

#include "foundation/Depth.h"
#include "foundation/HelloWorld.h"
#include "foundation/NativeCallListener.h"
#include "lobby/SymbolBox.h"

namespace slots {
namespace {

constexpr std::uint8_t kOpaque = 255;
constexpr std::uint8_t kHalfTransparent = 128;
constexpr float kGlowSeconds = 0.8f;
constexpr float kSpinnerTurnSeconds = 0.8f;

Vec2 centre() {
    return {midX(), winHeight() / 2};
}

// The anchor lies slightly right of the picture's middle, so the glow sits 2.5% of its width left
// of the centre: 10 units for one drawn 400 wide.
Sprite& addGlow(Node& overlay, std::string_view frame, int z, Color tint) {
    return overlay.add<Sprite>(
        {.at = centre(), .anchor = {0.525f, 0.5f}, .scale = 2 * uiScale(), .z = z, .color = tint}, frame);
}

} // namespace

LoaderLayer& LoaderLayer::open(Kind kind) {
    // Done while SM still returns the earlier overlay; after crLoadLayer the new one is
    // registered.
    if (auto* earlier = SM::returnLoadLayer())
        earlier->closeLoadLayer();
    auto& overlay = SM::returnHello()->add<LoaderLayer>({.z = root_z::kOverlay}, kind);
    overlay.listenForTouches(kind == Kind::WaitSpinner ? touch_priority::kWaitSpinner : touch_priority::kLoadingScreen);
    SM::crLoadLayer(overlay);
    return overlay;
}

void LoaderLayer::createGl() {
    logLine("LOAD LAYER GL +++");
    const char* picture = NativeCallListener::getListener().getRUgame() ? "Screen_Fon.png" : "Screen_Fon_en.png";
    LoaderLayer& overlay = open(Kind::Splash);
    overlay.add<ColorLayer>({.z = -5}, color::kBlack, kOpaque);
    overlay.add<Sprite>({.at = {midX(), 0}, .anchor = {0.5f, 0}, .scale = uiScale(), .z = -1}, picture);
}

void LoaderLayer::createK(int machine) {
    logLine("LOAD LAYER KOROBKA +++");
    LoaderLayer& overlay = open(Kind::MachineLoading);
    overlay.add<ColorLayer>({.z = -6}, color::kBlack, kOpaque);

    SymbolBox& icon = SymbolBox::createSymbolMenu(overlay, 1, machine);
    icon.setPosition(centre());
    icon.setAnchor({0.5f, 0.55f});

    // The yellow glow starts invisible and fades in while the red one fades out, both at the same
    // pace, so they take turns in a cycle of 1.6 seconds.
    Sprite& yellowGlow = addGlow(overlay, "Load_star_open_box_1.png", -4, {255, 237, 63});
    yellowGlow.setOpacity(0);
    yellowGlow.run(forever(fadeIn(kGlowSeconds), fadeOut(kGlowSeconds)));
    Sprite& redGlow = addGlow(overlay, "Load_star_open_box_2.png", -3, {255, 85, 85});
    redGlow.run(forever(fadeOut(kGlowSeconds), fadeIn(kGlowSeconds)));
}

void LoaderLayer::createWait() {
    // A spinner that is already showing does not stop the call: open closes it and a fresh one
    // takes its place.
    if (const auto* earlier = SM::returnLoadLayer(); earlier && earlier->kind_ != Kind::WaitSpinner)
        return;
    logLine("LOAD LAYER WAIT +++");
    LoaderLayer& overlay = open(Kind::WaitSpinner);
    overlay.add<ColorLayer>({}, color::kBlack, kHalfTransparent);
    overlay.add<Sprite>({.at = centre(), .scale = uiScale(), .z = 1}, "Wait_load.png")
        .run(forever(rotateBy(kSpinnerTurnSeconds, 360)));
}

void LoaderLayer::closeWait() {
    // A late reply may find no overlay at all, or a loading screen that has replaced the spinner;
    // both are left as they are.
    if (auto* overlay = SM::returnLoadLayer(); overlay && overlay->kind_ == Kind::WaitSpinner)
        overlay->closeLoadLayer();
}

// The texture cleanup is run by the root layer and not by this one, because this layer is removed
// right away while the cleanup has to wait a moment.
void LoaderLayer::closeLoadLayer() {
    logLine("CLOSE LOAD LAYER +++");
    // The splash's large picture is never shown again, but it is in use until this layer has been destroyed.
    if (kind_ == Kind::Splash)
        SM::returnHello()->run(after(0.1f, [] { assets().removeUnusedTextures(); }));
    remove();
}

} // namespace slots
