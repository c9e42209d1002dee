// A running engine over a folder of tiny assets that each test writes for itself, with the log captured.
#pragma once

#include "Runtime.h"
#include "core/Log.h"
#include "resources/Image.h"
#include "support/TemporaryDirectory.h"

#include <gmock/gmock.h>

#include <array>
#include <map>

namespace engine {

/// One text for each row of pixels from the top, one letter of the palette for each pixel.
using Picture = std::vector<std::string>;

inline const std::map<char, std::array<std::uint8_t, 4>> kPalette{
    {'R', {255, 0, 0, 255}},     {'G', {0, 255, 0, 255}},   {'B', {0, 0, 255, 255}},
    {'W', {255, 255, 255, 255}}, {'r', {128, 0, 0, 255}},   {'g', {0, 128, 0, 255}},
    {'.', {0, 0, 0, 255}},       {'m', {128, 0, 127, 255}}, {'~', {255, 0, 0, 128}}, // Half-transparent red.
    {' ', {255, 255, 255, 0}}};

inline std::string propertyList(const std::string& entries) {
    return "<plist><dict>" + entries + "</dict></plist>";
}

class AssetFixture : public testing::Test {
protected:
    using Measures = std::map<std::string, int>;

    void writePicture(const std::string& name, const Picture& picture) {
        Image image{static_cast<int>(picture.front().size()), static_cast<int>(picture.size()), {}};
        for (const std::string& row : picture) {
            for (const char letter : row)
                image.rgba.insert(image.rgba.end(), kPalette.at(letter).begin(), kPalette.at(letter).end());
        }
        ASSERT_TRUE(writePng(folder.path() + name, image));
    }

    /// A sheet of one frame. Returns the path of its property list.
    std::string writeSheet(const std::string& sheet, const Picture& picture, const std::string& frame,
                           const Measures& measures) {
        writePicture(sheet + ".png", picture);
        std::string entry = "<key>" + frame + "</key><dict>";
        for (const auto& [key, value] : measures)
            entry += "<key>" + key + "</key><integer>" + std::to_string(value) + "</integer>";
        return folder.write(sheet + ".plist", propertyList("<key>frames</key><dict>" + entry + "</dict></dict>"));
    }

    void expectOneLogLineNaming(const std::string& name) {
        EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr(name)));
        log.clear();
    }

    support::TemporaryDirectory folder;
    std::vector<std::string> log;
    LogRedirect redirect{[this](std::string_view line) { log.emplace_back(line); }};
    Runtime runtime{{.assetDirectory = folder.path(), .writableDirectory = folder.path() + "writable"}};
};

} // namespace engine
