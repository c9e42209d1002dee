/*
 * Runs the lobby's carousel: it builds an icon for each place in the tables, slides icons and
 * background from page to page, and turns touches into swipes, arrow presses or taps. `page_`
 * determines where everything stands, and `iconPosition` and `moveFon` derive their targets from
 * it. A touch lives in `gesture_` from `touchB` to `touchE`, and `moving_` holds off new ones
 * until `endMoveMenu` has closed a page turn. `OpenMenu` must follow the constructor, because it
 * reads the saved page and puts the icons in place.
 */
#include "lobby/MenuMoveAndBtnManager.h"

#include "cabinet/LevelManager.h"
#include "foundation/Depth.h"
#include "foundation/HelloWorld.h"
#include "foundation/Loader.h"
#include "foundation/ParseManagerPlus.h"
#include "lobby/MainMenuLayer.h"
#include "lobby/SymbolBox.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace slots {
namespace {

constexpr int kFirstPage = 1;
constexpr int kLastPage = 6;
constexpr std::array kColumns{0.23f, 0.5f, 0.77f};
constexpr int kIconsPerPage = kColumns.size();
// Ties the grid to the table's limit: 6 pages of 3 icons hold 18 places. A change to the pages or
// columns must change `kMostPlaces` too, or the build stops here.
static_assert(kLastPage * kIconsPerPage == kMostPlaces);

constexpr int kBackgroundZ = -10;
constexpr int kIconZ = 1;
constexpr int kArrowZ = 10;

constexpr float kMoveSeconds = 0.5f;
/// In pixels; a drag must be longer to turn the page.
constexpr float kSwipeDistance = 20;
constexpr float kPressedZoom = 1.05f;
constexpr Color kLabelColor{255, 255, 108};

constexpr const char* kArrow = "Arrow.png";
constexpr const char* kDisabledArrow = "Arrow_disable.png";

bool inTouchBand(Vec2 point) {
    return point.y > 0.3f * winHeight() && point.y < 0.9f * winHeight();
}

bool levelReached(int requiredLevel) {
    return SM::returnLevelM()->getLevel() >= requiredLevel;
}

} // namespace

MenuMoveAndBtnManager::MenuMoveAndBtnManager(MainMenuLayer& lobby) : lobby_(lobby) {
    initMenuManager();
    listenForTouches(touch_priority::kCarousel);
}

void MenuMoveAndBtnManager::initMenuManager() {
    const float s = uiScale();
    background_ = lobby_.add<Sprite>({.at = onScreen(0, 0.54f), .anchor = {0, 0.5f}, .scale = s, .z = kBackgroundZ},
                                     "Lobby_Bg.png");

    // The order of the table matters: a slot's index gives its page and column, and is also the
    // number by which the loader is asked for its atlas.
    for (const LobbyPlace& place : SM::returnPrPlus()->tables().places) {
        auto& icon = SymbolBox::createSymbolMenu(*this, kIconZ, place.machine);
        auto& label = icon.add<Label>(
            {.at = icon.pointAt(1 / 2.2f, 0.6735f), .scale = 0.9f, .z = 1, .color = kLabelColor}, "---", font::kScore);
        slots_.push_back({.icon = icon, .label = label, .requiredLevel = place.unlockLevel});
    }

    leftArrow_ = add<Sprite>({.at = onScreen(0.05f, 0.58f), .scale = s, .z = kArrowZ}, kArrow);
    leftArrow_->setFlipped(true, false);
    rightArrow_ = add<Sprite>({.at = onScreen(0.95f, 0.58f), .scale = s, .z = kArrowZ}, kArrow);
}

void MenuMoveAndBtnManager::OpenMenu() {
    // The page comes first, since `iconPosition` and `moveFon` both measure from it.
    page_ = SM::returnHello()->lobbyPage();
    for (std::size_t index = 0; index < slots_.size(); ++index) {
        const Slot& slot = slots_[index];
        // A place marked `kNeverUnlocked` is not greyed, because no level would open it.
        const bool locked = !levelReached(slot.requiredLevel) && slot.requiredLevel != kNeverUnlocked;
        slot.icon->setColor(locked ? color::kGreyedOut : color::kWhite);
        slot.icon->setPosition(iconPosition(index));
    }
    moveFon(true);
    endMoveMenu();
    setLabelBox();
}

void MenuMoveAndBtnManager::setLabelBox() {
    for (std::size_t index = 0; index < slots_.size(); ++index) {
        const Slot& slot = slots_[index];
        // Where the level is not reached and the place is `kNeverUnlocked`, neither branch applies
        // and the label keeps the "---" it was built with.
        if (levelReached(slot.requiredLevel))
            slot.label->setText(SM::returnLoader()->isYesLoadAtlas(static_cast<int>(index)) ? "GET STARTED"
                                                                                            : "DOWNLOAD");
        else if (slot.requiredLevel != kNeverUnlocked)
            slot.label->setText("NEED LEVEL " + std::to_string(slot.requiredLevel));
    }
}

void MenuMoveAndBtnManager::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled)
        touchE();
}

Vec2 MenuMoveAndBtnManager::iconPosition(std::size_t slot) const {
    // Whole screens between the slot's page and the current one. Slot 7 is on page 1 + 7 / 3 = 3;
    // seen from page 2 it is one screen ahead, in column 7 % 3 = 1, so it stands at 0.5 + 1 = 1.5
    // screen widths, out of sight on the right.
    const int pagesAhead = kFirstPage + static_cast<int>(slot) / kIconsPerPage - page_;
    return onScreen(kColumns.at(slot % kColumns.size()) + static_cast<float>(pagesAhead), 0.25f);
}

std::optional<std::size_t> MenuMoveAndBtnManager::slotAt(Vec2 point) const {
    for (std::size_t index = 0; index < slots_.size(); ++index) {
        if (slots_[index].icon->box().contains(point))
            return index;
    }
    return std::nullopt;
}

bool MenuMoveAndBtnManager::turnPage(int step) {
    // The gesture ends even if there is no page to turn to. `touchMoved` needs a gesture, so one
    // long drag turns at most one page.
    touchE();
    if (page_ + step < kFirstPage || page_ + step > kLastPage)
        return false;
    page_ += step;
    moveMenu();
    moveFon(false);
    return true;
}

void MenuMoveAndBtnManager::pressArrow(Sprite& arrow, int step) {
    if (turnPage(step))
        arrow.run(sequence(scaleTo(0.2f, 1.1f * uiScale()), scaleTo(0.2f, uiScale())));
}

void MenuMoveAndBtnManager::moveMenu() {
    // Blocks new touches until the timer below, which lasts as long as the slide, calls
    // `endMoveMenu`. Without it a second turn could start while the icons are still on their way.
    moving_ = true;
    for (std::size_t index = 0; index < slots_.size(); ++index)
        slots_[index].icon->run(moveTo(kMoveSeconds, iconPosition(index), Ease::SineInOut));
    run(after(kMoveSeconds, [this] { endMoveMenu(); }));
}

void MenuMoveAndBtnManager::moveFon(bool immediate) {
    // Spreads the part of the background that is wider than the screen over the five page turns.
    // With a background of 2000 and a screen of 1000 it shifts 200 a page, and on page 6 stands at
    // -1000, its right edge on the screen's.
    const float perPage = (background_->box().width - winWidth()) / (kLastPage - kFirstPage);
    const Vec2 target{-perPage * static_cast<float>(page_ - kFirstPage), background_->position().y};
    if (immediate)
        background_->setPosition(target);
    else
        background_->run(moveTo(kMoveSeconds, target, Ease::SineInOut));
}

void MenuMoveAndBtnManager::endMoveMenu() {
    moving_ = false;
    leftArrow_->setFrame(page_ == kFirstPage ? kDisabledArrow : kArrow);
    rightArrow_->setFrame(page_ == kLastPage ? kDisabledArrow : kArrow);
    // Keeps the page outside the carousel, so that the next lobby opens where this one was left.
    SM::returnHello()->setLobbyPage(page_);
}

bool MenuMoveAndBtnManager::touchBegan(Vec2 point) {
    // Clears what an earlier touch may have left, so that its icon does not stay zoomed when a new
    // gesture replaces it.
    touchE();
    if (!enabled_ || moving_ || !inTouchBand(point))
        return true;

    touchB(point);
    // An icon takes precedence over an arrow that it overlaps. Whether this becomes a tap or a
    // swipe is decided by the later touch events.
    if (gesture_->pressedSlot)
        return true;
    if (leftArrow_->box().contains(point))
        pressArrow(*leftArrow_, -1);
    else if (rightArrow_->box().contains(point))
        pressArrow(*rightArrow_, +1);
    return true;
}

void MenuMoveAndBtnManager::touchMoved(Vec2 point) {
    // Dragging to the left brings the next page, dragging to the right the previous one.
    if (gesture_ && std::abs(point.x - gesture_->startX) > kSwipeDistance)
        turnPage(point.x < gesture_->startX ? +1 : -1);
}

void MenuMoveAndBtnManager::touchEnded(Vec2 point) {
    // Copied before `touchE` clears the gesture. A tap counts only if the finger lifts over the
    // icon it pressed; after a swipe there is no gesture left, so nothing opens.
    const auto pressed = gesture_ ? gesture_->pressedSlot : std::nullopt;
    const bool tapped = pressed && slots_[*pressed].icon->box().contains(point);
    touchE();
    if (tapped)
        tapSlot(*pressed);
}

void MenuMoveAndBtnManager::touchCancelled() {
    touchE();
}

void MenuMoveAndBtnManager::touchB(Vec2 point) {
    gesture_ = Gesture{.startX = point.x, .pressedSlot = slotAt(point)};
    if (gesture_->pressedSlot)
        slots_[*gesture_->pressedSlot].icon->setScale(kPressedZoom * uiScale());
}

void MenuMoveAndBtnManager::touchE() {
    if (gesture_ && gesture_->pressedSlot)
        slots_[*gesture_->pressedSlot].icon->setScale(uiScale());
    gesture_.reset();
}

void MenuMoveAndBtnManager::tapSlot(std::size_t index) {
    playSound("Lobby_btn_icon.wav");
    const Slot& slot = slots_[index];
    // The sound plays for every tap, but a machine opens only if its level is reached, no advert
    // is armed and its atlas is loaded. Otherwise the tap has no further effect.
    if (levelReached(slot.requiredLevel) && !lobby_.adverts().armed() &&
        SM::returnLoader()->isYesLoadAtlas(static_cast<int>(index)))
        lobby_.btnOpenSlot(slot.icon->machine());
}

} // namespace slots
