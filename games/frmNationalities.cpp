/*
 * Builds the three-column table: a header row at position 0 and ItemCount item rows in one frame.
 * The theme picks the titles, the content columns and the ID prefix through ColumnsOf.
 * BeforeLoading titles the header row, and FillInDetails fills rows 1 to ItemCount from the
 * recordset. ShowFirstPage shows the frame and focuses row 1. Only the item rows are connected:
 * their SetReference goes straight to setCurrentReference, and their Solved goes to
 * Nationalities_Solved for counting.
 */
#include "games/frmNationalities.h"

#include <QFrame>
#include <QLineEdit>

#include <ranges>

#include "controls/DesignArea.h"
#include "controls/SafeFocus.h"
#include "controls/Uc2ndHeader.h"
#include "controls/UcNationalities.h"
#include "exercises/ItemFrame.h"
#include "platform/Themes.h"

namespace {

// Space between the bottom of the second header and the top of the frame.
constexpr int kNationalityFrameGapPx = 40;
// Added below the rows when the frame's height is worked out.
constexpr int kNationalityFrameExtraHeightPx = 120;

// What a theme's table asks and where its rows keep it.
struct TableColumns {
    const char* Titles[3]; // of the given word, column 2 and column 3
    const char* Given;     // the content column of the given word
    const char* Third;     // the content column checked in column 3; column 2 always checks Solution
    const char* IdPrefix;
};

// Themes are compared exactly, letter case included. Word games get the cities table, listening
// gets the verbs table, and any other theme gets the adjectives table.
const TableColumns& ColumnsOf(const QString& Theme) {
    static const TableColumns cities{{"City", "Country", "Nationality"}, "Quest", "Hint", Themes::WordGamesPrefix};
    static const TableColumns verbs{
        {"Infinitive", "Past Simple", "Past Participle"}, "Question", "SOL2", Themes::ListeningDrillPrefix};
    static const TableColumns adjectives{
        {"Base Form", "Comparative", "Superlative"}, "Quest", "SOL2", Themes::ListeningDrillPrefix};
    if (Theme == Themes::WordGames) return cities;
    if (Theme == Themes::Listening) return verbs;
    return adjectives;
}

} // namespace

frmNationalities::frmNationalities() : ExerciseScreenBase({.Name = "frmNationalities"}) {}

void frmNationalities::LayOut() {
    frmHider_ = NewItemFrame(this, QStringLiteral("frmHider"));
    // Runs from 0 to ItemCount inclusive, so it makes ItemCount + 1 rows, the first being the
    // header.
    for (int i = 0; i <= ItemCount; ++i) {
        auto* row = new UcNationalities(frmHider_);
        row->setObjectName(QStringLiteral("Nationalities(%1)").arg(i));
        row->move(0, DesignArea::ItemRowStep * i);
        row->setNumber(short(i));
        rows_.append(row);
        // The header row takes no answers, so it gets no connections.
        if (i == 0) continue;
        connect(row, &UcNationalities::SetReference, this, &ExerciseScreenBase::setCurrentReference);
        connect(row, &UcNationalities::Solved, this,
                [this, i](bool Success, bool MoveOn) { Nationalities_Solved(i, Success, MoveOn); });
    }

    const QWidget* header = header2();
    const QSize row = rows_.first()->size();
    // With ItemCount 10 the frame is 11 row heights plus 120 px tall, and it starts 40 px under
    // the header.
    frmHider_->setGeometry(InArea(QPoint(DesignArea::ItemFrameLeft, 0)).x(),
                           header->y() + header->height() + kNationalityFrameGapPx, row.width(),
                           (ItemCount + 1) * row.height() + kNationalityFrameExtraHeightPx);
    frmHider_->raise();
    // Stays hidden until ShowFirstPage.
    frmHider_->hide();
}

void frmNationalities::BeforeLoading() {
    frmHider_->hide();
    const TableColumns& columns = ColumnsOf(Theme());
    UcNationalities* header = rows_.first();
    // Titles[1] goes to Solution2 and Titles[2] to Solution, matching FillInDetails. There,
    // Solution2 reads the "Solution" column and Solution reads the theme's Third column.
    header->setPresent(QString::fromLatin1(columns.Titles[0]));
    header->setSolution2(QString::fromLatin1(columns.Titles[1]));
    header->setSolution(QString::fromLatin1(columns.Titles[2]));
    header->setIsHeader(true);
}

// Word games give WordGamesPrefix; listening and every other theme give ListeningDrillPrefix.
QString frmNationalities::IdPrefix() const { return QString::fromLatin1(ColumnsOf(Theme()).IdPrefix); }

void frmNationalities::FillInDetails(platform::Recordset& Rows) {
    const TableColumns& columns = ColumnsOf(Theme());
    Rows.MoveFirst();
    for (int i = 1; i <= ItemCount; ++i) {
        UcNationalities* row = rows_[i];
        row->Clean();
        // Rows past the recordset's end are cleaned and hidden; with 4 rows, rows 5 to 10 are
        // hidden.
        row->setVisible(!Rows.IsEOF());
        if (Rows.IsEOF()) continue;
        const QString id = Rows.Fields("ID").ToString();
        // A null field gives the placeholder in its place. For ID 42 with a null given word, the
        // row shows "ErrorID: vg.42".
        const auto textOr = [&](const char* column, const QString& placeholder) {
            const platform::FieldValue value = Rows.Fields(column);
            return value.IsNull() ? placeholder : value.ToString();
        };
        // trimmed() applies to the result, whether it is the field text or the placeholder.
        row->setPresent(textOr(columns.Given, QStringLiteral("ErrorID: vg.") + id).trimmed());
        row->setSolution2(textOr("Solution", QStringLiteral("Error ID: ") + id));
        row->setSolution(textOr(columns.Third, QStringLiteral("Error ID: ") + id));
        row->setReference(id);
        Rows.MoveNext();
    }
}

bool frmNationalities::HelpfulTheme() const {
    // Lowercased first, so "Grammar" and "GRAMMAR" both match.
    const QString theme = Theme().toLower();
    return theme == QLatin1String("grammar") || theme == QLatin1String("listening");
}

short frmNationalities::TopButton() const {
    return HelpfulTheme() ? TopButtons::Practice : TopButtons::PuzzlesAndGames;
}

void frmNationalities::ShowFirstPage() {
    header2()->setEnableHelp(HelpfulTheme());
    // The header flag is set again before the frame is shown.
    rows_.first()->setIsHeader(true);
    frmHider_->show();
    frmHider_->raise();
    // The first answer box of item row 1 gets the focus.
    GiveFocus(rows_[1]->TextBox2());
}

void frmNationalities::Nationalities_Solved(int Index, bool Success, bool MoveOn) {
    // Row 0 is the header row.
    CountAnswer(std::views::drop(rows_, 1), Index - 1, Success, MoveOn);
}
