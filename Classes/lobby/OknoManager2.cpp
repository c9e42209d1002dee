/*
 * Shows the VIP status in three windows: the player's tier and the way to the next, the table of
 * benefits, and the explanations. Each builder starts with `createFrame` for the modal set-up, the
 * frame and the close button, and then places its content relative to the frame's box. The buttons
 * at the bottom lead from one window to another through `replaceBy`, which removes the current
 * window and runs another builder on a new one. The tier comes from `StatusManager` and the
 * figures from its tables, read once while a window is built.
 */
#include "lobby/OknoManager2.h"

#include "foundation/HelloWorld.h"
#include "foundation/NativeCallListener.h"
#include "lobby/StatusManager.h"
#include "lobby/TierArt.h"
#include "lobby/WindowFrame.h"

#include <array>

namespace slots {
namespace {

constexpr Vec2 kFrameSize{968, 570};
constexpr Vec2 kBackingSize{912, 209};

// From back to front. The gaps between the values matter less than their order: ornaments lie
// under the content, so the star shows behind its icon, and the buttons lie above everything else
// listed.
enum StatusZ {
    kDimZ = -13,
    kFrameZ = -12,
    kBackingZ = -11,
    kOrnamentZ = -9,
    kContentZ = -8,
    kButtonZ = 51,
};

constexpr ButtonArt kBackButton{.normal = "VIP_Back_btn_normal.png", .pressed = "VIP_Back_btn_active.png"};

struct Explanation {
    const char* title;
    const char* text;
};

constexpr std::array<Explanation, 3> kExplanations{{
    {"Credit Packges", "Purchases from \"Buy Credits\" tab will be miltiplied according to\n uour current VIP Status."},
    {"VIP points", "The rate you earn VIP points will miltiplied according to\n uour current VIP Status."},
    {"Hourly bonus credits", "Hourly bonus credits will be miltiplied according to\n uour current VIP Status."},
}};

/// Adds a node whose scale is given relative to the interface's.
template <typename T, typename... Arguments>
T& addScaled(Node& window, Placement placement, Arguments&&... arguments) {
    // A placement without a scale counts as 1. With an interface scale of 0.5, a scale of 0.6
    // becomes 0.3 and an unset one 0.5.
    placement.scale = placement.scale.value_or(1) * uiScale();
    return window.add<T>(placement, std::forward<Arguments>(arguments)...);
}

Sprite& addPicture(Node& window, const Placement& placement, const char* frame) {
    return addScaled<Sprite>(window, placement, frame);
}

Label& addText(Node& window, const Placement& placement, std::string text) {
    return addScaled<Label>(window, placement, std::move(text), font::kPanel);
}

/// The way from the player's tier to the next.
void addProgress(Node& window, const Rect& frame, int tier, int points) {
    // Reads the art of `tier + 1`, so the tier must be below platinum; `createStatus` sees to
    // that.
    const Rect from = addPicture(window, {.at = frame.at(0.1f, 0.65f), .z = kOrnamentZ}, tierArt(tier).icon).box();
    const Rect to = addPicture(window, {.at = frame.at(0.9f, 0.65f), .z = kOrnamentZ}, tierArt(tier + 1).icon).box();
    // The arrows stand between the two icons, each 0.08 of an icon's width away from the one
    // beside it.
    addPicture(window, {.at = from.at(1.08f, 0.5f), .anchor = {0, 0.5f}, .z = kOrnamentZ}, "VIP_arrow.png");
    addPicture(window, {.at = to.at(-0.08f, 0.5f), .anchor = {1, 0.5f}, .z = kOrnamentZ}, "VIP_arrow.png");

    const Vec2 middle = frame.at(0.5f, 0.65f);
    // The entry of the current tier is the number of points that completes it. With 300 points of
    // 400 the bar shows 75 percent; the casts matter, since whole-number division would give 0
    // until the bar was full.
    const int needed = StatusTierTable::entry(StatusManager::get_stade(), tier);
    const float percent = static_cast<float>(points) / static_cast<float>(needed) * 100;
    addPicture(window, {.at = middle, .z = kOrnamentZ}, "Progressbar_bg.png");
    addScaled<ProgressBar>(window, {.at = middle, .z = kContentZ}, "Progressbar_progress.png", percent);
    addText(window, {.at = middle}, std::to_string(points) + " / " + std::to_string(needed));
}

/// Dims and lifts the icon of a tier not yet reached, and puts its price in points beneath it.
void markUnreached(Node& window, Sprite& icon, int tier) {
    // Lowering the anchor from the middle to 0.3 while the position stays lifts the icon by 0.2 of
    // its height, which makes room for the price.
    icon.setAnchor({0.5f, 0.3f});
    icon.setOpacity(128);

    // The icon now reaches 0.3 of its height below its position, so the price begins a quarter of
    // that height under its lower edge.
    const Vec2 below = icon.position() - Vec2{0, 0.55f * icon.box().height};
    auto& price = addPicture(window, {.at = below, .anchor = {0.5f, 1}}, tierArt(tier).requirement);
    auto& unit = addPicture(window, {.anchor = {0, 0.5f}}, "Icon_Vip_points.png");
    // Centres the price and its unit as a pair. With a price 60 wide and a unit 20 wide, the price
    // moves 10 to the left and covers -40 to 20; the unit then starts at its right edge and ends
    // at 40.
    price.setPosition(below - Vec2{unit.box().width / 2, 0});
    unit.setPosition(price.box().at(1, 0.5f));
}

void addTierRow(Node& window, int current) {
    const Rect backing = addScaled<NineSlice>(window, {.at = onScreen(0.5f, 0.35f), .z = kBackingZ},
                                              "Podloga_rubber.png", kBackingSize, Vec2{55, 50})
                             .box();
    for (int tier = 0; tier <= StatusTierTable::kPlatinum; ++tier) {
        // Each tier has a quarter of the panel, with its icon in the middle: 0.125, 0.375 and so
        // on. The divider below stands another 0.125 along, on the border with the next tier, and
        // is left out after the last.
        const float across = 0.125f + 0.25f * static_cast<float>(tier);
        auto& icon = addPicture(window, {.at = backing.at(across, 0.5f), .z = kContentZ}, tierArt(tier).icon);
        if (tier == current)
            addPicture(window, {.at = icon.position(), .z = kOrnamentZ}, "Active_status_star.png");
        if (tier > current)
            markUnreached(window, icon, tier);
        if (tier < StatusTierTable::kPlatinum)
            addPicture(window, {.at = backing.at(across + 0.125f, 0.5f)}, "Status_razdelitel.png");
    }
}

/// The grid of the benefits table, hung from its caption.
struct BenefitsGrid {
    Rect frame;
    Rect caption;

    // The first column starts far enough right to leave room for the row titles. Tier 2 is at 0.29
    // + 0.32 = 0.61 of the frame's width from the caption's left edge.
    [[nodiscard]] float columnX(int tier) const {
        return caption.left() + (0.29f + 0.16f * static_cast<float>(tier)) * frame.width;
    }
    // Rows go downwards from the caption: row 0 is 0.15 of the frame's height below it and row 2
    // is 0.35 below.
    [[nodiscard]] float rowY(int row) const {
        return caption.bottom() - (0.15f + 0.1f * static_cast<float>(row)) * frame.height;
    }
};

/// A line along one row's edge: a piece over its title and one over each cell.
void addRule(Node& window, const BenefitsGrid& grid, float y) {
    // The stretch applies to the width alone, so the line keeps its thickness. It replaces the
    // horizontal scale set on building, and so must include the interface's scale again.
    const auto addPiece = [&](float x, float anchorAcross, float stretch) {
        addPicture(window, {.at = {x, y}, .anchor = {anchorAcross, 0.5f}, .z = kContentZ},
                   "Benefits_rubber_razdelitel.png")
            .setScaleX(stretch * uiScale());
    };
    addPiece(grid.caption.left(), 0.05f, 5);
    for (int tier = 0; tier <= StatusTierTable::kPlatinum; ++tier)
        addPiece(grid.columnX(tier), 0.5f, 3.2f);
}

void addBenefitRow(Node& window, const BenefitsGrid& grid, float y, const char* title,
                   const StatusTierTable::Column& multipliers) {
    addText(window, {.at = {grid.caption.left(), y}, .anchor = {0, 0.5f}, .scale = 0.6f}, title);
    for (int tier = 0; tier <= StatusTierTable::kPlatinum; ++tier) {
        const Vec2 cell{grid.columnX(tier), y};
        // The cell is about 140 by 48, in the units of `kFrameSize`, while columns are 155 and
        // rows 57 apart, so a gap remains around each one.
        addScaled<NineSlice>(window, {.at = cell, .z = kBackingZ}, "Benefits_rubber_bg.png",
                             kFrameSize * Vec2{0.145f, 0.085f}, Vec2{2, 2});
        addText(window, {.at = cell, .scale = 0.9f}, "x" + std::to_string(StatusTierTable::entry(multipliers, tier)));
    }
}

} // namespace

OknoManager2& OknoManager2::create() {
    return SM::returnHello()->add<OknoManager2>({.z = root_z::kWindow});
}

// Prepares the window for all three builders and returns the frame's box, from which they measure
// their content. It must run before anything else is added, since it also sets the touch
// priorities and makes the window modal.
Rect OknoManager2::createFrame() {
    setTouchPriorities(touch_priority::kStatusScreen, touch_priority::kWindowButtons);
    beginModal();

    add<ColorLayer>({.z = kDimZ}, color::kBlack, std::uint8_t{200});
    const Rect frame = addScaled<NineSlice>(*this, {.at = onScreen(0.5f, 0.5f), .z = kFrameZ},
                                            "circle_ramka_rubber.png", kFrameSize, Vec2{40, 40})
                           .box();

    const Vec2 corner = frame.at(0, 1);
    // The header exists in two languages, and the host decides which is used. Its width places the
    // plate behind it, so the plate follows whichever picture was chosen.
    const auto& header =
        addPicture(*this, {.at = corner, .anchor = {0.05f, 0.5f}, .z = kContentZ},
                   NativeCallListener::getListener().getRUgame() ? "Vip_header.png" : "Vip_header_en.png");
    addPicture(*this, {.at = corner + Vec2{header.box().width / 1.3f, 0}, .anchor = {0.05f, 0.5f}, .z = kOrnamentZ},
               "shapka_3.png");
    addPicture(*this, {.at = frame.at(0.7f, 1), .z = kOrnamentZ}, "VIP_header_txt.png");

    addNavigation(frame.at(0.98f, 0.97f), kCloseButtonArt, [this] { closeStatus(); });
    return frame;
}

void OknoManager2::addNavigation(Vec2 at, const ButtonArt& art, Callback onTap) {
    addModalButton(*this, {.at = at, .scale = uiScale(), .z = kButtonZ}, art, std::move(onTap));
}

void OknoManager2::createStatus() {
    const Rect frame = createFrame();
    const StatusManager& status = *SM::returnStatus();
    const int tier = status.shownTier();

    const Vec2 heading = addText(*this, {.at = frame.at(0.5f, 0.82f), .scale = 0.6f}, "Your status:").position();
    auto& name = addPicture(*this, {}, tierArt(tier).name);
    // The name's picture is built without a position because its own height decides how far below
    // the heading it goes.
    name.setPosition(heading - Vec2{0, name.box().height});

    // The last tier has no next one to make progress towards, so its icon stands alone in the
    // middle.
    if (tier < StatusTierTable::kPlatinum)
        addProgress(*this, frame, tier, status.get_status());
    else
        addPicture(*this, {.at = frame.at(0.5f, 0.65f), .z = kOrnamentZ}, tierArt(tier).icon);
    addTierRow(*this, tier);

    addNavigation(frame.at(0.78f, 0),
                  {.normal = "VIP_Benefits_btn_normal.png", .pressed = "VIP_Benefits_btn_active.png"},
                  [this] { closeStatusGL(); });
}

void OknoManager2::createStatusBenefits() {
    const Rect frame = createFrame();
    const auto& caption =
        addText(*this, {.at = frame.at(0.07f, 0.72f), .anchor = {0, 0.5f}, .scale = 0.6f}, "Get benefits on:");
    // The grid hangs from the caption's box, so moving the caption moves the titles, cells and
    // lines with it. The selector and the icons take their columns from the grid, but the
    // selector's height comes from the frame.
    const BenefitsGrid grid{.frame = frame, .caption = caption.box()};

    const Vec2 selected{grid.columnX(SM::returnStatus()->shownTier()), frame.at(0, 0.49f).y};
    // The marker is as wide as the distance between columns (0.16 of 968 is about 155) and lies
    // behind the cells, so it frames the player's column without covering its figures.
    addScaled<NineSlice>(*this, {.at = selected, .z = kFrameZ}, "Benefits_rubber_selector.png", Vec2{155, 340},
                         Vec2{30, 30});
    for (int tier = 0; tier <= StatusTierTable::kPlatinum; ++tier) {
        addPicture(*this, {.at = {grid.columnX(tier), caption.position().y}, .scale = 0.7f, .z = kContentZ},
                   tierArt(tier).icon);
    }

    addBenefitRow(*this, grid, grid.rowY(0), "Coin Packages", StatusManager::getCoinPackagesArray());
    addBenefitRow(*this, grid, grid.rowY(1), "Vip Points", StatusManager::getSRPointsArray());
    addBenefitRow(*this, grid, grid.rowY(2), "Hourly bonus", StatusManager::getTimeBonusArray());
    // Just under half the distance between rows, which is 0.1 of the frame's height. Three rows
    // therefore need four lines: one above each row and one below the last.
    const float toEdge = 0.048f * frame.height;
    for (const float y : {grid.rowY(0) + toEdge, grid.rowY(1) + toEdge, grid.rowY(2) + toEdge, grid.rowY(2) - toEdge})
        addRule(*this, grid, y);

    addNavigation(frame.at(0.22f, 0), kBackButton, [this] { closeStatusBenefitsBack(); });
    addNavigation(frame.at(0.78f, 0), {.normal = "Info_btn_normal.png", .pressed = "Info_btn_active.png"},
                  [this] { closeStatusBenefitsFAQ(); });
}

void OknoManager2::createStatusFAQ() {
    const Rect frame = createFrame();
    // The top of the first explanation, as a share of the frame's height. Each title and its text
    // hang from the same height, and the next pair is 0.15 lower: 0.73, 0.58, 0.43.
    float up = 0.73f;
    for (const Explanation& entry : kExplanations) {
        addText(*this, {.at = frame.at(0.04f, up), .anchor = {0, 1}, .scale = 0.72f, .z = kContentZ}, entry.title);
        addText(*this, {.at = frame.at(0.33f, up), .anchor = {0, 1}, .scale = 0.55f, .z = kContentZ}, entry.text);
        up -= 0.15f;
    }
    addNavigation(frame.at(0.22f, 0), kBackButton, [this] { closeStatusFaQBack(); });
}

// Leaves the status windows altogether, so the game gets its input back. `replaceBy` does not do
// this, because another window follows at once.
void OknoManager2::closeStatus() {
    playSound("Menu_btn_close_okno.wav");
    remove();
    SM::returnHello()->onTouchGame();
}

void OknoManager2::replaceBy(Builder next) {
    playSound("Lobby_btn_status_okno.wav");
    // The old window goes before the new one is made. After this line nothing of the object is
    // used: `create` is static and `next` is a parameter.
    remove();
    (create().*next)();
}

} // namespace slots
