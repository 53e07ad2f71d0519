/*
 * Runs the translation exercise screen. LoadControls and Start build ten dictionary items and show
 * the screen. On the first tick, BeforeFirstPage opens the rows of the statement given by setSQL,
 * GetRecords picks the translation column and decides on the pager, and FillinData fills the items
 * of the shown page. Leave closes the screen towards the settings or the main screen and marks
 * NoWords. Each page switch refills the items from the same open recordset, so WordRS_ and Column_
 * are shared by these steps for the screen's life.
 */
#include "exercises/frmDicoTransEx.h"

#include <QLabel>

#include "app/Forms.h"
#include "app/mdlCommon.h"
#include "app/mdlDictionary.h"
#include "app/mdlGlobalConst.h"
#include "common/DoEvents.h"
#include "controls/DesignArea.h"
#include "controls/UCDico.h"
#include "controls/UcPageControl.h"
#include "exercises/ItemFrame.h"
#include "exercises/TranslationExercise.h"
#include "navigation/ScreenSwitch.h"

namespace {

// The item frame and the pager, in pixels of the design area.
constexpr int kTranslationFrameTop = 161;
constexpr int kItemWidth = 633;
constexpr int kItemHeight = 24;
constexpr int kItemPitch = 36;
constexpr int kTranslationFrameHeight = 348;
constexpr QRect kPager{643, 515, 78, 18};

} // namespace

frmDicoTransEx::frmDicoTransEx() : ExerciseScreenShell({.Name = "frmDicoTransEx", .HelpButton = false}) {
    setWindowTitle("Tolvane - Translation exercise");
}

void frmDicoTransEx::LayOut() {
    frame_ = NewItemFrame(this, QStringLiteral("frame"));
    UcPageControl* pager = AddPager("PageControl");
    // The pager stays hidden until GetRecords finds enough rows for TranslationQuery::ShowsPager.
    pager->hide();
    connect(pager, &UcPageControl::Click, this, &frmDicoTransEx::PageControl_Click);
    lblSpecialBG()->lower();
}

short frmDicoTransEx::TopButton() const { return TopButtons::Dictionary; }

void frmDicoTransEx::LoadControls() {
    frame_->setGeometry(
        InArea(QRect(DesignArea::ItemFrameLeft, kTranslationFrameTop, kItemWidth, kTranslationFrameHeight)));
    // Items are made on the first call and only cleaned on later ones, so each Solved connection
    // is made once per item. Item i sits kItemPitch below the one before it: item 3 is at y 72 and
    // is 24 pixels high.
    for (int i = 1; i <= ItemCount; ++i) {
        UCDico*& item = Past_[std::size_t(i - 1)];
        if (item) {
            item->Clean();
        } else {
            item = new UCDico(frame_);
            item->setObjectName(QStringLiteral("Past%1").arg(i));
            connect(item, &UCDico::Solved, this,
                    [this, i](bool Success, bool MoveOn) { CountAnswer(Past_, i - 1, Success, MoveOn); });
        }
        item->setGeometry(0, kItemPitch * (i - 1), kItemWidth, kItemHeight);
        item->setNumber(short(i));
        item->show();
    }
    for (int i = 1; i < ItemCount; ++i) setTabOrder(Past(i), Past(i + 1));
    PageControl()->setGeometry(InArea(kPager));
    PageControl()->hide();
    ShownPage_ = 1;
}

// No pending events run here: the settings dialog that calls this is still open, and a second click on its
// Start would open a second screen. The first tick comes after the screen has been drawn with "Loading ...".
void frmDicoTransEx::Start() {
    LoadControls();
    BeginLoading();
    showFullScreen();
    AwaitFirstTick();
}

void frmDicoTransEx::BeforeLoading() { frame_->hide(); }

bool frmDicoTransEx::BeforeFirstPage() {
    ShowHeading("Dictionary . translation exercise", "Please enter the English translation");
    if (!GetRecords()) return false;
    FillinData();
    return true;
}

void frmDicoTransEx::ShowFirstPage() {
    frame_->raise();
    frame_->show();
    DoEvents();
    if (Past(1)) Past(1)->SetFocus();
}

bool frmDicoTransEx::GetRecords() {
    NoWords_ = false;
    const std::optional<QString> column = TranslationQuery::TranslationColumn(mdlDictionary::GetDicoLanguage());
    if (!column) {
        // The English-only code can be chosen for the current run alone; it names no translation column.
        mdlCommon::ShowMessage(this, "Translation exercises need a dictionary language with translations. Please "
                                     "choose another dictionary language.");
        Leave(false);
        return false;
    }
    Column_ = *column;
    mdlGlobalConst::EnsureDBOpen();
    WordRS_ = mdlGlobalConst::gDatabase->OpenRecordset(WordStatement_.Sql, WordStatement_.Params);
    // With no rows the learner chooses: Yes returns to the settings to pick another letter, any
    // other answer goes to the main screen. Either way the screen closes and no page is filled.
    if (WordRS_.RecordCount() == 0) {
        const platform::MsgButton answer = mdlCommon::ShowMessage(
            this, "No words found. Would you like to choose another letter?", "", {.yes = true, .no = true});
        Leave(answer == platform::MsgYes);
        return false;
    }
    if (TranslationQuery::ShowsPager(WordRS_.RecordCount())) {
        PageControl()->setNumberOfPages(short(TranslationQuery::PageCount(WordRS_.RecordCount())));
        PageControl()->raise();
        PageControl()->show();
    }
    return true;
}

// The next window is opened before this screen is unloaded. NoWords_ is set last, so a caller can
// see afterwards that the screen closed without an exercise.
void frmDicoTransEx::Leave(bool ToSettings) {
    if (ToSettings) {
        TranslationExercise::OpenSettings();
    } else {
        mdlMenu::ReturnToMainScreen(nullptr);
    }
    Forms::Unload(this);
    NoWords_ = true;
}

void frmDicoTransEx::FillinData() {
    // With the pager hidden, page 1 is read whatever the pager last held.
    const short page = PageControl()->isHidden() ? short(1) : PageControl()->CurrentPage();
    WordRS_.MoveFirst();
    // Each call walks the recordset again from its first row to the first row of the page. The
    // walk also stops at the end of the rows.
    for (long n = 0; n < TranslationQuery::FirstRowOfPage(page) && !WordRS_.IsEOF(); ++n) WordRS_.MoveNext();
    QList<TranslationQuery::Word> words;
    for (; words.size() < ItemCount && !WordRS_.IsEOF(); WordRS_.MoveNext()) {
        words.append(TranslationQuery::WordOf(WordRS_, Column_));
    }
    for (int i = 1; i <= ItemCount; ++i) {
        UCDico* item = Past(i);
        item->Clean();
        // On a short last page, the items past its last word are cleaned and then hidden.
        if (i > words.size()) {
            item->hide();
            continue;
        }
        const TranslationQuery::Word& word = words.at(i - 1);
        item->show();
        item->setPresent(word.Present);
        // Numbers run on across pages: if FirstRowOfPage gives 10 for page 2, the first item there
        // shows 11.
        item->setNumber(short(TranslationQuery::FirstRowOfPage(page) + i));
        item->setSolution(word.Solution);
        // The word is captured by value, so each item checks typed answers against its own word.
        // Column_ is read at the moment the answer is checked.
        item->setFurtherAnswers([this, word](const QString& Typed) {
            return TranslationQuery::AcceptsAnswer(*mdlGlobalConst::gDatabase, Column_, word, Typed);
        });
    }
}

void frmDicoTransEx::PageControl_Click(short Page) {
    // FillinData takes the page from the pager itself, not from Page; ShownPage_ is only recorded
    // afterwards.
    FillinData();
    ShownPage_ = Page;
    Past(1)->SetFocus();
}
