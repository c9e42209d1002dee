/*
 * Fills three pages of the pay table: the symbols with their pays, the rules for lines, and those
 * for the risk game. The first page is a grid of three rows whose columns grow with the number of
 * symbols; each cell joins a framed symbol to a list of its pays. The other two share one layout,
 * a picture on the left and a column of rules on the right, and supply only their words and
 * picture.
 */
#include "cabinet/PayTableRulePages.h"

#include "foundation/KorobkaSettings.h"

#include <algorithm>
#include <span>

namespace slots {
namespace {

constexpr int kPayRows = 3;
constexpr int kFewestPayColumns = 3;
/// From this many symbols on, the columns are too narrow for the longer form of the rule.
constexpr int kManySymbols = 9;

/// Counts from the top left, row by row.
Rect gridCell(int index, int columns) {
    constexpr Rect kGrid = PayTablePage::kContent;
    const float width = kGrid.width / static_cast<float>(columns);
    const float height = kGrid.height / kPayRows;
    // The y axis runs upwards, so the row is counted back from the top. With 3 columns, index 0
    // lands in the top left cell and index 4 in the very middle.
    const Vec2 corner = Vec2{index % columns, kPayRows - 1 - index / columns} * Vec2{width, height};
    // Taking 2 units off each side keeps neighbouring cells 4 apart.
    return Rect{kGrid.x + corner.x, kGrid.y + corner.y, width, height}.grown(-2);
}

/// One line for each paying run length, the shortest at the top.
void addPays(PayTablePage& page, Rect box, int minimumRun, std::span<const int> pays) {
    const int lines = kReelCount - minimumRun + 1;
    // A run length beyond the reel count makes `lines` zero or less; the maximum then keeps the
    // division valid, and the loop below draws nothing.
    const float height = std::min(34.0f, box.height / static_cast<float>(std::max(lines, 1)));
    // Begins at the upper edge of a block centred in the box; the loop steps down before it draws
    // each line.
    float bottom = box.centre().y + height * static_cast<float>(lines) / 2;
    for (int length = minimumRun; length <= kReelCount; ++length) {
        bottom -= height;
        const auto part = [&](float from, float to) {
            return Rect{box.x + from * box.width, bottom, (to - from) * box.width, height};
        };
        page.addText(std::to_string(length), part(0, 0.18f), Align::Centre);
        page.addPicture("Pay_Table_strelka.png", part(0.2f, 0.4f));
        // Pays are indexed by run length less one, so a run of 3 reads `pays[2]`. The span is not
        // bounds-checked and has to reach up to `kReelCount` entries.
        page.addText(std::to_string(pays[static_cast<std::size_t>(length - 1)]), part(0.46f, 1), Align::Left)
            .setColor(color::kYellow);
    }
}

void addRulesPage(PayTablePage& page, const char* heading, const char* picture, std::span<const char* const> rules) {
    constexpr Rect kBody = PayTablePage::kBody;
    constexpr Rect kHeadline = PayTablePage::kHeadline;
    constexpr Rect kLeft{kBody.x, kBody.y, 392, kBody.height};
    constexpr Rect kRight{kBody.right() - 392, kBody.y, 392, kBody.height};

    page.addPicture("Razdelitel.png", PayTablePage::kContent);
    page.addHeading(heading, {kLeft.x, kHeadline.y, kLeft.width, kHeadline.height});
    page.addPicture(picture, kLeft);
    page.addHeading("GAME RULES", {kRight.x, kHeadline.y, kRight.width, kHeadline.height});

    // All the rules take the scale of the longest, and share the spare height evenly.
    std::vector<Label*> labels;
    float scale = PayTablePage::kTextScale;
    float unscaledHeight = 0;
    for (const char* rule : rules) {
        // Each rule is first fitted into the whole column, just to learn its size and the scale it
        // needs. The final places can be worked out only when all are known.
        labels.push_back(&page.addText(rule, kRight.grown(-10), Align::Left));
        scale = std::min(scale, labels.back()->scale().x);
        unscaledHeight += labels.back()->size().y;
    }
    // Five rules with a total height of 300 at a scale of 0.72 take 216 of the 404 units; the
    // remaining 188 give each rule 37.6. At least one rule is needed for the division.
    const float padding = (kRight.height - unscaledHeight * scale) / static_cast<float>(labels.size());
    float top = kRight.top();
    for (Label* label : labels) {
        const float height = label->size().y * scale + padding;
        page.addPlate({kRight.x, top - height + 2, kRight.width, height - 4});
        label->setScale(scale);
        // Keeps the x that `Align::Left` set. The label's anchor is at half its height, so y is
        // the middle of its share.
        label->setPosition({label->position().x, top - height / 2});
        top -= height;
    }
}

} // namespace

void createStranica1(PayTablePage& page, const KorobkaSettings& definition, const Dictionary& symbolFrames) {
    const int top = definition.symbolCount;
    // The wild and the rule take a cell each.
    const int columns = std::max(kFewestPayColumns, (top + 2 + kPayRows - 1) / kPayRows);

    // The row in the pay tables is passed separately because the wild does not follow the rule for
    // the others: a symbol uses its code less one, and the wild the row after the last symbol.
    const auto addCell = [&](int index, int code, int payRow) -> Sprite& {
        const Rect cell = gridCell(index, columns);
        const float side = std::min(cell.height, cell.width * 0.52f);
        const Rect square{cell.x, cell.centre().y - side / 2, side, side};
        const auto row = static_cast<std::size_t>(payRow);
        page.addPlate(cell);
        Sprite& frame = page.addPicture(code == top ? "Pay_Table_Green.png" : "Pay_Table_red.png", square);
        page.addPicture(symbolFrames.text(std::to_string(code)), square.grown(-6));
        // `at` throws when the definition has no row for this symbol, instead of reading past the
        // end.
        addPays(page, Rect{square.right(), cell.y, cell.width - side, cell.height}.grown(-6),
                definition.minimumRuns.at(row), definition.payTable.at(row));
        return frame;
    };
    // Runs from the highest code down, so that symbol takes the first cell and, being equal to
    // `top`, the green frame.
    for (int code = top; code >= 1; --code)
        addCell(top - code, code, code - 1);
    // The box of the fitted frame is used, not the cell, so the badge overhangs the frame's
    // top-left corner by 8 units each way.
    const Rect wild = addCell(top, symbol::kWild, top).box();
    page.addPicture("Pay_Table_wild.png", {wild.x - 8, wild.top() - 32, 40, 40});

    const char* rule =
        top >= kManySymbols
            ? "All symbol pay\nleft to right and\nright to left on\nactive lines,\n except bonus\nsymbols."
            : "All symbol pay left to right and\n right to left on active lines,\n except scatter & "
              "bonus symbol.";
    // The rule always takes the last cell. With 8 symbols that is index 11, while the wild is at
    // 8, so cells 9 and 10 stay empty.
    page.addText(rule, gridCell(columns * kPayRows - 1, columns).grown(-4), Align::Centre);
}

void createStranica2(PayTablePage& page) {
    constexpr std::array kRules{
        "All winnings are aded.",
        "All winnings are shown in credits.",
        "To increase amount of bet on each\nLine, pree BET button.",
        "To change number of Lines press\nLINES buttons.",
        "Total bet will be divided equally\nbetween each active payline.",
    };
    addRulesPage(page, "LINES", "Lines.png", kRules);
}

void createStranica3(PayTablePage& page) {
    constexpr std::array kRules{
        "If you have win in the main game you can try to\nmultiply it in the risk.",
        "Before opening card you may take win and\nreturn to main game. Also you return to\nmain game when you lose "
        "your win.",
        "In risk game you must select one of four\nclosed cards.",
        "If your card is more than the dealer's one\nthen your win is doubled.",
        "If you card is equal to the dealer's one then\nyour win will not change.",
        "If your card is less than the dealer's one\nthen you lose your win.",
    };
    // The shared scale is worked out for each page separately, so these six rules may come out
    // smaller than the five about lines.
    addRulesPage(page, "RISK GAME", "Pay_Table_duble.png", kRules);
}

} // namespace slots
