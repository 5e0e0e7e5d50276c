#pragma once

#include "app/runtime.h"

#include <array>

// Where everything stands on one question page, in twips. The option buttons
// share one left edge and one size, as do the push button and the label on all pages.
struct PageLayout
{
    Runtime::TwipsSize client;
    Runtime::TwipsRect picture;
    int optionLeft;
    std::array<int, 3> optionTops; // 0 where the page has no such button
    int commandLeft;
    int commandTop;
    int labelLeft;
    int labelTop;
    Runtime::TextColour labelColour;

    static constexpr int OptionSize = 255;
    static constexpr int CommandWidth = 1215;
    static constexpr int CommandHeight = 495;
    static constexpr int LabelWidth = 735;
    static constexpr int LabelHeight = 495;

    static constexpr Runtime::FontDef CommandFont{14.25, QFont::Normal};
    static constexpr Runtime::FontDef LabelFont{20.25, QFont::Bold};

    constexpr Runtime::TwipsRect option(int index) const
    {
        return {optionLeft, optionTops.at(index), OptionSize, OptionSize};
    }
    constexpr Runtime::TwipsRect command() const
    {
        return {commandLeft, commandTop, CommandWidth, CommandHeight};
    }
    constexpr Runtime::TwipsRect label() const
    {
        return {labelLeft, labelTop, LabelWidth, LabelHeight};
    }
};

namespace PageLayouts {

using enum Runtime::TextColour;

// Pages 1 to 10: client size; picture box; option buttons' left and tops;
// push button's left and top; label's left and top; label colour.
// clang-format off
inline constexpr std::array<PageLayout, 10> Rows{{
    {{9285, 2175}, {120, 120, 9015, 1455}, 720, {580, 880, 1200}, 4200, 1680, 3360, 1560, Black},
    {{8160, 2055}, {0, 0, 8175, 1455}, 600, {420, 720, 1040}, 3480, 1560, 2520, 1560, Black},
    {{5880, 2415}, {120, 120, 5775, 1695}, 840, {840, 1155, 1470}, 2280, 1920, 1440, 1920, Black},
    {{5925, 2415}, {120, 120, 5775, 1695}, 720, {810, 1125, 1455}, 2280, 1920, 1320, 1800, WindowText},
    {{6120, 2895}, {120, 120, 5895, 2175}, 720, {860, 1155, 0}, 2040, 2400, 1215, 2400, Black},
    {{7650, 2430}, {120, 120, 7455, 1695}, 720, {800, 1115, 1445}, 3240, 1920, 2280, 1920, Black},
    {{8370, 2415}, {120, 120, 8295, 1695}, 720, {845, 1160, 1480}, 3600, 1920, 2760, 1920, Black},
    {{7155, 5415}, {120, 120, 7095, 4695}, 720, {4160, 4480, 0}, 2985, 4920, 2265, 4920, Black},
    {{7455, 2430}, {120, 120, 7215, 1695}, 720, {795, 1125, 1455}, 3210, 1920, 2490, 1920, Black},
    {{5745, 3975}, {120, 120, 5535, 3255}, 720, {2740, 3040, 0}, 2505, 3480, 1785, 3480, Black},
}};
// clang-format on

constexpr const PageLayout &row(int page) { return Rows.at(page - 1); }

} // namespace PageLayouts
