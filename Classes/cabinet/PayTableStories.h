// What each machine's pay table tells about its bonus games: pages of rows, each row read from left to right.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace slots::story {

struct Picture {
    std::string frame;
};

/// A reel symbol of the machine, above its name.
struct Symbol {
    int code;
    const char* name;
};

struct Arrow {
    const char* frame;
};

/// A few words in the headings' colour.
struct Caption {
    const char* words;
};

/// Takes the width that the rest of its row leaves.
struct Text {
    const char* body;
    const char* heading = nullptr;
    /// Stands to the left of the body, line for line.
    const char* margin = nullptr;
};

using Item = std::variant<Picture, Symbol, Arrow, Caption, Text>;

struct Row {
    std::vector<Item> items;
    /// Its share of the page's height.
    float weight = 1;
    bool belowDivider = false;
};

struct Page {
    /// May be null.
    const char* title;
    std::vector<Row> rows;
};

/// One page for each bonus feature.
[[nodiscard]] const std::vector<Page>& pagesOf(int machine);

} // namespace slots::story
