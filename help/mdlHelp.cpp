/*
 * Decides whether a help request ends in the help viewer, the short-help dialog or the no-help
 * notice, reading help numbers, help texts and titles from the catalogue and content tables
 * through mdlMenu::GetField. ShowExerciseHelp tries in turn the item's help text, the item's help
 * number and the exercise's own help number, and in the last two cases hands over to ShowHelp.
 * ShowHelp converts the number with ToHelpNumber before it opens the viewer. NumberIn underlies
 * both the number test and the conversion, so a value counts as a number in the same way in both
 * places.
 */
#include "help/mdlHelp.h"

#include <QStringList>

#include <cmath>
#include <limits>
#include <optional>

#include "app/Forms.h"
#include "app/OwnedDialog.h"
#include "app/RecordLookup.h"
#include "help/ShortHelp.h"
#include "help/frmExtendedHelp.h"
#include "platform/AppError.h"
#include "platform/DataStore.h"

namespace mdlHelp {

namespace {

// Null reads as "", so the emptiness tests treat a missing field and an empty one alike.
QString Text(const QVariant& value) { return value.isNull() ? QString() : value.toString(); }

// The number the value reads as: a number, or a text holding one (blanks around it allowed).
std::optional<double> NumberIn(const QVariant& value) {
    bool ok = false;
    const double number = Text(value).trimmed().toDouble(&ok);
    // A text that does not parse is refused, and so is a non-finite result, so later range checks
    // and the cast to short only ever see finite values.
    if (!ok || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

bool ReadsAsNumber(const QVariant& value) { return NumberIn(value).has_value(); }

// The exercise's own help number; "" when it has none.
QString ExerciseHelpNumber(const QString& Theme, const QString& UnitID, const QString& ExerciseID) {
    // The true argument asks for a single value. The false argument further down is the one that
    // gives all rows.
    return Text(mdlMenu::GetField(
        QStringLiteral("SELECT * FROM DemoExercises WHERE Theme = ? AND UnitID = ? AND ExerciseID = ?;"),
        QStringLiteral("Help_ID"), true, {Theme, UnitID, ExerciseID}));
}

} // namespace

short ToHelpNumber(const QVariant& value) {
    const QString source = QStringLiteral("Tolvane");
    const std::optional<double> number = NumberIn(value);
    // A whole number equals its truncation: "12.0" gives 12 and passes, while "12.5" truncates to
    // 12, differs, and raises Type mismatch.
    if (!number || std::trunc(*number) != *number) {
        throw platform::GeneralFailure(platform::Err::TypeMismatch, source);
    }
    // The range is checked on the double before the cast, because casting an out-of-range double
    // to short is undefined. For example, 40000 raises Overflow here.
    if (*number < std::numeric_limits<short>::min() || *number > std::numeric_limits<short>::max()) {
        throw platform::GeneralFailure(platform::Err::Overflow, source);
    }
    return short(*number);
}

// Caption goes in as the help unit, but with Null Topics ShowHelp clears the unit, which is why
// Caption has no visible effect.
void ShowHelpByID(const QString& Caption, short HelpID) { ShowHelp(Forms::Front(), HelpID, Caption, QVariant()); }

void ShowHelp(QWidget* Owner, const QVariant& HelpID, const QString& HelpUnit, const QVariant& Topics) {
    // Tested before ToHelpNumber, so a Null or "" HelpID gives the notice instead of raising Type
    // mismatch.
    if (Text(HelpID).isEmpty()) {
        mdlCommon::ShowShortHelp(Owner, QStringLiteral("No help available for the topic"), QStringLiteral("Help"));
        return;
    }
    // Converting first means a bad number raises before the viewer is set up. It also normalises
    // the text: " 12 " becomes "12".
    const QString number = QString::number(ToHelpNumber(HelpID));
    OwnedDialog<frmExtendedHelp> viewer(Owner);
    // The viewer's set-up has already reported the missing library, so nothing further is shown.
    if (!viewer->HasLibrary()) {
        return;
    }
    QString unit = HelpUnit;
    // Only a string list gives the link. The title of help unit HelpUnit comes from the HELP
    // theme's Units row.
    if (Topics.typeId() == QMetaType::QStringList) {
        const QVariant title =
            mdlMenu::GetField(QStringLiteral("SELECT * FROM Units WHERE Theme = 'HELP' AND UnitID = ?;"),
                              QStringLiteral("Description_1"), true, {HelpUnit});
        viewer->ShowMoreHelp(Text(title), number);
    } else {
        viewer->HideMoreHelp();
        // Without a link the viewer gets an empty help unit.
        unit.clear();
    }
    // The help unit and the link are set before LoadHelp. exec blocks until the viewer is closed.
    viewer->setHelpUnit(unit);
    viewer->LoadHelp(number);
    viewer.exec();
}

void ShowExerciseHelp(QWidget* Owner, const QString& Theme, const QString& UnitID, const QString& ExerciseID,
                      const QString& ItemID, const QString& Column, short Mode) {
    QVariant value;
    if (Mode == ItemHelp) {
        const QString table = platform::QuotedThemeTable(Theme);
        // A theme without a content table gives an empty name, which leaves value Null, so control
        // falls through to the exercise's help.
        if (!table.isEmpty()) {
            value =
                mdlMenu::GetField(QStringLiteral("SELECT * FROM %1 WHERE ID = ?;").arg(table), Column, true, {ItemID});
        }
    }

    // A plain help text goes to the short-help dialog. For example, with the text "Use since
    // with..." and an exercise Help_ID of "45", the dialog receives the title of HELP row 45 and
    // document 45.
    if (!Text(value).isEmpty() && !ReadsAsNumber(value)) {
        QString number;
        if (!UnitID.isEmpty() && !ExerciseID.isEmpty()) {
            number = ExerciseHelpNumber(Theme, UnitID, ExerciseID);
        }
        QString title;
        short document = 0;
        if (!number.isEmpty()) {
            title = Text(
                mdlMenu::GetField(QStringLiteral("SELECT * FROM DemoExercises WHERE Theme = 'HELP' AND HELP_ID = ?;"),
                                  QStringLiteral("Description_1"), true, {number}));
            // A Help_ID that is not a whole 16-bit number raises here.
            document = ToHelpNumber(number);
        }
        mdlCommon::ShowShortHelp(Owner, Text(value), QString(), {}, title, document);
        return;
    }
    // An item value that reads as a number is shown as its own document, with no help unit and no
    // link.
    if (ReadsAsNumber(value)) {
        ShowHelp(Owner, Text(value), QString(), QVariant());
        return;
    }

    // Fallback to the exercise's help number. When it is empty, ShowHelp shows the no-help notice.
    const QString number = ExerciseHelpNumber(Theme, UnitID, ExerciseID);
    QVariant unit;
    QVariant topics;
    if (!number.isEmpty()) {
        unit = mdlMenu::GetField(QStringLiteral("SELECT * FROM Exercises WHERE Theme = 'Help' AND Help_ID = ?;"),
                                 QStringLiteral("UnitID"), true, {number});
    }
    if (!Text(unit).isEmpty()) {
        // Every Help row of that unit: the result is a list only when the unit has two or more
        // topics, which is what gives the viewer its link.
        topics = mdlMenu::GetField(QStringLiteral("SELECT * FROM Exercises WHERE Theme = 'Help' AND UnitID = ?;"),
                                   QStringLiteral("UnitID"), false, {unit});
    }
    ShowHelp(Owner, number, Text(unit), topics);
}

QString GetHelpColumn(const QString& Theme) {
    static const QStringList withTextHelp = {QStringLiteral("use of english"), QStringLiteral("[use of english]"),
                                             QStringLiteral("listening"), QStringLiteral("reading")};
    // The theme is lower-cased before matching, so "Reading" and "READING" both give "HELP". The
    // list is built once.
    return withTextHelp.contains(Theme.toLower()) ? QStringLiteral("HELP") : QStringLiteral("HELP_ID");
}

bool IsHelpFileOnly(const QString& Theme, short UnitID, short ExerciseID) {
    QString flag =
        Text(mdlMenu::GetField(
                 QStringLiteral("SELECT * FROM DemoExercises WHERE Theme = ? AND UnitID = ? AND ExerciseID = ?"),
                 QStringLiteral("HELP_FILE_ONLY"), true, {Theme, UnitID, ExerciseID}))
            .trimmed();
    // No row, Null or "" become "0", which reads False further down.
    if (flag.isEmpty()) {
        flag = QStringLiteral("0");
    }
    if (flag.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
    if (flag.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
    bool ok = false;
    // Any other text must read as a number, and only a nonzero number gives true: "1" and "-1"
    // give true, "0.0" gives false, and "yes" raises Type mismatch.
    const double number = flag.toDouble(&ok);
    if (!ok) {
        throw platform::GeneralFailure(platform::Err::TypeMismatch, QStringLiteral("IsHelpFileOnly"));
    }
    return number != 0;
}

} // namespace mdlHelp
