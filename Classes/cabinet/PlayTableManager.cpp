/*
 * Builds all pages of the pay table at once, stacked on the same spot, and leafs through them by
 * making one visible at a time. The three rule pages come first and the machine's bonus pages
 * after them. The constructor leaves the window hidden; opening it starts the modal state, and
 * closing it ends that state and gives the touches back to the game.
 */
#include "cabinet/PlayTableManager.h"

#include "cabinet/PayTableBonusPage.h"
#include "cabinet/PayTableRulePages.h"
#include "foundation/HelloWorld.h"
#include "foundation/ParseManagerPlus.h"

namespace slots {
namespace {

constexpr std::uint8_t kDimming = 128;
constexpr float kArrowScale = 0.7f;
constexpr ButtonArt kArrowArt{.normal = "arrow_paytabl_pushed.png", .pressed = "arrow_paytabl.png"};
constexpr ButtonArt kBackArt{.normal = "BackToGame_Btn_normal.png", .pressed = "BackToGame_Btn_Active.png"};

} // namespace

PlayTableManager::PlayTableManager(int machine, const Dictionary& settings) {
    setVisible(false);
    setTouchPriorities(touch_priority::kWindow, touch_priority::kPayTableButtons);
    initPlayTable(machine, settings.dictionary("symbol"));
}

void PlayTableManager::initPlayTable(int machine, const Dictionary& symbolFrames) {
    add<ColorLayer>({.z = -1}, color::kBlack, kDimming);
    createStranica1(addPage(), SM::returnPrPlus()->definition(), symbolFrames);
    createStranica2(addPage());
    createStranica3(addPage());
    for (const story::Page& story : story::pagesOf(machine))
        createBonusStranica(addPage(), story, symbolFrames);
    addControls();
}

void PlayTableManager::OpenPlayTable() {
    beginModal();
    setVisible(true);
    setVisibleStranica(0);
}

void PlayTableManager::ClosePlayTable() {
    endModal();
    playSound(kClickSound);
    setVisible(false);
    SM::returnHello()->onTouchGame();
}

PayTablePage& PlayTableManager::addPage() {
    auto& page = add<PayTablePage>({.at = fromMiddle(0, 0.53f), .scale = uiScale()});
    // The order of these calls is the page order, since pages_ is indexed by it.
    pages_.emplace_back(page);
    return page;
}

void PlayTableManager::addControls() {
    const auto addControl = [this](Vec2 at, float scale, const ButtonArt& art, Callback onTap) -> Button& {
        return addModalButton(*this, {.at = at, .anchor = {0.5f, 0.5f}, .scale = scale * uiScale(), .z = 1}, art,
                              std::move(onTap));
    };
    const Rect back = addControl(fromMiddle(0, 0.23f), 1, kBackArt, [this] { ClosePlayTable(); }).box();
    // The arrows are centred on the left and right edges of the back button's box, widened by 5%
    // of the window's width.
    const Rect reach = back.grown(0.05f * winWidth());
    addControl(reach.at(0, 0.5f), kArrowScale, kArrowArt, [this] { leftStranica(); });
    Button& rightArrow = addControl(reach.at(1, 0.5f), kArrowScale, kArrowArt, [this] { rightStranica(); });
    // The same picture serves both sides: a negative horizontal scale mirrors it. The size must be
    // repeated here to match the height.
    rightArrow.setScaleX(-kArrowScale * uiScale());
}

void PlayTableManager::leftStranica() {
    playSound(kClickSound);
    // The index is unsigned, so the size is added before 1 is taken away. With four pages, page 0
    // leads to (0 + 4 - 1) % 4 = 3.
    setVisibleStranica((currentPage_ + pages_.size() - 1) % pages_.size());
}

void PlayTableManager::rightStranica() {
    playSound(kClickSound);
    setVisibleStranica((currentPage_ + 1) % pages_.size());
}

void PlayTableManager::setVisibleStranica(std::size_t page) {
    currentPage_ = page;
    for (std::size_t i = 0; i < pages_.size(); ++i)
        pages_[i]->setVisible(i == page);
}

} // namespace slots
