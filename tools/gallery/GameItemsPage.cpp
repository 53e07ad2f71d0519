/*
 * Builds the "Game items" page as one Column that stacks labelled rows top to bottom. It shows the
 * countdown game's letter keys and word cells, then UcFindLetter rows, then UcNationalities rows.
 * Each strip or row gets a note in the left column and a lambda that sets its look, collected into
 * the shared Looks object. The widget and those looks are handed to ActivePage together. Item rows
 * start from a common fill (FillFindLetter or FillNationalities), so rows differ only by the steps
 * their own look adds.
 */
#include "GameItemsPage.h"

#include "GalleryHelpers.h"

#include "controls/ItemStatusCell.h"
#include "controls/LabelText.h"
#include "controls/UcCountdown.h"
#include "controls/UcFindLetter.h"
#include "controls/UcLetterButton.h"
#include "controls/UcNationalities.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace gallery;

// Width of the note column left of each control. It is also part of the page width computed at the
// end.
constexpr int GameNoteWidth = 170;
// A note is never cut below one line.
constexpr int GameNoteHeight = 12;

void AddKeys(Column& page) {
    page.Heading(
        QStringLiteral("UcLetterButton, 24 x 24: normal, pointed at, pressed on the face, disabled, disabled and lit "
                       "by the host, no letter. UcCountdown, 18 x 22"));
    // Six keys 32 px apart. Letters go only to keys 0 to 4, so key 5 is the "no letter" key and
    // key 0 stays normal.
    page.Strip<UcLetterButton>(QStringLiteral("the keys' looks"), 6, 32, [](std::vector<UcLetterButton*> keys) {
        const QString letters = QStringLiteral("AMWKQ");
        for (int i = 0; i < 5; ++i) keys[i]->setLetter(letters.mid(i, 1));
        PointerMove(keys[1], QPoint(12, 12));
        // A right-button press at y = 1, near the top of the key, shows the pressed look on the
        // face. No release follows, so the key stays pressed.
        SendMouse(keys[2], QEvent::MouseButtonPress, QPoint(12, 1), Qt::RightButton, Qt::RightButton);
        keys[3]->setDisabled(true);
        keys[4]->setDisabled(true);
        // Key 4 is disabled before Highlight, giving the "disabled and lit by the host" look.
        keys[4]->Highlight();
    });
    page.Skip(RowGap);
    // The countdown screen's alphabet: two rows of 13 keys, 28 pixels apart.
    page.Strip<UcLetterButton>(QStringLiteral("the alphabet: B, E and T guessed, the pointer over K"), 13, 28,
                               [](std::vector<UcLetterButton*> keys) {
                                   // u'A' + i gives A to M, so keys 1, 4 and 10 are B, E and K.
                                   // The second strip uses u'N' + i for N to Z, where key 6 is T.
                                   for (int i = 0; i < 13; ++i) keys[i]->setLetter(QString(QChar(u'A' + i)));
                                   keys[1]->setDisabled(true);
                                   keys[4]->setDisabled(true);
                                   PointerMove(keys[10], QPoint(12, 12));
                               });
    page.Strip<UcLetterButton>(QString(), 13, 28, [](std::vector<UcLetterButton*> keys) {
        for (int i = 0; i < 13; ++i) keys[i]->setLetter(QString(QChar(u'N' + i)));
        keys[6]->setDisabled(true);
    });
    page.Skip(RowGap);
    page.Strip<UcCountdown>(
        QStringLiteral("the word, 20 apart: E and T guessed"), 6, 20, [](std::vector<UcCountdown*> cells) {
            const QString word = QStringLiteral("LETTER");
            for (int i = 0; i < 6; ++i) {
                const QString letter = word.mid(i, 1);
                // For "LETTER", cells 1 to 4 get E, T, T, E. Cells 0 and 5 (L and R) get an empty
                // string, shown as unguessed.
                cells[i]->setLetter(letter == QLatin1String("E") || letter == QLatin1String("T") ? letter : QString());
            }
        });
    // Cell 0 is left untouched as the "never written" case.
    page.Strip<UcCountdown>(QStringLiteral("never written; W; markup; Cyrillic; long"), 5, 20,
                            [](std::vector<UcCountdown*> cells) {
                                cells[1]->setLetter(QStringLiteral("W"));
                                cells[2]->setLetter(Markup);
                                cells[3]->setLetter(QStringLiteral("\u0416"));
                                cells[4]->setLetter(LongText);
                            });
    page.Gap();
}

// Clean comes first, so a row re-filled by its own look (for example "Elephant") starts again
// rather than keeping the common fill's state.
void FillFindLetter(UcFindLetter* row, short number, const QString& word, const QString& solution) {
    row->Clean();
    row->setNumber(number);
    row->setSolution(solution);
    row->setPresent(word);
}

void AddFindLetter(Column& page) {
    page.Heading(QStringLiteral("UcFindLetter: 409 x 24; \"letter\" with the solution \"t\""));
    using Look = std::function<void(UcFindLetter*)>;
    // Each entry is a note and the extra steps run after the common "letter"/"t" fill. The "open"
    // row adds nothing.
    const std::vector<std::pair<QString, Look>> rows = {
        {QStringLiteral("open"), [](UcFindLetter*) {}},
        {QStringLiteral("right: \"T\""),
         [](UcFindLetter* row) {
             Type(row->TextBox(), QStringLiteral("T"));
             Enter(row->TextBox());
         }},
        {QStringLiteral("wrong: \"tt\""),
         [](UcFindLetter* row) {
             Type(row->TextBox(), QStringLiteral("tt"));
             Enter(row->TextBox());
         }},
        {QStringLiteral("corrected: wrong, then \"t\""),
         [](UcFindLetter* row) {
             // A wrong "l" is entered first, then the box is cleared so the typed "t" replaces it
             // instead of being appended.
             Type(row->TextBox(), QStringLiteral("l"));
             Enter(row->TextBox());
             row->TextBox()->clear();
             Type(row->TextBox(), QStringLiteral("t"));
             Enter(row->TextBox());
         }},
        {QStringLiteral("solution shown"), [](UcFindLetter* row) { ClickStatus(row); }},
        {QStringLiteral("right, then Clean: the word stays whole"),
         [](UcFindLetter* row) {
             Type(row->TextBox(), QStringLiteral("t"));
             Enter(row->TextBox());
             // Clean runs after a right answer, to show that the word stays whole.
             row->Clean();
         }},
        {QStringLiteral("\"Elephant\" with \"e\": the capital stays"),
         [](UcFindLetter* row) { FillFindLetter(row, 7, QStringLiteral("Elephant"), QStringLiteral("e")); }},
        {QStringLiteral("\"ma\u00f1ana\" with \"\u00f1\", \"\u00d1\" typed"),
         [](UcFindLetter* row) {
             FillFindLetter(row, 8, QStringLiteral("ma\u00f1ana"), QStringLiteral("\u00f1"));
             Type(row->TextBox(), QStringLiteral("\u00d1"));
         }},
        {QStringLiteral("markup and a long word, solution \"&\""),
         [](UcFindLetter* row) {
             FillFindLetter(row, 9, Markup + LongText, QStringLiteral("&"));
             Type(row->TextBox(), QStringLiteral("<b>&amp;</b>"));
         }},
        {QStringLiteral("number -32768, Null solution shown"),
         [](UcFindLetter* row) {
             // -32768 is the smallest short, the type setNumber takes. The empty QString gives the
             // null-solution case.
             FillFindLetter(row, -32768, QStringLiteral("word"), QString());
             ClickStatus(row);
         }},
    };
    for (const auto& [note, look] : rows) {
        // look is copied into the callback because rows is local to this function, while the
        // callback may run later when the looks are applied.
        page.Row<UcFindLetter>(note, [look](UcFindLetter* row) {
            FillFindLetter(row, 3, QStringLiteral("letter"), QStringLiteral("t"));
            look(row);
        });
    }
    page.Gap();
}

void FillNationalities(UcNationalities* row) {
    row->setNumber(2);
    row->setPresent(QStringLiteral("Paris"));
    row->setSolution2(QStringLiteral("France"));
    row->setSolution(QStringLiteral("French; Frenchman"));
    row->setReference(QStringLiteral("17"));
}

// Fills column 2 and then column 3, and presses Enter only in column 3's box.
void Answer(UcNationalities* row, const QString& column2, const QString& column3) {
    row->TextBox2()->setText(column2);
    row->TextBox()->setText(column3);
    Enter(row->TextBox());
}

void AddNationalities(Column& page) {
    page.Heading(QStringLiteral("UcNationalities: 632 x 24; Paris, France, \"French; Frenchman\""));
    using Look = std::function<void(UcNationalities*)>;
    const std::vector<std::pair<QString, Look>> rows = {
        {QStringLiteral("the header: City, Country, Nationality"),
         [](UcNationalities* row) {
             row->setPresent(QStringLiteral("City"));
             row->setSolution2(QStringLiteral("Country"));
             row->setSolution(QStringLiteral("Nationality"));
             row->setIsHeader(true);
         }},
        {QStringLiteral("open"), [](UcNationalities*) {}},
        {QStringLiteral("right"),
         [](UcNationalities* row) { Answer(row, QStringLiteral("france"), QStringLiteral("Frenchman.")); }},
        {QStringLiteral("wrong in column 3, focused there"),
         [](UcNationalities* row) { Answer(row, QStringLiteral("France"), QStringLiteral("Frank")); }},
        {QStringLiteral("both wrong, column 2 focused"),
         [](UcNationalities* row) { Answer(row, QStringLiteral("Spain"), QStringLiteral("Spanish")); }},
        {QStringLiteral("corrected: wrong, then right"),
         [](UcNationalities* row) {
             // The same row is answered wrong (Spain) and then right, so its corrected look shows.
             Answer(row, QStringLiteral("Spain"), QStringLiteral("French"));
             Answer(row, QStringLiteral("France"), QStringLiteral("French"));
         }},
        {QStringLiteral("solution shown"), [](UcNationalities* row) { ClickStatus(row); }},
        {QStringLiteral("disabled"),
         [](UcNationalities* row) {
             // The country is typed before disabling, so the disabled look shows text.
             row->TextBox2()->setText(QStringLiteral("France"));
             row->setEnabled(false);
         }},
        {QStringLiteral("markup, Cyrillic, long texts"),
         [](UcNationalities* row) {
             row->setPresent(Markup + LongText);
             // A Cyrillic word followed by the long text, the non-Latin case named in the note.
             row->TextBox2()->setText(QStringLiteral("\u0420\u043e\u0441\u0441\u0438\u044f ") + LongText);
             Type(row->TextBox(), QStringLiteral("<i>&amp;</i>"));
         }},
    };
    // The header row comes first because it is the first entry, matching the order the screens
    // use.
    for (const auto& [note, look] : rows) {
        page.Row<UcNationalities>(note, [look](UcNationalities* row) {
            FillNationalities(row);
            look(row);
        });
    }
}

} // namespace

GalleryPage MakeGameItemsPage() {
    auto* widget = new QWidget;
    widget->setWindowTitle(QStringLiteral("Game items"));
    widget->setAutoFillBackground(true);
    auto looks = std::make_shared<Looks>();
    // The column starts Margin from the top-left, with 170-px notes that are never shorter than
    // one 12-px line.
    Column page(widget, *looks, Margin, GameNoteWidth, GameNoteHeight);
    AddKeys(page);
    AddFindLetter(page);
    AddNationalities(page);
    // Width is the margins plus the note column plus 632, the UcNationalities row width named in
    // its heading. Height follows the column's final bottom.
    widget->resize(Margin + GameNoteWidth + 632 + Margin, page.Bottom() + Margin);
    return ActivePage(widget, looks);
}
