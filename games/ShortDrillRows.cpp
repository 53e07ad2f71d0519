/*
 * Reads one short-drill item from a content row and picks the top button for a theme; both
 * functions only read what they are given.
 */
#include "games/ShortDrillRows.h"

#include "controls/TopButtons.h"
#include "exercises/GrammarItems.h"
#include "platform/Themes.h"

namespace ShortDrillRows {

namespace {

const QString kMissing = QStringLiteral("Error ID: ");

// Only Writing is compared with the lowercased theme; Listening must match exactly as given.
QString PromptColumn(const QString& Theme) {
    return Theme.toLower() == Themes::Writing || Theme == Themes::Listening ? QStringLiteral("Question")
                                                                            : QStringLiteral("Quest");
}

} // namespace

Item ReadItem(const platform::Recordset& Row, const QString& Theme) {
    const QString id = Row.Fields("ID").ToString();
    const platform::FieldValue prompt = Row.Fields(PromptColumn(Theme));
    const platform::FieldValue solution = Row.Fields("Solution");
    Item item;
    item.Reference = id;
    item.Prompt = prompt.IsNull() ? kMissing + id : prompt.ToString();
    // A Null Solution still goes to JoinSolution, as the error text, together with the three other
    // solution columns.
    item.Solution = GrammarItems::JoinSolution(solution.IsNull() ? kMissing + id : solution.ToString(),
                                               {Row.Fields("SOL2"), Row.Fields("Sol3"), Row.Fields("SOL4")},
                                               GrammarItems::Presentation::Words);
    return item;
}

std::optional<short> TopButton(const QString& Theme) {
    if (Theme == Themes::Vocabulary || Theme == Themes::Listening) return TopButtons::Practice;
    if (Theme == Themes::WordGames) return TopButtons::PuzzlesAndGames;
    if (Theme == Themes::UseOfEnglish) return TopButtons::Papers;
    // Any theme not named above, Writing for one, gets no button.
    return std::nullopt;
}

} // namespace ShortDrillRows
