#include "exercises/frmWordPuzzleLarge.h"

#include <QFrame>
#include <QLabel>

#include <algorithm>

#include "common/mdlError.h"
#include "controls/Palette.h"
#include "controls/TolvaneMenu.h"
#include "controls/Uc2ndHeader.h"
#include "controls/UcPageControl.h"
#include "controls/UcWordPuzzleLarge.h"
#include "controls/WordPuzzleSolution.h"
#include "exercises/WordPuzzleTiles.h"
#include "platform/Colour.h"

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
        sol(i)->setSolution(WordPuzzleTiles::FreeTile);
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
        const WordPuzzleTiles::RowTexts texts = WordPuzzleTiles::TextsOf(Rows, SpecialString());
        row->setQuestion(texts.Clue);
        row->setSolution(texts.Answer);
        WordPuzzleTiles::PlaceOnFreeTile(AnswerTiles(PageOf(j)), texts.Answer);
    }
}

QList<WordPuzzleSolution*> frmWordPuzzleLarge::AnswerTiles(int Page) const {
    // The tiles of the page that carry answers: one per row of that page.
    const int first = PageRows * (Page - 1) + 1;
    const int last = std::min(rows_, first + PageRows - 1);
    return first <= last ? sol_.mid(first - 1, last - first + 1) : QList<WordPuzzleSolution*>{};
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
        return WordPuzzleTiles::DragOnPress(tile, event) || ExerciseScreenBase::eventFilter(watched, event);
    }
    const int catcher = pctCatcher_.indexOf(qobject_cast<QLabel*>(watched)) + 1;
    if (catcher > 0 && WordPuzzleTiles::TargetEvent(event, [this, catcher](const WordPuzzleSolution& tile) {
            mdlError::Guarded("pctCatcher_DragDrop", mdlError::LineDetail(),
                              [&] { wp(catcher)->DragDropCheck(tile.Index(), tile.Solution()); });
        })) {
        return true;
    }
    return ExerciseScreenBase::eventFilter(watched, event);
}

void frmWordPuzzleLarge::wp_Solved(int Index, bool Success, short Index1) {
    WordPuzzleTiles::RowSolved(*Menu(), *wp(Index), *pctCatcher(Index), Success ? sol(Index1) : nullptr,
                               sol_.mid(PageRows * (Page()->CurrentPage() - 1), PageRows), Success, Index1);
}
