#include "exercises/frmHalfSound.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include "common/cMCI_Adv.h"
#include "controls/SafeFocus.h"
#include "controls/AnswerItemContract.h"
#include "controls/Uc2ndHeader.h"
#include "controls/UcSndNormal.h"
#include "exercises/ListeningScreen.h"
#include "exercises/ItemFrame.h"
#include "platform/Themes.h"

namespace {

constexpr int kDrillFrameGapPx = 40;
constexpr int kDrillFrameExtraHeightPx = 108;

} // namespace

frmHalfSound::frmHalfSound()
    : ExerciseScreenBase({.Name = "frmHalfSound"}), mci_(std::make_unique<cMCI_Adv>()) {}

frmHalfSound::~frmHalfSound() = default;

void frmHalfSound::LayOut() {
    Frame1_ = NewItemFrame(this, QStringLiteral("Frame1"));
    Frame1_->installEventFilter(this);

    for (int i = 1; i <= ListeningScreen::ItemCount; ++i) {
        auto* item = new UcSndNormal(Frame1_);
        item->setObjectName(QStringLiteral("Past(%1)").arg(i));
        item->move(0, ListeningScreen::ItemStepPx * (i - 1));
        item->setNumber(short(i));
        item->show();
        Past_.append(item);
        connect(item, &UcSndNormal::Activated, this, [this](const QString& RedId) { setCurrentReference(RedId); });
        connect(item, &UcSndNormal::play, this,
                [this, item] {
                    if (!item->Reference().isEmpty()) ListeningScreen::Play(this, item->SoundFile());
                });
        connect(item, &UcSndNormal::Solved, this,
                [this, i](bool Success, bool MoveOn) { Past_Solved(i, Success, MoveOn); });
    }
    for (int i = 1; i < ListeningScreen::ItemCount; ++i) setTabOrder(Past_[i - 1], Past_[i]);

    const QWidget* header = header2();
    const QSize item = Past_.first()->size();
    Frame1_->setGeometry(InArea(QPoint(ListeningScreen::FrameLeftPx, 0)).x(),
                         header->y() + header->height() + kDrillFrameGapPx, item.width(),
                         ListeningScreen::ItemCount * item.height() + kDrillFrameExtraHeightPx);
    Frame1_->hide();
    lblSpecialBG()->lower();
}

void frmHalfSound::BeforeLoading() { Frame1_->hide(); }

QString frmHalfSound::IdPrefix() const { return Themes::IdPrefix(Theme(), Themes::ListeningScreens); }

void frmHalfSound::CleanItemLooks() {
    for (UcSndNormal* item : Past_) item->clean1();
}

void frmHalfSound::FillInDetails(platform::Recordset& Rows) {
    for (UcSndNormal* item : Past_) item->Clean();
    const int shown = ListeningScreen::RowsShown(this, Rows.RecordCount());
    Rows.MoveFirst();
    for (int i = 0; i < shown; ++i, Rows.MoveNext()) {
        UcSndNormal* item = Past_[i];
        item->setSoundFile(ListeningScreen::PromptFile(Rows.Fields("RecKey"), QStringLiteral("a.ogg")));
        item->setReference(Rows.Fields("ID").ToString());
        const platform::FieldValue solution = Rows.Fields("Solution");
        item->setSolution(solution.IsNull() ? "Error ID:list " + Rows.Fields("ID").ToString()
                                            : solution.ToString().trimmed());
    }
}

void frmHalfSound::ShowFirstPage() {
    Frame1_->show();
    Frame1_->raise();
    GiveFocus(Past_.first()->TextBox());
}

bool frmHalfSound::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        if (watched == lblSpecialBG()) {
            header2()->Clean();
            CleanItemLooks();
            return false;
        }
        if (watched == Frame1_) CleanItemLooks();
    }
    return ExerciseScreenBase::eventFilter(watched, event);
}

void frmHalfSound::mousePressEvent(QMouseEvent* event) {
    if (Frame1_ && !Frame1_->isHidden()) CleanItemLooks();
    ExerciseScreenBase::mousePressEvent(event);
}

void frmHalfSound::closeEvent(QCloseEvent* event) {
    mci_.reset();
    ExerciseScreenBase::closeEvent(event);
}

void frmHalfSound::Past_Solved(int Index, bool Success, bool MoveOn) {
    // After the last item the focus goes round to the first.
    if (Index == ListeningScreen::ItemCount) {
        AnswerItem* const round[] = {Past_.last(), Past_.first()};
        CountAnswer(round, 0, Success, MoveOn);
        return;
    }
    CountAnswer(Past_, Index - 1, Success, MoveOn);
}
