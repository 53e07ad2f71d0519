/*
 * Runs the countdown game screen. LayOut builds the grey hider, the tries label, the 26 letter
 * keys, the message and the Yes and No buttons once. InitializeRS reads only the playable words of
 * keys 1 to 20, and FillInDetails maps them by key and starts the first round. NewRound draws a
 * word into a fresh CountdownRound and sets up one cell widget per character. Each key click
 * passes its letter to the round and copies the cells, tries and end message back into the
 * widgets.
 */
#include "games/frmCountdown.h"

#include <QFrame>
#include <QLabel>

#include "app/mdlGlobalConst.h"
#include "common/mdlError.h"
#include "controls/DesignArea.h"
#include "controls/LabelText.h"
#include "controls/Palette.h"
#include "controls/TolvaneMenu.h"
#include "controls/Uc2ndHeader.h"
#include "controls/UcButton.h"
#include "controls/UcCountdown.h"
#include "controls/UcLetterButton.h"
#include "navigation/ScreenSwitch.h"
#include "platform/Colour.h"
#include "platform/Themes.h"

namespace {

// Design-area pixels. The bar's top is one pixel into the area.
constexpr int kBarTopPx = 1;
constexpr int kTriesGapPx = 64;
constexpr QSize kTriesSize(233, 97);
constexpr int kTriesPointSize = 48;
constexpr int kKeyPitchPx = 28;
constexpr int kKeysInRow = 13;
// The tops of the two key rows: row 0 holds A to M and row 1 holds N to Z.
constexpr int kKeyRowTopPx[2] = {330, 360};
constexpr int kCellsTopPx = 290;
constexpr int kCellPitchPx = 20;
constexpr int kMessageTopPx = 400;
constexpr int kMessageHeightPx = 80;
constexpr int kButtonsBelowMessagePx = 82;

// Each row of thirteen keys is centred in the area.
int KeyLeft(int Column) { return (DesignArea::Width - kKeysInRow * kKeyPitchPx) / 2 + kKeyPitchPx * Column; }

} // namespace

frmCountdown::frmCountdown()
    : ExerciseScreenBase({.Name = "frmCountdown", .IdPrefix = Themes::WordGamesPrefix, .Theme = &Themes::WordGames}) {}

void frmCountdown::LayOut() {
    // The bottom edge of the menu bar and the second header, in design-area pixels; the hider and
    // the tries label are placed from it.
    const int headersBottom = kBarTopPx + DesignArea::MenuBarHeight + header2()->height();

    frmHider_ = new QFrame(this);
    frmHider_->setObjectName("frmHider");
    frmHider_->setAutoFillBackground(true);
    QPalette grey = frmHider_->palette();
    grey.setColor(QPalette::Window, platform::BgrColor(Palette::LightGrey));
    frmHider_->setPalette(grey);
    // The hider fills the area below the headers; NewRound shows it while it rebuilds the cells.
    frmHider_->setGeometry(InArea(QRect(0, headersBottom, DesignArea::Width,
                                        DesignArea::Height - header2()->height() - DesignArea::MenuBarHeight)));
    frmHider_->hide();

    // Starts at Tries and stays hidden until ShowFirstPage.
    lblTries_ = new QLabel(QString::number(CountdownRound::Tries), this);
    lblTries_->setObjectName("lblTries");
    lblTries_->setFont(QFont("Verdana", kTriesPointSize));
    SetTextColour(lblTries_, Palette::Navy);
    lblTries_->setAlignment(Qt::AlignCenter);
    const QPoint triesAt((DesignArea::Width - kTriesSize.width()) / 2, headersBottom + kTriesGapPx);
    lblTries_->setGeometry(InArea(QRect(triesAt, kTriesSize)));
    lblTries_->hide();

    for (int i = 0; i < Keys; ++i) {
        auto* key = new UcLetterButton(this);
        key->setObjectName(QStringLiteral("UcLetter(%1)").arg(i));
        key->setLetter(QChar(u'A' + i));
        // Thirteen keys to a row: i = 15 ("P") lands in row 1, column 2, which is two 28 px
        // pitches right of the row's first key.
        const int row = i / kKeysInRow;
        key->move(InArea(QPoint(KeyLeft(i % kKeysInRow), kBarTopPx + kKeyRowTopPx[row])));
        connect(key, &UcLetterButton::Click, this, [this, i](const QString& Letter) { UcLetter_Click(i, Letter); });
        connect(key, &UcLetterButton::Active, this, [this, i] { UcLetter_Active(i); });
        key->show();
        keys_.append(key);
    }

    // As wide as a row of keys, from the left edge of "A" to the right edge of "M".
    const int messageWidth = keys_[kKeysInRow - 1]->x() - keys_[0]->x() + keys_[0]->width();
    const int messageLeft = (DesignArea::Width - messageWidth) / 2;
    lblMsg_ = new QLabel(this);
    lblMsg_->setObjectName("lblMsg");
    lblMsg_->setFont(QFont("Verdana", 10));
    SetTextColour(lblMsg_, Palette::Navy);
    lblMsg_->setWordWrap(true);
    lblMsg_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblMsg_->setGeometry(InArea(QRect(messageLeft, kMessageTopPx, messageWidth, kMessageHeightPx)));
    lblMsg_->hide();

    const auto button = [this](const char* name, const QString& caption) {
        auto* b = new UcButton(this);
        b->setObjectName(name);
        b->setCaption(caption);
        b->setEnabled(true);
        b->setStatus(UcButton::Look::Standard);
        b->hide();
        return b;
    };
    const int buttonsTop = lblMsg_->y() + kButtonsBelowMessagePx;
    cmdYes_ = button("cmdYes", QStringLiteral("Yes"));
    cmdYes_->move(lblMsg_->x(), buttonsTop);
    cmdNo_ = button("cmdNo", QStringLiteral("No"));
    // No's right edge lines up with the message's right edge, and Yes's left edge with its left
    // edge.
    cmdNo_->move(lblMsg_->geometry().right() + 1 - cmdNo_->width(), buttonsTop);
    connect(cmdYes_, &UcButton::ClickButton, this, [this] { mdlError::IgnoringFailure([this] { NewRound(); }); });
    connect(cmdNo_, &UcButton::ClickButton, this,
            [this] { mdlError::IgnoringFailure([this] { mdlMenu::ReturnToMainScreen(this); }); });
}

void frmCountdown::BeforeLoading() {
    // Drops the previous exercise's round, so Round() stays empty until FillInDetails draws a new
    // word.
    round_.reset();
    // The game keeps no score. The screen switch has shown the counters with the exam state by now; they
    // stay only during an exam, where the frame shows the clock.
    Menu()->setShowframe(false);
}

platform::Recordset frmCountdown::InitializeRS() {
    mdlGlobalConst::EnsureDBOpen();
    // Keys outside FirstKey..LastKey are never read, and the rows come in key order.
    platform::Recordset stored = mdlGlobalConst::gDatabase->OpenRecordset(
        "SELECT Key, Quest FROM " + Themes::WordGames +
            " WHERE UnitID = ? AND ExerciseID = ? AND Key BETWEEN ? AND ? ORDER BY Key",
        {CatalogueRow().UnitID, CatalogueRow().ExerciseID, CountdownRound::FirstKey, CountdownRound::LastKey});
    std::vector<std::vector<QVariant>> playable;
    for (; !stored.IsEOF(); stored.MoveNext()) {
        const QString word = stored.Fields("Quest").ToString();
        // Unplayable words are dropped here, so they never reach words_ and can never be drawn.
        if (CountdownRound::IsPlayable(word)) playable.push_back({stored.Fields("Key").Value(), word});
    }
    return platform::Recordset({"Key", "Quest"}, std::move(playable));
}

void frmCountdown::FillInDetails(platform::Recordset& Rows) {
    words_.clear();
    for (Rows.MoveFirst(); !Rows.IsEOF(); Rows.MoveNext()) {
        // When two rows share a key the later word stays, because QMap::insert replaces the
        // earlier one.
        words_.insert(Rows.Fields("Key").ToInt(), Rows.Fields("Quest").ToString());
    }
    NewRound();
}

void frmCountdown::NewRound() {
    // The hider covers the old cells and the keys while the new word's cells are built.
    frmHider_->raise();
    frmHider_->show();
    // DrawKey needs a non-empty list; words_.keys() gives the keys in ascending order.
    round_.emplace(words_.value(CountdownRound::DrawKey(words_.keys())));

    const int n = round_->Length();
    // The cells are centred: a 5-letter word takes 100 px and starts (Width − 100) / 2 from the
    // left edge.
    const int start = (DesignArea::Width - kCellPitchPx * n) / 2;
    while (cells_.size() > n) delete cells_.takeLast();
    // Cells are reused. Going from a 7-letter word to a 4-letter word deletes three cells, and a
    // longer word adds new cells at the end.
    for (int i = 1; i <= n; ++i) {
        if (i > cells_.size()) {
            auto* cell = new UcCountdown(this);
            cell->setObjectName(QStringLiteral("cntDown(%1)").arg(i));
            cells_.append(cell);
        }
        UcCountdown* cell = cntDown(i);
        cell->move(InArea(QPoint(start + kCellPitchPx * (i - 1), kBarTopPx + kCellsTopPx)));
        cell->setLetter(QString());
        cell->show();
    }

    EnableKeys(true);
    ShowTries();
    lblMsg_->hide();
    cmdYes_->hide();
    cmdNo_->hide();
    frmHider_->hide();
}

void frmCountdown::ShowFirstPage() {
    // The game has no help, so the header's help stays off.
    header2()->setEnableHelp(false);
    lblTries_->show();
}

short frmCountdown::TopButton() const { return TopButtons::PuzzlesAndGames; }

void frmCountdown::clearMenu() {
    ExerciseScreenBase::clearMenu();
    // Each clean runs in its own IgnoringFailure, so one that fails does not stop the next.
    mdlError::IgnoringFailure([this] {
        if (UcLetterButton* key = UcLetter(activeKeyIndex_)) key->Clean();
    });
    mdlError::IgnoringFailure([this] {
        if (cmdNo_) cmdNo_->Clean();
    });
    mdlError::IgnoringFailure([this] {
        if (cmdYes_) cmdYes_->Clean();
    });
}

void frmCountdown::UcLetter_Click(int Index, const QString& Letter) {
    mdlError::Guarded("Tolvane.frmCountdown.UcLetter_Click", mdlError::LineDetail(), [&] {
        // The key is disabled before the round checks it, so even a refused press leaves it off.
        UcLetter(Index)->setDisabled(true);
        // Nothing more happens when there is no round, when the caption is not exactly one
        // character, or when Press refuses the key.
        if (!round_ || Letter.size() != 1 || !round_->Press(Letter[0])) return;
        // Every cell is copied again, because one key can fill several cells.
        for (int i = 1; i <= round_->Length(); ++i) cntDown(i)->setLetter(round_->Cell(i));
        ShowTries();
        if (round_->state() == CountdownRound::State::Playing) return;
        // Once the round is won or lost, every key stops and the end message shows with Yes and
        // No.
        EnableKeys(false);
        lblMsg_->setText(round_->EndMessage());
        lblMsg_->show();
        cmdYes_->show();
        cmdNo_->show();
    });
}

void frmCountdown::UcLetter_Active(int Index) {
    // The key lit before loses its hover look only when a different key lights.
    if (activeKeyIndex_ != Index) {
        mdlError::IgnoringFailure([this] { UcLetter(activeKeyIndex_)->Clean(); });
    }
    activeKeyIndex_ = Index;
}

void frmCountdown::ShowTries() { lblTries_->setText(QString::number(round_->TriesLeft())); }

void frmCountdown::EnableKeys(bool Enabled) {
    for (UcLetterButton* key : keys_) key->setDisabled(!Enabled);
}
