/*
 * Tests the model of the header bar's four buttons. It tracks which buttons are enabled and which
 * one is highlighted, and from these it gives each button's look. Its methods cover pointer moves,
 * clicks, cleaning, setting up again, and the arrow keys, which step over disabled buttons. A
 * static EnabledButton works on a given highlight and enable array; the member form uses the
 * model's own.
 */
#include "controls/models/HeaderButtonsModel.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "support/TableRows.h"

namespace {

using ButtonLook = HeaderButtonsModel::Look;
// The highlight value meaning that no button is highlighted.
constexpr short NoButton = HeaderButtonsModel::NoButton;

// The four buttons as the bar shows them after the steps of a case.
struct ButtonsShown {
    std::array<ButtonLook, HeaderButtonsModel::Count> looks;
    short highlighted;
};

// Each case starts from a new model, runs its steps, then compares all four looks and the
// highlight. Highlighting a disabled button clears the highlight, and an index outside 0 to 3
// leaves it unchanged. Disabling the highlighted button keeps it highlighted with the Disabled
// look.
TEST(HeaderButtonsModel, EachStepLeavesTheLooksAndTheHighlightTheBarShows) {
    constexpr ButtonLook S = ButtonLook::Standard, H = ButtonLook::Hover, D = ButtonLook::Disabled;
    const struct {
        const char* what;
        std::function<void(HeaderButtonsModel&)> steps;
        ButtonsShown shown;
    } cases[] = {
        {"a new bar", [](auto&) {}, {{S, S, S, S}, NoButton}},
        {"the pointer on button 2", [](auto& m) { m.Highlight(2); }, {{S, S, H, S}, 2}},
        {"the pointer moves from 2 to 0",
         [](auto& m) {
             m.Highlight(2);
             m.Highlight(0);
         },
         {{H, S, S, S}, 0}},
        {"a disabled button takes no hover look",
         [](auto& m) {
             m.setEnabled(1, false);
             m.Highlight(1);
         },
         {{S, D, S, S}, NoButton}},
        {"the pointer from 3 onto a disabled 1",
         [](auto& m) {
             m.setEnabled(1, false);
             m.Highlight(3);
             m.Highlight(1);
         },
         {{S, D, S, S}, NoButton}},
        {"a button outside 0 to 3 changes nothing",
         [](auto& m) {
             m.Highlight(3);
             m.Highlight(4);
             m.Highlight(-1);
         },
         {{S, S, S, H}, 3}},
        {"clean",
         [](auto& m) {
             m.Highlight(1);
             m.Clean();
         },
         {{S, S, S, S}, NoButton}},
        {"disabling the highlighted button",
         [](auto& m) {
             m.Highlight(2);
             m.setEnabled(2, false);
         },
         {{S, S, D, S}, 2}},
        {"enabling it again",
         [](auto& m) {
             m.setEnabled(0, false);
             m.setEnabled(0, true);
         },
         {{S, S, S, S}, NoButton}},
        {"a click drops the hover look until the pointer moves",
         [](auto& m) {
             m.Highlight(1);
             m.Click(1);
         },
         {{S, S, S, S}, 1}},
        {"set up again",
         [](auto& m) {
             m.setEnabled(3, false);
             m.Highlight(0);
             m.SetUp();
         },
         {{S, S, S, S}, NoButton}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HeaderButtonsModel model;
        c.steps(model);
        // LookOf is checked for every button, including those the steps never touched.
        for (int button = 0; button < HeaderButtonsModel::Count; ++button) {
            EXPECT_EQ(model.LookOf(button), c.shown.looks[button]) << "button " << button;
        }
        EXPECT_EQ(model.Highlighted(), c.shown.highlighted);
    }
}

// Indexes outside 0 to 3 read as disabled with the Disabled look, and their clicks are not
// reported. Disabling button 7 therefore changes none of the four.
TEST(HeaderButtonsModel, OnlyAnEnabledButtonOfTheFourReportsItsClick) {
    HeaderButtonsModel model;
    model.setEnabled(2, false);
    model.setEnabled(7, false);
    const struct {
        int button;
        bool reported;
        bool enabled;
        ButtonLook look;
    } cases[] = {
        {-1, false, false, ButtonLook::Disabled}, {0, true, true, ButtonLook::Standard},
        {1, true, true, ButtonLook::Standard},    {2, false, false, ButtonLook::Disabled},
        {3, true, true, ButtonLook::Standard},    {4, false, false, ButtonLook::Disabled},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testsupport::RowName(cases, c));
        EXPECT_EQ(model.Click(c.button), c.reported);
        EXPECT_EQ(model.Enabled(c.button), c.enabled);
        EXPECT_EQ(model.LookOf(c.button), c.look);
    }
}

// The search starts at the highlighted button, or at button 0 when none is highlighted, then moves
// by the given step. It keeps moving the same way past disabled buttons, wrapping round the ends.
// For example, from 2 with −1 and only button 2 enabled, it goes round back to 2. With every
// button disabled the result is NoButton.
TEST(HeaderButtonsModel, TheArrowKeysStepOverDisabledButtonsRoundTheEnds) {
    constexpr bool on = true, off = false;
    const struct {
        short highlighted;
        int steps;
        std::array<bool, HeaderButtonsModel::Count> enabled;
        short reached;
    } cases[] = {
        {NoButton, 0, {on, on, on, on}, 0},
        {NoButton, 1, {on, on, on, on}, 0},
        {NoButton, -1, {on, on, on, on}, 0},
        {NoButton, 0, {off, off, on, on}, 2},
        {1, 0, {on, on, on, on}, 1},
        {1, 0, {on, off, on, off}, 2},
        {0, 1, {on, off, on, off}, 2},
        {2, 1, {on, off, on, off}, 0},
        {0, -1, {on, off, on, off}, 2},
        {3, 1, {on, on, on, on}, 0},
        {0, -1, {on, on, on, on}, 3},
        {2, -1, {off, off, on, off}, 2},
        {NoButton, 1, {off, off, off, off}, NoButton},
        {1, -1, {off, off, off, off}, NoButton},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testsupport::RowName(cases, c));
        EXPECT_EQ(HeaderButtonsModel::EnabledButton(c.highlighted, c.steps, c.enabled), c.reached);
    }
    HeaderButtonsModel model;
    model.setEnabled(1, false);
    model.Highlight(0);
    // From button 0, one step lands on the disabled button 1, so the search goes on to button 2.
    EXPECT_EQ(model.EnabledButton(1), 2) << "the model's own buttons and highlight";
}

} // namespace
