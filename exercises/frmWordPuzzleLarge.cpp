#include "exercises/frmWordPuzzleLarge.h"

#include <QDrag>
#include <QDropEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>

#include "common/mdlError.h"
#include "controls/ControlDrag.h"
#include "controls/Palette.h"
#include "controls/TolvaneMenu.h"
#include "controls/Uc2ndHeader.h"
#include "controls/UcPageControl.h"
#include "controls/UcWordPuzzleLarge.h"
#include "controls/WordPuzzleSolution.h"
#include "platform/Colour.h"
#include "platform/Random.h"

namespace {

constexpr int kFrameLeftPx = 88;
constexpr int kFrameTopPx = 130;
constexpr int kFrameHeightPx = 442;
constexpr int kFrameMarginPx = 10;
constexpr int kRowStepPx = 46;
constexpr int kTileTopPx[2] = {373, 405};
constexpr int kTilesInFirstLine = 5;
constexpr int kTileLeftPx = 5;
constexpr int kCatcherLeftPx = 495;
constexpr QSize kCatcherSize(114, 38);
constexpr int kPagerGapPx = 2;
// Enough tries to place most answers at random before taking the first free tile.
constexpr int kPlacingDraws = 10;

QString IdPrefix(const QString& Theme) {
    if (Theme == QLatin1String("Vocgames")) return QStringLiteral("ID: vg.");
    if (Theme == QLatin1String("Use of English")) return QStringLiteral("ID:uoe.");
    if (Theme == QLatin1String("Vocabulary")) return QStringLiteral("ID:voc.");
    return QStringLiteral("ID: ukn.");
}

void Paint(QWidget* widget, long colour) {
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, platform::BgrColor(colour));
    widget->setPalette(palette);
}

// The page (1 or 2) and the place on it (1 to 8) of row i.
int PageOf(int i) { return i <= frmWordPuzzleLarge::PageRows ? 1 : 2; }
int PlaceOf(int i) { return i - frmWordPuzzleLarge::PageRows * (PageOf(i) - 1); }

// The clue and the answer of the current row as the special string asks.
struct RowTexts {
    QString Clue;
    QString Answer;
};

RowTexts TextsOf(platform::Recordset& Rows, const QString& SpecialString) {
    const QString id = Rows.Fields("ID").ToString();
    const auto textOr = [](const platform::FieldValue& value, const QString& placeholder) {
        return value.IsNull() ? placeholder : value.ToString();
    };
    const QString missing = QStringLiteral("Error ID: ") + id;
    const platform::FieldValue quest = Rows.Fields("Quest");
    RowTexts texts{quest.IsNull() ? QStringLiteral("ErrorID: vg.") + id : quest.ToString().trimmed(),
                   textOr(Rows.Fields("Solution"), missing)};
    if (SpecialString == QLatin1String("wp")) {
        texts.Answer = textOr(Rows.Fields("Hint"), missing);
    } else if (SpecialString == QLatin1String("owtm")) {
        texts.Clue += QStringLiteral(" / ") + textOr(Rows.Fields("Hint"), missing);
    }
    return texts;
}

} // namespace

frmWordPuzzleLarge::frmWordPuzzleLarge() : ExerciseScreenBase({"frmWordPuzzleLarge", "ID: ukn.", true}) {}

void frmWordPuzzleLarge::LayOut() {
    const int rowWidth = UcWordPuzzleLarge().width();
    const QRect frameArea = InArea(QRect(kFrameLeftPx, kFrameTopPx, rowWidth + kFrameMarginPx, kFrameHeightPx));
    for (int page = 1; page <= 2; ++page) {
        auto* frame = new QFrame(this);
        frame->setObjectName(QStringLiteral("frame%1").arg(page));
        Paint(frame, Palette::LightGrey);
        frame->setGeometry(frameArea);
        frame->hide();
        frames_.append(frame);
    }
    const double tileStep = double(frameArea.width() - kFrameMarginPx) / kTilesInFirstLine;
    for (int i = 1; i <= RowCount; ++i) {
        QFrame* frame = frames_[PageOf(i) - 1];
        const int k = PlaceOf(i);

        auto* row = new UcWordPuzzleLarge(frame);
        row->setObjectName(QStringLiteral("wp(%1)").arg(i));
        row->move(0, kRowStepPx * (k - 1));
        row->setNumber(short(i));
        row->hide();
        connect(row, &WordPuzzleRow::Solved, this,
                [this, i](bool Success, short Index1) { wp_Solved(i, Success, Index1); });
        wp_.append(row);

        auto* tile = new WordPuzzleSolution(frame);
        tile->setObjectName(QStringLiteral("sol(%1)").arg(i));
        tile->setIndex(short(i));
        const int line = k <= kTilesInFirstLine ? 0 : 1;
        const int column = line == 0 ? k - 1 : k - 1 - kTilesInFirstLine;
        tile->move(kTileLeftPx + int(tileStep * column), kTileTopPx[line]);
        tile->hide();
        tile->installEventFilter(this);
        sol_.append(tile);

        auto* catcher = new QLabel(frame);
        catcher->setObjectName(QStringLiteral("pctCatcher(%1)").arg(i));
        Paint(catcher, Palette::LightGrey);
        catcher->setGeometry(QRect(QPoint(kCatcherLeftPx, row->y() + 1), kCatcherSize));
        catcher->setAcceptDrops(true);
        catcher->installEventFilter(this);
        catcher->raise();
        pctCatcher_.append(catcher);
    }
    for (WordPuzzleSolution* tile : sol_) tile->raise();

    UcPageControl* pager = AddPages({frames_[0], frames_[1]});
    pager->move(frameArea.right() + 1 - (pager->width() + kFrameMarginPx), frameArea.bottom() + 1 + kPagerGapPx);
    pager->hide();
}

void frmWordPuzzleLarge::SetData(const QString& ExName, const QString& Section, const QString& SpecialString) {
    for (QFrame* frame : frames_) frame->hide();
    Page()->hide();
    Page()->setCurrentPage(1);
    ExerciseScreenBase::SetData(ExName, Section, SpecialString);
    header2()->setLeftText(IdPrefix(Section) + QString::number(CatalogueRow().UnitID) + "." +
                           QString::number(CatalogueRow().ExerciseID));
}

void frmWordPuzzleLarge::FillInDetails(platform::Recordset& Rows) {
    for (int i = 1; i <= RowCount; ++i) {
        wp(i)->hide();
        sol(i)->hide();
        pctCatcher(i)->hide();
        sol(i)->setSolution(FreeTile);
    }
    rows_ = int(std::min<long>(Rows.RecordCount(), RowCount));
    Rows.MoveFirst();
    for (int j = 1; j <= rows_; ++j, Rows.MoveNext()) {
        UcWordPuzzleLarge* row = wp(j);
        row->Clean();
        row->show();
        sol(j)->show();
        pctCatcher(j)->show();
        row->setReference(Rows.Fields("ID").ToString());
        const RowTexts texts = TextsOf(Rows, SpecialString());
        row->setQuestion(texts.Clue);
        row->setSolution(texts.Answer);
        PlaceOnFreeTile(j, texts.Answer);
    }
}

void frmWordPuzzleLarge::PlaceOnFreeTile(int Row, const QString& Answer) {
    // The tiles of the row's page that carry answers: one per row of that page.
    const int first = PageRows * (PageOf(Row) - 1) + 1;
    const int last = std::min(rows_, first + PageRows - 1);
    const auto isFree = [this](int i) { return sol(i)->Solution() == FreeTile; };
    for (int draw = 0; draw < kPlacingDraws; ++draw) {
        const int r = first + int(platform::Rnd() * (last - first + 1));
        if (isFree(r)) return sol(r)->setSolution(Answer);
    }
    for (int i = first; i <= last; ++i) {
        if (isFree(i)) return sol(i)->setSolution(Answer);
    }
}

void frmWordPuzzleLarge::ShowFirstPage() {
    ShowPage(1);
    Page()->setVisible(rows_ > PageRows);
    Menu()->clearField();
}

short frmWordPuzzleLarge::TopButton() const {
    const QString theme = Theme().toLower();
    if (theme == QLatin1String("vocabulary")) return 1;
    if (theme == QLatin1String("vocgames")) return 5;
    return 2;
}

QList<ExerciseScreenBase::HelpQuestion> frmWordPuzzleLarge::HelpQuestions() {
    // Only rows that exist: the current page's, numbered as the rows are.
    const int first = PageRows * (Page()->CurrentPage() - 1) + 1;
    const int last = std::min(rows_, first + PageRows - 1);
    QList<HelpQuestion> questions;
    for (int i = first; i <= last; ++i) {
        questions.append({QStringLiteral("Question %1").arg(i), wp(i)->Reference()});
    }
    return questions;
}

bool frmWordPuzzleLarge::eventFilter(QObject* watched, QEvent* event) {
    if (auto* tile = qobject_cast<WordPuzzleSolution*>(watched); tile && sol_.contains(tile)) {
        const auto* press = event->type() == QEvent::MouseButtonPress ? static_cast<QMouseEvent*>(event) : nullptr;
        if (press && press->button() == Qt::LeftButton) {
            DragTile(tile);
            return true;
        }
        return ExerciseScreenBase::eventFilter(watched, event);
    }
    const int catcher = pctCatcher_.indexOf(qobject_cast<QLabel*>(watched)) + 1;
    if (catcher > 0) {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (DraggedControl<WordPuzzleSolution>(drag->mimeData())) {
                drag->acceptProposedAction();
            } else {
                drag->ignore();
            }
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const WordPuzzleSolution* tile = DraggedControl<WordPuzzleSolution>(drop->mimeData());
            if (!tile) return true;
            drop->acceptProposedAction();
            mdlError::Guarded("pctCatcher_DragDrop", mdlError::LineDetail(),
                              [&] { wp(catcher)->DragDropCheck(tile->Index(), tile->Solution()); });
            return true;
        }
        default:
            break;
        }
    }
    return ExerciseScreenBase::eventFilter(watched, event);
}

void frmWordPuzzleLarge::DragTile(WordPuzzleSolution* Tile) {
    auto* drag = new QDrag(Tile);
    drag->setMimeData(new ControlDragData(Tile));
    drag->setPixmap(Tile->grab());
    drag->setHotSpot(Tile->mapFromGlobal(QCursor::pos()));
    drag->exec(Qt::MoveAction);
}

void frmWordPuzzleLarge::wp_Solved(int Index, bool Success, short Index1) {
    QLabel* catcher = pctCatcher(Index);
    UcWordPuzzleLarge* row = wp(Index);
    if (Success) {
        catcher->hide();
        if (WordPuzzleSolution* used = sol(Index1)) used->hide();
    } else if (Index1 == WordPuzzleRow::RevealIndex) {
        if (!catcher->isHidden()) {
            // The revealed answer's tile leaves the pool of the page in view.
            const int first = PageRows * (Page()->CurrentPage() - 1) + 1;
            for (int i = first; i < first + PageRows; ++i) {
                WordPuzzleSolution* tile = sol(i);
                if (tile && tile->Visible() && tile->Solution() == row->Solution()) {
                    tile->hide();
                    break;
                }
            }
        }
        catcher->hide();
    }
    if (!row->Counted()) {
        TolvaneMenu* bar = Menu();
        if (Success) {
            bar->setOk(short(bar->Ok() + 1));
        } else {
            bar->setMistakes(short(bar->Mistakes() + 1));
        }
        row->setCounted(true);
    }
}
