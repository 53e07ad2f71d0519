#include "games/ShortDrillRows.h"

#include "exercises/GrammarItems.h"

namespace ShortDrillRows {

namespace {

const QString kMissing = QStringLiteral("Error ID: ");

QString PromptColumn(const QString& Theme) {
    return Theme.toLower() == QLatin1String("writing") || Theme == QLatin1String("Listening")
               ? QStringLiteral("Question")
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
    item.Solution = GrammarItems::JoinSolution(solution.IsNull() ? kMissing + id : solution.ToString(),
                                               {Row.Fields("SOL2"), Row.Fields("Sol3"), Row.Fields("SOL4")},
                                               GrammarItems::Presentation::Words);
    return item;
}

QString IdPrefix(const QString& Theme) {
    if (Theme == QLatin1String("Vocgames")) return QStringLiteral("ID: vg.");
    if (Theme == QLatin1String("Use of English")) return QStringLiteral("ID:uoe.");
    if (Theme == QLatin1String("Vocabulary")) return QStringLiteral("ID:voc.");
    if (Theme == QLatin1String("Listening")) return QStringLiteral("ID: list.");
    return QStringLiteral("ID: ukn.");
}

std::optional<short> TopButton(const QString& Theme) {
    if (Theme == QLatin1String("Vocabulary") || Theme == QLatin1String("Listening")) return 1;
    if (Theme == QLatin1String("Vocgames")) return 5;
    if (Theme == QLatin1String("Use of English")) return 2;
    return std::nullopt;
}

} // namespace ShortDrillRows
