#include "ShippedItems.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <map>

#include "controls/UCpast.h"
#include "controls/Uc4Choice.h"
#include "controls/UcErrorCorrection.h"
#include "controls/UcFindLetter.h"
#include "controls/UcMultiCloze.h"
#include "controls/UcNationalities.h"
#include "controls/UcPastLong.h"
#include "controls/UcPastLong1Line.h"
#include "controls/UcSndNormal.h"
#include "controls/UcWordPuzzleLarge.h"
#include "controls/models/LetterBoxWord.h"
#include "controls/models/WordInLine.h"
#include "exercises/ClozeGaps.h"
#include "exercises/ExerciseCatalogue.h"
#include "exercises/GrammarItems.h"
#include "exercises/ListeningScreen.h"
#include "exercises/MultipleChoiceQuestions.h"
#include "exercises/ReadingAnswers.h"
#include "exercises/WordPuzzleTiles.h"
#include "exercises/frmErrorCorrection.h"
#include "exercises/frmWordPuzzleLarge.h"
#include "games/CountdownRound.h"
#include "games/FindLetterRows.h"
#include "games/ShortDrillRows.h"
#include "games/frmNationalities.h"
#include "games/frmWordPuzzle.h"
#include "platform/AppError.h"

namespace testsupport::variants {

namespace {

// The table's two boxes in what the learner gives.
constexpr QChar kBoxSeparator = u'|';

// The content columns the three-column table fills a row from, by theme, as frmNationalities reads them:
// the given word, and the solutions of columns 2 and 3.
struct TableColumns {
    const char* Given;
    const char* Second;
    const char* Third;
};

TableColumns TableColumnsOf(const QString& Theme) {
    if (Theme == QLatin1String("Vocgames")) return {"Quest", "Solution", "Hint"};
    if (Theme == QLatin1String("Listening")) return {"Question", "Solution", "SOL2"};
    return {"Quest", "Solution", "SOL2"};
}

QString TextOr(const platform::FieldValue& Value, const QString& Placeholder) {
    return Value.IsNull() ? Placeholder : Value.ToString();
}

// The option number a learner clicks: 1 to 4.
std::optional<int> OptionIndex(const QString& Given) {
    bool number = false;
    const int option = Given.toInt(&number);
    if (!number || option < 1 || option > MultipleChoiceQuestions::OptionCount) return std::nullopt;
    return option - 1;
}

} // namespace

QString ShippedItem::Name() const {
    return QStringLiteral("%1 %2/%3/%4%5 (%6)")
        .arg(Table)
        .arg(UnitID)
        .arg(ExerciseID)
        .arg(Number)
        .arg(ID.isEmpty() ? QString() : " ID " + ID)
        .arg(Exercise);
}

QStringList ShippedItem::References() const {
    QStringList references{QStringLiteral("%1/%2/%3").arg(UnitID).arg(ExerciseID).arg(Number)};
    if (!ID.isEmpty()) references << ID;
    return references;
}

ShippedItems::ShippedItems(platform::Database& Db)
    : db_(Db),
      sentence_(new UcPastLong(&window_)),
      choice_(new Uc4Choice(&window_)),
      cloze_(new UcMultiCloze(&window_)),
      letterLine_(new UcPastLong1Line(&window_)),
      errorLine_(new UcErrorCorrection(&window_)),
      drill_(new UCpast(&window_)),
      tableRow_(new UcNationalities(&window_)),
      sound_(new UcSndNormal(&window_)),
      puzzleRow_(new UcWordPuzzleLarge(&window_)),
      letter_(new UcFindLetter(&window_)) {
    // The items lay themselves out when shown; one above the other, each in view.
    int top = 0;
    for (QWidget* item : window_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        item->move(0, top);
        top += item->height();
    }
    window_.resize(800, top);
    window_.show();

    platform::Recordset catalogue = db_.OpenRecordset(
        "SELECT Theme, UnitID, ExerciseID, Description_1, Layout FROM Exercises WHERE Theme <> 'Help' "
        "ORDER BY Theme, UnitID, ExerciseID");
    for (; !catalogue.IsEOF(); catalogue.MoveNext()) {
        const Exercise e{catalogue.Fields("Theme").ToString(), catalogue.Fields("UnitID").ToInt(),
                         catalogue.Fields("ExerciseID").ToInt(), catalogue.Fields("Description_1").ToString()};
        try {
            platform::Recordset rows =
                ExerciseCatalogue::ContentRows(db_, e.Theme, short(e.UnitID), short(e.ExerciseID));
            // An exercise without rows of its own ("Random Selection") shows other exercises' items.
            if (rows.RecordCount() > 0) Read(e, catalogue.Fields("Layout").ToString(), rows);
        } catch (const platform::AppError& error) {
            faults_ << e.Name + ": " + error.Description();
        }
    }
}

ShippedItems::~ShippedItems() = default;

void ShippedItems::Read(const Exercise& E, const QString& Layout, platform::Recordset& Rows) {
    using Reader = void (ShippedItems::*)(const Exercise&, platform::Recordset&);
    static const std::map<QString, Reader> readers = {
        {"sentences", &ShippedItems::Sentences},
        {"Multiple Choice", &ShippedItems::MultipleChoice},
        {"multiCloze", &ShippedItems::Cloze},
        {"readMulti2", &ShippedItems::Reading},
        {"errorCorrection", &ShippedItems::ErrorCorrection},
        {"shortDrill", &ShippedItems::ShortDrill},
        {"Nationalities", &ShippedItems::Table},
        {"wAssocG", &ShippedItems::Table},
        {"dNat", &ShippedItems::Table},
        {"dDrillAA", &ShippedItems::SoundDrill},
        {"wAssoc", &ShippedItems::LetterBoxes},
        {"FindLetter", &ShippedItems::FindLetter},
        {"Countdown", &ShippedItems::Countdown},
    };
    if (Layout == QLatin1String("puzzle")) return Puzzle(E, Rows, frmWordPuzzle::RowCount);
    if (Layout == QLatin1String("puzzleLarge")) return Puzzle(E, Rows, frmWordPuzzleLarge::RowCount);
    const auto reader = readers.find(Layout);
    if (reader == readers.end()) {
        faults_ << E.Name + ": no judge for the layout \"" + Layout + "\"";
        return;
    }
    (this->*reader->second)(E, Rows);
}

ShippedItem ShippedItems::ItemOf(const Exercise& E, int Number, const QString& ID) const {
    ShippedItem item;
    item.Table = E.Theme;
    item.UnitID = E.UnitID;
    item.ExerciseID = E.ExerciseID;
    item.Number = Number;
    item.ID = ID;
    item.Exercise = E.Name;
    return item;
}

void ShippedItems::RowItems(const Exercise& E, platform::Recordset& Rows, long Shown,
                            const std::function<void(platform::Recordset& Row, ShippedItem& Item)>& Fill) {
    long index = 0;
    for (Rows.MoveFirst(); !Rows.IsEOF(); Rows.MoveNext(), ++index) {
        ShippedItem item = ItemOf(E, Rows.Fields("Key").ToInt(), Rows.Fields("ID").ToString());
        if (index >= Shown) {
            unshown_ << item.Name();
            continue;
        }
        Fill(Rows, item);
        items_.push_back(item);
    }
}

void ShippedItems::Type(QWidget* Box, const QString& Text) {
    // Key clicks know only the ASCII keys; any other character arrives as a keyboard layout gives it: as the
    // text of a key the test names no further.
    for (const QChar c : Text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(Box, c.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Click, Box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    QTest::keyClick(Box, Qt::Key_Return);
}

template <class TypedItem>
bool ShippedItems::TakesTyped(TypedItem* Item, const QString& Given) {
    Type(Item->TextBox(), Given);
    return Item->State() == ItemState::Right;
}

// The gap-fill screen: a sentence item a row (the random exercises draw from all their rows).
void ShippedItems::Sentences(const Exercise& E, platform::Recordset& Rows) {
    const long shown = GrammarItems::DrawsAtRandom(E.Name) ? Rows.RecordCount() : GrammarItems::MaxItems;
    const bool dropsFinalMark = GrammarItems::DropsFinalMark(E.Name);
    RowItems(E, Rows, shown, [this, dropsFinalMark](platform::Recordset& Row, ShippedItem& Item) {
        const GrammarItems::Item read = GrammarItems::ReadItem(Row, GrammarItems::Presentation::Sentences);
        Item.OwnWords = {{read.Solution, read.Text}};
        Item.Takes = [this, read, dropsFinalMark](const QString& Given) -> std::optional<bool> {
            sentence_->Clean();
            sentence_->setRemovePunctionationAtEnd(dropsFinalMark);
            sentence_->setQuestion(read.Text);
            sentence_->setSolution(read.Solution);
            return TakesTyped(sentence_, Given);
        };
    });
}

// The multiple-choice screen: a four-option question a row, or one of four rows, by theme.
void ShippedItems::MultipleChoice(const Exercise& E, platform::Recordset& Rows) {
    const MultipleChoiceQuestions::RowLayout layout = MultipleChoiceQuestions::LayoutOf(E.Theme);
    const bool oneRow = layout != MultipleChoiceQuestions::RowLayout::FourRows;
    QStringList ids;
    QList<int> keys;
    for (Rows.MoveFirst(); !Rows.IsEOF(); Rows.MoveNext()) {
        ids << Rows.Fields("ID").ToString();
        keys << Rows.Fields("Key").ToInt();
    }
    Rows.MoveFirst();
    const std::vector<MultipleChoiceQuestions::Question> questions = MultipleChoiceQuestions::Read(Rows, layout);
    for (int i = 0; i < int(questions.size()); ++i) {
        ShippedItem item = oneRow ? ItemOf(E, keys.value(i), ids.value(i)) : ItemOf(E, i + 1, QString());
        const QString solution = questions[std::size_t(i)].Solution;
        item.Takes = [this, solution](const QString& Given) -> std::optional<bool> {
            const std::optional<int> option = OptionIndex(Given);
            if (!option) return std::nullopt;
            choice_->Clean();
            choice_->setSolution(solution);
            choice_->check(ChoiceItemModel::Pick::Option(*option));
            return choice_->State() == ItemState::Right;
        };
        items_.push_back(item);
    }
}

// The multiple-choice cloze: the first rows are the gaps, gap 0 the worked example; every row is a line.
void ShippedItems::Cloze(const Exercise& E, platform::Recordset& Rows) {
    QList<int> keys;
    for (Rows.MoveFirst(); !Rows.IsEOF(); Rows.MoveNext()) keys << Rows.Fields("Key").ToInt();
    const ClozeGaps::Cloze cloze = ClozeGaps::Read(Rows);
    for (int i = 1; i < int(cloze.Gaps.size()); ++i) {
        const ClozeGaps::Gap& gap = cloze.Gaps[std::size_t(i)];
        if (!gap.Solution) continue;
        ShippedItem item = ItemOf(E, keys.value(i), gap.Reference);
        const int solution = *gap.Solution;
        item.Takes = [this, solution](const QString& Given) -> std::optional<bool> {
            const std::optional<int> option = OptionIndex(Given);
            if (!option) return std::nullopt;
            cloze_->Clean();
            cloze_->setSolution(QString::number(solution));
            cloze_->check(ChoiceItemModel::Pick::Option(*option));
            return cloze_->State() == ItemState::Right;
        };
        items_.push_back(item);
    }
}

// The reading screen: its answer lines, line 0 the worked example, each taking one typed letter.
void ShippedItems::Reading(const Exercise& E, platform::Recordset& Rows) {
    std::map<QString, int> keys;
    for (Rows.MoveFirst(); !Rows.IsEOF(); Rows.MoveNext()) {
        keys[Rows.Fields("ID").ToString()] = Rows.Fields("Key").ToInt();
    }
    const ReadingAnswers::Reading reading = ReadingAnswers::Read(Rows);
    for (std::size_t i = 1; i < reading.Answers.size(); ++i) {
        const ReadingAnswers::AnswerLine line = reading.Answers[i];
        ShippedItem item = ItemOf(E, keys[line.Reference], line.Reference);
        item.Takes = [this, line](const QString& Given) -> std::optional<bool> {
            letterLine_->Clean();
            letterLine_->setQuestion(line.Prompt);
            letterLine_->setSolution(line.Solution);
            return TakesTyped(letterLine_, Given);
        };
        items_.push_back(item);
    }
}

// The error-correction screen: a line a row; a line whose Solution is the no-task mark asks nothing.
void ShippedItems::ErrorCorrection(const Exercise& E, platform::Recordset& Rows) {
    long index = 0;
    for (Rows.MoveFirst(); !Rows.IsEOF(); Rows.MoveNext(), ++index) {
        ShippedItem item = ItemOf(E, Rows.Fields("Key").ToInt(), Rows.Fields("ID").ToString());
        if (index >= frmErrorCorrection::MostLines) {
            unshown_ << item.Name();
            continue;
        }
        const QString solution = TextOr(Rows.Fields("Solution"), "Error ID: " + item.ID);
        if (solution == QLatin1String(frmErrorCorrection::NoTask)) continue;
        const QString question = Rows.Fields("Question").ToString().trimmed() + " ";
        // A line with a gap takes the learner's own word; any other the word as it stands in the line.
        if (WordInLine::ShowsGap(question)) item.OwnWords = {{solution, question}};
        item.Takes = [this, question, solution](const QString& Given) -> std::optional<bool> {
            errorLine_->setIsInExamMode(false);
            errorLine_->Clean();
            errorLine_->setQuestion(question);
            errorLine_->setSolution(solution);
            return TakesTyped(errorLine_, Given);
        };
        items_.push_back(item);
    }
}

// The short drill: a word item a row.
void ShippedItems::ShortDrill(const Exercise& E, platform::Recordset& Rows) {
    RowItems(E, Rows, ShortDrillRows::ItemCount, [this, &E](platform::Recordset& Row, ShippedItem& Item) {
        const ShortDrillRows::Item read = ShortDrillRows::ReadItem(Row, E.Theme);
        Item.OwnWords = {{read.Solution, QString()}};
        Item.Takes = [this, read](const QString& Given) -> std::optional<bool> {
            drill_->Clean();
            drill_->setPresent(read.Prompt);
            drill_->setSolution(read.Solution);
            return TakesTyped(drill_, Given);
        };
    });
}

// The three-column table: a row of two typed boxes a content row.
void ShippedItems::Table(const Exercise& E, platform::Recordset& Rows) {
    const TableColumns columns = TableColumnsOf(E.Theme);
    RowItems(E, Rows, frmNationalities::ItemCount, [this, columns](platform::Recordset& Row, ShippedItem& Item) {
        const QString id = Row.Fields("ID").ToString();
        const QString given = TextOr(Row.Fields(columns.Given), "ErrorID: vg." + id).trimmed();
        const QString second = TextOr(Row.Fields(columns.Second), "Error ID: " + id);
        const QString third = TextOr(Row.Fields(columns.Third), "Error ID: " + id);
        Item.OwnWords = {{second, QString()}, {third, QString()}};
        Item.Takes = [this, given, second, third](const QString& Given) -> std::optional<bool> {
            const QStringList boxes = Given.split(kBoxSeparator);
            if (boxes.size() != 2) return std::nullopt;
            tableRow_->Clean();
            tableRow_->setPresent(given);
            tableRow_->setSolution2(second);
            tableRow_->setSolution(third);
            Type(tableRow_->TextBox2(), boxes[0]);
            return TakesTyped(tableRow_, boxes[1]);
        };
    });
}

// The listening drill: a spoken prompt and a typed answer a row.
void ShippedItems::SoundDrill(const Exercise& E, platform::Recordset& Rows) {
    RowItems(E, Rows, ListeningScreen::ItemCount, [this](platform::Recordset& Row, ShippedItem& Item) {
        const QString solution = TextOr(Row.Fields("Solution"), "Error ID:list " + Row.Fields("ID").ToString());
        Item.OwnWords = {{solution, QString()}};
        Item.Takes = [this, solution](const QString& Given) -> std::optional<bool> {
            sound_->Clean();
            sound_->setSolution(solution);
            return TakesTyped(sound_, Given);
        };
    });
}

// The spoken word completion: a row of letter boxes a row, the given letters of its pattern closed. The
// learner gives the whole word: its letters at the open boxes are typed there, those at the closed boxes
// must be the given ones, and open boxes past its end stay empty.
void ShippedItems::LetterBoxes(const Exercise& E, platform::Recordset& Rows) {
    RowItems(E, Rows, ListeningScreen::ItemCount, [](platform::Recordset& Row, ShippedItem& Item) {
        const QString word = Row.Fields("Solution").ToString().trimmed();
        const QList<LetterBoxWord::PatternBox> pattern =
            LetterBoxWord::Pattern(Row.Fields("Hint").ToString().trimmed());
        Item.Takes = [word, pattern](const QString& Given) -> std::optional<bool> {
            const QStringList letters = LetterBoxWord::Letters(Given);
            if (letters.size() > pattern.size()) return std::nullopt;
            QList<LetterBoxWord::BoxView> boxes;
            for (int i = 0; i < pattern.size(); ++i) {
                const LetterBoxWord::PatternBox& box = pattern[i];
                if (!box.open && i < letters.size() && letters[i] != box.shown) return std::nullopt;
                boxes.append({true, box.open, box.open ? letters.value(i) : box.shown});
            }
            return LetterBoxWord::IsRight(boxes, word);
        };
    });
}

// The word puzzles: a clue row a content row; the learner drops the tile that carries a word on it. Both
// puzzles' rows check a tile the same way.
void ShippedItems::Puzzle(const Exercise& E, platform::Recordset& Rows, long Shown) {
    RowItems(E, Rows, Shown, [this](platform::Recordset& Row, ShippedItem& Item) {
        const QString answer = WordPuzzleTiles::TextsOf(Row, QString()).Answer;
        Item.Takes = [this, answer](const QString& Given) -> std::optional<bool> {
            puzzleRow_->Clean();
            puzzleRow_->setSolution(answer);
            puzzleRow_->DragDropCheck(1, Given);
            return puzzleRow_->State() == ItemState::Right;
        };
    });
}

// Find the letter: a word with its missing letter a row.
void ShippedItems::FindLetter(const Exercise& E, platform::Recordset& Rows) {
    RowItems(E, Rows, FindLetterRows::ItemCount, [this](platform::Recordset& Row, ShippedItem& Item) {
        const FindLetterRows::Item read = FindLetterRows::ReadItem(Row);
        Item.Takes = [this, read](const QString& Given) -> std::optional<bool> {
            letter_->Clean();
            letter_->setSolution(read.Solution);
            letter_->setPresent(read.Word);
            return TakesTyped(letter_, Given);
        };
    });
}

// The countdown: a word under each key the game draws from; the learner presses letter keys in turn and
// the round must be won.
void ShippedItems::Countdown(const Exercise& E, platform::Recordset& Rows) {
    for (Rows.MoveFirst(); !Rows.IsEOF(); Rows.MoveNext()) {
        ShippedItem item = ItemOf(E, Rows.Fields("Key").ToInt(), Rows.Fields("ID").ToString());
        const QString word = Rows.Fields("Quest").ToString();
        if (item.Number < CountdownRound::FirstKey || item.Number > CountdownRound::LastKey ||
            !CountdownRound::IsPlayable(word)) {
            unshown_ << item.Name();
            continue;
        }
        item.Takes = [word](const QString& Given) -> std::optional<bool> {
            CountdownRound round(word);
            for (const QChar letter : Given) round.Press(letter);
            return round.state() == CountdownRound::State::Won;
        };
        items_.push_back(item);
    }
}

} // namespace testsupport::variants
