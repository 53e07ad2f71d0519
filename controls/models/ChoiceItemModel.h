#pragma once

#include "controls/ItemState.h"

#include <QString>

#include <array>
#include <optional>

// The rules of the choice items (four options, one of them right) apart from their widgets: which option
// the stored solution names, what a check of a clicked option, a reveal or the worked example leads to, and
// where the four options stand in their row.
namespace ChoiceItemModel {

inline constexpr int OptionCount = 4;

// What a check is asked about: an option by its 0-based index, as the stored solution numbers it, the
// worked example or the solution. The two that are no option keep the numbers 98 and 99 that checks have
// always been asked with, so that an item without a worked example compares 98 like any option index.
class Pick {
public:
    static constexpr Pick Option(int Index) { return Pick(Index); }
    static constexpr Pick Example() { return Pick(98); }
    static constexpr Pick Reveal() { return Pick(99); }

    constexpr int Index() const { return index_; }
    constexpr bool operator==(const Pick&) const = default;

private:
    explicit constexpr Pick(int Index) : index_(Index) {}
    int index_;
};

// The option index the stored solution names: the whole number in it, blanks around it ignored; none when
// it holds no whole number (a row without a solution), so that no option is right.
std::optional<int> RightOption(const QString& Solution);

struct Rules {
    // Pick::Example marks the worked example; otherwise it is compared like any option index.
    bool MarksExample = false;
    // Exam mode: nothing but the worked example ends the answering, so every click checks again.
    bool ExamMode = false;
};

enum class Outcome {
    Revealed, // the solution is shown
    Example,  // the worked example is marked
    Right,
    Wrong,
};

struct Step {
    Outcome What = Outcome::Wrong;
    ItemState Picture = ItemState::Wrong; // what the header shows after the step
    // The options are set to the right one alone (none when the solution names no option).
    bool SelectsRightOption = false;
    bool RaisesSolved = false;
    bool Success = false;
    // The answering ends: the options no longer react. Unset: it stays as it was.
    std::optional<bool> Solved;
};

// lastWasWrong: the header shows the Wrong picture.
Step Next(const Rules& rules, bool lastWasWrong, std::optional<int> rightOption, Pick Asked);

// Where each option stands in a row of the given width: left edge and width in pixels. The row is cut into
// four equal columns, whole twips wide; each option is two pixels narrower than its column.
struct Column {
    int left = 0;
    int width = 0;
};
std::array<Column, OptionCount> Columns(int rowLeft, int rowWidth);

} // namespace ChoiceItemModel
