#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

#include "platform/Database.h"

class Uc4Choice;
class UCpast;
class UcErrorCorrection;
class UcFindLetter;
class UcMultiCloze;
class UcNationalities;
class UcPastLong;
class UcPastLong1Line;
class UcSndNormal;
class UcWordPuzzleLarge;

namespace testsupport::variants {

// One item of the shipped content as its screen shows it.
struct ShippedItem {
    // A box where the learner types words of their own (not an option, a letter, a tile, nor the word a
    // line shows): its key as stored, and the question the box reads what follows its gap from ("" where
    // it is handed none).
    struct OwnWordsBox {
        QString Key;
        QString Question;
    };

    QString Table; // the content table as the catalogue's Theme names it
    int UnitID = 0;
    int ExerciseID = 0;
    int Number = 0; // the row's Key, or the number of a question built from four rows
    QString ID;     // the row's ID; "" for a question built from four rows
    QString Exercise;
    // Whether the item, set up from its row as its screen sets it up, takes what the learner gives as right
    // at the first try: text typed into its box and Enter, an option's number (1 to 4) clicked, a tile's
    // word dropped, letter keys pressed, or for a table row the two boxes' texts with "|" between them.
    // Nothing when the item cannot be given that at all (no option of that number, not two boxes).
    std::function<std::optional<bool>(const QString& Given)> Takes;
    // The item's boxes of own words, as the item is given them; none for an item that takes no own words.
    std::vector<OwnWordsBox> OwnWords;

    QString Name() const;
    // How a row of the answer variants names the item: unit/exercise/number, and its row's ID where it has one.
    QStringList References() const;
};

// Every item of every exercise of the catalogue, each judged by the item control (or the rule the control
// checks with) of the screen that its exercise's layout names, filled from the row as that screen fills it.
// The item controls live in one window of this object, so it needs the application object.
class ShippedItems {
public:
    explicit ShippedItems(platform::Database& Db);
    ~ShippedItems();
    ShippedItems(const ShippedItems&) = delete;
    ShippedItems& operator=(const ShippedItems&) = delete;

    const std::vector<ShippedItem>& Items() const { return items_; }
    // Content rows an exercise holds that its screen never shows.
    const QStringList& Unshown() const { return unshown_; }
    // Exercises whose layout no judge here knows, or whose rows their screen refuses.
    const QStringList& Faults() const { return faults_; }

private:
    struct Exercise {
        QString Theme;
        int UnitID = 0;
        int ExerciseID = 0;
        QString Name;
    };

    void Read(const Exercise& E, const QString& Layout, platform::Recordset& Rows);
    // An item for each of the first Shown rows, its judge (and its boxes of own words) set up by Fill from
    // the row; later rows are unshown.
    void RowItems(const Exercise& E, platform::Recordset& Rows, long Shown,
                  const std::function<void(platform::Recordset& Row, ShippedItem& Item)>& Fill);
    ShippedItem ItemOf(const Exercise& E, int Number, const QString& ID) const;

    void Sentences(const Exercise& E, platform::Recordset& Rows);
    void MultipleChoice(const Exercise& E, platform::Recordset& Rows);
    void Cloze(const Exercise& E, platform::Recordset& Rows);
    void Reading(const Exercise& E, platform::Recordset& Rows);
    void ErrorCorrection(const Exercise& E, platform::Recordset& Rows);
    void ShortDrill(const Exercise& E, platform::Recordset& Rows);
    void Table(const Exercise& E, platform::Recordset& Rows);
    void SoundDrill(const Exercise& E, platform::Recordset& Rows);
    void LetterBoxes(const Exercise& E, platform::Recordset& Rows);
    void Puzzle(const Exercise& E, platform::Recordset& Rows, long Shown);
    void FindLetter(const Exercise& E, platform::Recordset& Rows);
    void Countdown(const Exercise& E, platform::Recordset& Rows);

    // Types Text into Box as a learner does and presses Enter.
    static void Type(QWidget* Box, const QString& Text);
    // Whether Item is right once Given was typed into its answer box.
    template <class TypedItem>
    static bool TakesTyped(TypedItem* Item, const QString& Given);

    platform::Database& db_;
    QWidget window_;
    UcPastLong* sentence_;
    Uc4Choice* choice_;
    UcMultiCloze* cloze_;
    UcPastLong1Line* letterLine_;
    UcErrorCorrection* errorLine_;
    UCpast* drill_;
    UcNationalities* tableRow_;
    UcSndNormal* sound_;
    UcWordPuzzleLarge* puzzleRow_;
    UcFindLetter* letter_;
    std::vector<ShippedItem> items_;
    QStringList unshown_;
    QStringList faults_;
};

} // namespace testsupport::variants
