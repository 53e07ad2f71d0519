#include "exercises/frmDicoTransEx.h"

#include <QEvent>
#include <QLabel>

#include "app/Forms.h"
#include "app/mdlCommon.h"
#include "app/mdlDictionary.h"
#include "app/mdlGlobalConst.h"
#include "controls/DesignArea.h"
#include "controls/LabelText.h"
#include "controls/Palette.h"
#include "controls/TolvaneMenu.h"
#include "controls/UCDico.h"
#include "controls/Uc2ndHeader.h"
#include "controls/UcPageControl.h"
#include "common/DoEvents.h"
#include "exercises/frmDicoSettingsTransl.h"
#include "exercises/mdlExercises.h"
#include "exercises/ItemFrame.h"
#include "navigation/ScreenSwitch.h"
#include "navigation/mdlMenuHide.h"

namespace {

constexpr int kTickMs = 100;
constexpr short kDictionaryButton = 4;
// The item frame and the pager, in pixels of the design area.
constexpr int kTranslationFrameTop = 161;
constexpr int kItemWidth = 633;
constexpr int kItemHeight = 24;
constexpr int kItemPitch = 36;
constexpr int kTranslationFrameHeight = 348;
constexpr QRect kPager{643, 515, 78, 18};

} // namespace

frmDicoTransEx::frmDicoTransEx() : ScreenFrame({"frmDicoTransEx", Palette::LightGrey, true, kTickMs}) {
    setFont(QFont("Verdana", 10));
    setWindowTitle("Tolvane - Translation exercise");
}

void frmDicoTransEx::LoadLayout() {
    using namespace mdlMenuHide;
    header2_ = new Uc2ndHeader(this);
    header2_->setObjectName("header2");
    header2_->Move(gAreaLeftTwips + gTwipsPerPixelX, Menu()->Top() + Menu()->Height());

    lblLoad_ = new QLabel("Loading ...", this);
    lblLoad_->setObjectName("lblLoad");
    SetTextColour(lblLoad_, Palette::Navy);
    lblLoad_->adjustSize();
    const int headers = DesignArea::MenuBarHeight + header2_->height();
    lblLoad_->move(InArea(QRect((DesignArea::Width - lblLoad_->width()) / 2,
                                headers + (DesignArea::Height - headers - lblLoad_->height()) / 2, 0, 0))
                       .topLeft());

    frame_ = NewItemFrame(this, QStringLiteral("frame"));

    PageControl_ = new UcPageControl(this);
    PageControl_->setObjectName("PageControl");
    PageControl_->hide();
    connect(PageControl_, &UcPageControl::Click, this, &frmDicoTransEx::PageControl_Click);

    lblSpecialBG()->lower();
    lblSpecialBG()->setMouseTracking(true);
    lblSpecialBG()->installEventFilter(this);
    header2_->show();
    Menu()->setMistakes(0);
    Menu()->setOk(0);
    FirstTickPending_ = false;
}

bool frmDicoTransEx::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblSpecialBG() && event->type() == QEvent::MouseMove) {
        header2_->Clean();
        PageControl_->Clean();
    }
    return ScreenFrame::eventFilter(watched, event);
}

void frmDicoTransEx::LoadControls() {
    frame_->setGeometry(InArea(QRect(DesignArea::ItemFrameLeft, kTranslationFrameTop, kItemWidth, kTranslationFrameHeight)));
    for (int i = 1; i <= ItemCount; ++i) {
        UCDico*& item = Past_[std::size_t(i - 1)];
        if (item) {
            item->Clean();
        } else {
            item = new UCDico(frame_);
            item->setObjectName(QStringLiteral("Past%1").arg(i));
            connect(item, &UCDico::Solved, this, [this, i](bool Success, bool MoveOn) { Past_Solved(i, Success, MoveOn); });
        }
        item->setGeometry(0, kItemPitch * (i - 1), kItemWidth, kItemHeight);
        item->setNumber(short(i));
        item->show();
    }
    for (int i = 1; i < ItemCount; ++i) setTabOrder(Past(i), Past(i + 1));
    PageControl_->setGeometry(InArea(kPager));
    PageControl_->hide();
    ShownPage_ = 1;
}

void frmDicoTransEx::Tick() {
    if (!FirstTickPending_) return;
    // Cleared first: the first tick lets events run, and a tick arriving then must not repeat it.
    FirstTickPending_ = false;
    if (isSetLocked == 0) FirstTick();
}

void frmDicoTransEx::FirstTick() {
    Menu()->setLocked(kDictionaryButton);
    isSetLocked = 1;
    Menu()->setTitel("Dictionary . translation exercise");
    header2_->setMiddleText("Please enter the English translation");
    if (!GetRecords()) return;
    FillinData();
    frame_->raise();
    frame_->show();
    lblLoad_->hide();
    DoEvents();
    if (Past(1)) Past(1)->SetFocus();
    header2_->setEnableClear(false);
    header2_->setEnableHelp(false);
    header2_->setEnableMail(false);
    header2_->setEnablePrint(false);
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
    if (WordRS_.RecordCount() == 0) {
        const platform::MsgButton answer = mdlCommon::ShowMessage(
            this, "No words found. Would you like to choose another letter?", "", {.yes = true, .no = true});
        Leave(answer == platform::MsgYes);
        return false;
    }
    if (TranslationQuery::ShowsPager(WordRS_.RecordCount())) {
        PageControl_->setNumberOfPages(short(TranslationQuery::PageCount(WordRS_.RecordCount())));
        PageControl_->raise();
        PageControl_->show();
    }
    return true;
}

void frmDicoTransEx::Leave(bool ToSettings) {
    if (ToSettings) {
        frmDicoSettingsTransl::Open();
    } else {
        mdlMenu::ReturnToMainScreen(nullptr);
    }
    Forms::Unload(this);
    NoWords_ = true;
}

void frmDicoTransEx::FillinData() {
    const short page = PageControl_->isHidden() ? short(1) : PageControl_->CurrentPage();
    WordRS_.MoveFirst();
    for (long n = 0; n < TranslationQuery::FirstRowOfPage(page) && !WordRS_.IsEOF(); ++n) WordRS_.MoveNext();
    QList<TranslationQuery::Word> words;
    for (; words.size() < ItemCount && !WordRS_.IsEOF(); WordRS_.MoveNext()) {
        words.append(TranslationQuery::WordOf(WordRS_, Column_));
    }
    TranslationQuery::AcceptSharedTranslations(*mdlGlobalConst::gDatabase, Column_, words);
    for (int i = 1; i <= ItemCount; ++i) {
        UCDico* item = Past(i);
        item->Clean();
        if (i > words.size()) {
            item->hide();
            continue;
        }
        const TranslationQuery::Word& word = words.at(i - 1);
        item->show();
        item->setPresent(word.Present);
        item->setNumber(short(TranslationQuery::FirstRowOfPage(page) + i));
        item->setSolution(word.Solution);
    }
}

void frmDicoTransEx::PageControl_Click(short Page) {
    FillinData();
    ShownPage_ = Page;
    Past(1)->SetFocus();
}

void frmDicoTransEx::Past_Solved(int Index, bool Success, bool MoveOn) {
    mdlExercises::CountAnsweredItem(*Menu(), Past_, Index - 1, Success, MoveOn);
}
