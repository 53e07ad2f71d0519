/*
 * Checks the pure rules behind choice items. Next turns one pick under an item kind's Rules into a
 * Step: its outcome, its status picture, whether it selects the right option, whether it raises
 * Solved and with what success, and any change to the solved state. RightOption reads the right
 * option from the solution text, and Columns splits a width into four option columns. Each test is
 * a table of cases run through one loop.
 */
#include "controls/models/ChoiceItemModel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using ChoiceItemModel::Next;
using ChoiceItemModel::Outcome;
using ChoiceItemModel::Rules;
using ChoiceItemModel::Step;

namespace {

// There are three item kinds: four-choice uses the default rules, cloze also marks an example
// pick, and the exam variant adds exam mode on top of cloze.
constexpr Rules FourChoice{};
constexpr Rules Cloze{.MarksExample = true};
constexpr Rules ClozeExam{.MarksExample = true, .ExamMode = true};

using ChoiceItemModel::Pick;
// Besides an option index, a pick can be a reveal or the example.
constexpr Pick Reveal = Pick::Reveal();
constexpr Pick Example = Pick::Example();

// lastWasWrong says whether the previous pick was wrong. right is the parsed right option, empty
// when the solution names none. solved is empty when the step must leave the solved state
// unchanged.
struct Case {
    const char* what;
    Rules rules;
    bool lastWasWrong;
    std::optional<int> right;
    Pick index;
    Outcome outcome;
    ItemState picture;
    bool selectsRight;
    bool raises;
    bool success;
    std::optional<bool> solved;
};

// Spells out a Step for failure messages, writing "unchanged" for an empty Solved.
std::string Describe(const Step& s) {
    return "outcome " + std::to_string(int(s.What)) + ", picture " + std::to_string(int(s.Picture)) +
           ", selects right " + std::to_string(s.SelectsRightOption) + ", raises " + std::to_string(s.RaisesSolved) +
           " (" + std::to_string(s.Success) + "), solved " + (s.Solved ? std::to_string(*s.Solved) : "unchanged");
}

} // namespace

// Under four-choice rules the example pick counts as option 98, so it is wrong unless the solution
// is 98. A right pick after a wrong one gives Corrected, and a reveal selects the right option,
// raises Solved without success and sets solved. Cloze rules mark the example quietly as Right. In
// exam mode a right pick and a reveal set solved to false, while the example pick still sets it.
TEST(ChoiceItemModel, EachCheckLeadsWhereTheItemKindSays) {
    using enum ItemState;
    // Keep is an empty optional and means the step must leave solved as it was.
    constexpr auto Keep = std::nullopt;
    const Case cases[] = {
        // what                                  rules       wrong  right         asked            outcome picture
        // selects raises success solved
        {"right at the first try", FourChoice, false, 2, Pick::Option(2), Outcome::Right, Right, false, true, true,
         true},
        {"right after a wrong one", FourChoice, true, 2, Pick::Option(2), Outcome::Right, Corrected, false, true, true,
         true},
        {"wrong", FourChoice, false, 2, Pick::Option(0), Outcome::Wrong, Wrong, false, true, false, Keep},
        {"wrong again", FourChoice, true, 2, Pick::Option(3), Outcome::Wrong, Wrong, false, true, false, Keep},
        {"reveal", FourChoice, false, 2, Reveal, Outcome::Revealed, Corrected, true, true, false, true},
        {"reveal after a wrong one", FourChoice, true, 1, Reveal, Outcome::Revealed, Corrected, true, true, false,
         true},
        {"98 is an option index here", FourChoice, false, 2, Example, Outcome::Wrong, Wrong, false, true, false, Keep},
        {"98 right when the solution says so", FourChoice, false, 98, Example, Outcome::Right, Right, false, true, true,
         true},
        {"no solution: every option wrong", FourChoice, false, std::nullopt, Pick::Option(0), Outcome::Wrong, Wrong,
         false, true, false, Keep},
        {"no solution: reveal", FourChoice, false, std::nullopt, Reveal, Outcome::Revealed, Corrected, true, true,
         false, true},
        {"cloze: example marked quietly", Cloze, false, 1, Example, Outcome::Example, Right, true, false, false, true},
        {"cloze: right", Cloze, false, 1, Pick::Option(1), Outcome::Right, Right, false, true, true, true},
        {"cloze: reveal", Cloze, true, 1, Reveal, Outcome::Revealed, Corrected, true, true, false, true},
        {"exam: right ends nothing", ClozeExam, false, 1, Pick::Option(1), Outcome::Right, Right, false, true, true,
         false},
        {"exam: wrong", ClozeExam, false, 1, Pick::Option(0), Outcome::Wrong, Wrong, false, true, false, Keep},
        {"exam: the example alone ends its answering", ClozeExam, false, 1, Example, Outcome::Example, Right, true,
         false, false, true},
        {"exam: reveal ends nothing", ClozeExam, false, 1, Reveal, Outcome::Revealed, Corrected, true, true, false,
         false},
    };
    for (const Case& c : cases) {
        const Step s = Next(c.rules, c.lastWasWrong, c.right, c.index);
        EXPECT_EQ(s.What, c.outcome) << c.what << ": " << Describe(s);
        EXPECT_EQ(s.Picture, c.picture) << c.what << ": " << Describe(s);
        EXPECT_EQ(s.SelectsRightOption, c.selectsRight) << c.what << ": " << Describe(s);
        EXPECT_EQ(s.RaisesSolved, c.raises) << c.what << ": " << Describe(s);
        EXPECT_EQ(s.Success, c.success) << c.what << ": " << Describe(s);
        EXPECT_EQ(s.Solved, c.solved) << c.what << ": " << Describe(s);
    }
}

// Blanks around a whole number are allowed, and zero and negative numbers are read as given. Null,
// empty, words, decimals and markup name no option.
TEST(ChoiceItemModel, TheSolutionNamesAnOptionOnlyByAWholeNumber) {
    const std::pair<QString, std::optional<int>> cases[] = {
        {QStringLiteral("2"), 2},
        {QStringLiteral(" 3 "), 3},
        {QStringLiteral("0"), 0},
        {QStringLiteral("-1"), -1},
        {QString(), std::nullopt},
        {QStringLiteral(""), std::nullopt},
        {QStringLiteral("two"), std::nullopt},
        {QStringLiteral("1.5"), std::nullopt},
        {QStringLiteral("<b>1"), std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(ChoiceItemModel::RightOption(text), expected) << text.toStdString();
    }
}

// The expected values fit 15 twips a pixel. A width of 615 pixels is 9225 twips, whose quarter of
// 2306.25 becomes 2306 whole twips, about 153.7 pixels. The lefts 28, 182, 335 and 489 are 28 plus
// multiples of that, rounded. Each option is two pixels narrower than its column, 152, and eight
// pixels give columns of 2 and options of 0.
TEST(ChoiceItemModel, FourEqualColumnsOfWholeTwipsTwoPixelsNarrowerThanTheOptions) {
    struct Case {
        int left;
        int width;
        std::array<int, 4> lefts;
        int optionWidth;
    };
    const Case cases[] = {
        {28, 615, {28, 182, 335, 489}, 152}, // the four-choice row: columns of 2306 twips
        {0, 569, {0, 142, 284, 427}, 140},   // the cloze frame: columns of 2133 twips
        {0, 8, {0, 2, 4, 6}, 0},             // columns of two pixels leave no room
    };
    for (const Case& c : cases) {
        const auto columns = ChoiceItemModel::Columns(c.left, c.width);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(columns[i].left, c.lefts[i]) << "row of " << c.width << ", column " << i;
            EXPECT_EQ(columns[i].width, c.optionWidth) << "row of " << c.width << ", column " << i;
        }
    }
}
