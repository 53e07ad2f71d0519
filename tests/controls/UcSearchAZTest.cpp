#include "controls/UcSearchAZ.h"
#include "controls/CellLook.h"
#include "controls/ControlFactory.h"
#include "controls/Palette.h"

#include "ControlTestSupport.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace controltest;

namespace {

QPoint OnLetter(int cell) { return QPoint(22 * cell + 11, 12); }
// The top row of a cell's background, above its letter.
QPoint OnBackground(int cell) { return QPoint(22 * cell + 2, 1); }
QPoint OnSeparator(int cell) { return QPoint(22 * cell + 22, 12); }

int Cell(char letter) { return letter - 'a'; }

// The dictionary screen with its letter bar, shown.
class UcSearchAZTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(600, 60);
        bar = new UcSearchAZ(&window);
        bar->move(10, 10);
        window.show();
    }

    // The look of every cell, a to z, by its background: o orange (locked or hover), . normal, g grey.
    std::string Looks() const {
        const QImage picture = Picture(bar);
        std::string looks;
        for (int i = 0; i < UcSearchAZ::LetterCount; ++i) {
            const QRect cell(22 * i + 1, 1, 21, 22);
            const auto is = [&](CellLook look) {
                const QColor back = Bgr(ColoursOf(look).back);
                return picture.pixelColor(cell.topLeft()) == back && picture.pixelColor(cell.bottomRight()) == back;
            };
            looks += is(CellLook::Hover) ? 'o' : is(CellLook::Standard) ? '.' : is(CellLook::Disabled) ? 'g' : '?';
        }
        return looks;
    }

    // Looks with orange at the given letters.
    static std::string Orange(const char* letters, char rest = '.') {
        std::string looks(UcSearchAZ::LetterCount, rest);
        for (const char* l = letters; *l; ++l) {
            looks[Cell(*l)] = 'o';
        }
        return looks;
    }

    QWidget window;
    UcSearchAZ* bar = nullptr;
};

} // namespace

TEST_F(UcSearchAZTest, IsAFixedNavyFramedRowOfTwentySixLettersWithALocked) {
    bar->resize(800, 100);
    EXPECT_EQ(bar->size(), QSize(573, 24));
    EXPECT_EQ(bar->Width(), 573 * 15);
    EXPECT_EQ(bar->Height(), 24 * 15);
    EXPECT_EQ(Looks(), Orange("a"));
    EXPECT_EQ(bar->Locked(), 0);
    EXPECT_FALSE(bar->Disabled());
    const QImage picture = Picture(bar);
    for (const QPoint frame :
         {QPoint(0, 12), QPoint(300, 0), QPoint(300, 23), QPoint(572, 12), QPoint(22, 12), QPoint(22 * 25, 5)}) {
        EXPECT_EQ(picture.pixelColor(frame), Bgr(Palette::Navy)) << frame.x() << "," << frame.y();
    }
    struct Letter {
        int cell;
        long colour;
    };
    // Wide letters, whose strokes show their full colour.
    for (const Letter& l :
         {Letter{Cell('a'), Palette::Navy}, Letter{Cell('m'), Palette::White}, Letter{Cell('w'), Palette::White}}) {
        EXPECT_TRUE(Shows(picture, QRect(22 * l.cell + 1, 3, 21, 20), Bgr(l.colour))) << "letter " << l.cell;
    }
    bar->setDisabled(true);
    EXPECT_TRUE(Shows(Picture(bar), QRect(22 * Cell('m') + 1, 3, 21, 20), Bgr(Palette::Grey))) << "grey letter";

    std::unique_ptr<QWidget> made(ControlFactory::Create(QStringLiteral("tvObjDemo.UcSearchAZ")));
    EXPECT_STREQ(made->metaObject()->className(), "UcSearchAZ");
}

TEST_F(UcSearchAZTest, AClickLocksTheLetterAndRaisesSelectionEachTime) {
    QSignalSpy selections(bar, &UcSearchAZ::Selection);
    Click(bar, OnLetter(Cell('k')));
    ASSERT_EQ(selections.count(), 1);
    EXPECT_EQ(selections.at(0).at(0).toString(), QStringLiteral("k"));
    EXPECT_EQ(Looks(), Orange("k"));
    EXPECT_EQ(bar->Locked(), Cell('k'));
    Click(bar, OnBackground(Cell('k')));
    ASSERT_EQ(selections.count(), 2);
    EXPECT_EQ(selections.at(1).at(0).toString(), QStringLiteral("k"));
    EXPECT_EQ(Looks(), Orange("k"));

    PointerMove(bar, OnLetter(Cell('q')));
    Click(bar, OnLetter(Cell('z')));
    EXPECT_EQ(selections.at(2).at(0).toString(), QStringLiteral("z"));
    EXPECT_EQ(Looks(), Orange("z")) << "the letter locked before and the letter hovered before go back";
}

TEST_F(UcSearchAZTest, SeparatorsTheFrameAndOtherButtonsDoNothing) {
    QSignalSpy selections(bar, &UcSearchAZ::Selection);
    for (const QPoint at : {OnSeparator(3), QPoint(0, 12), QPoint(50, 0), QPoint(50, 23), QPoint(572, 12)}) {
        PointerMove(bar, at);
        Click(bar, at);
    }
    Click(bar, OnLetter(4), Qt::RightButton);
    Press(bar, OnLetter(4));
    Release(bar, OnLetter(5));
    EXPECT_EQ(selections.count(), 0);
    EXPECT_EQ(Looks(), Orange("a"));
}

TEST_F(UcSearchAZTest, TheHoverFollowsThePointerAndStaysUntilClean) {
    Click(bar, OnLetter(Cell('m')));
    for (const char l : {'b', 'c', 'd', 'm', 'x'}) {
        PointerMove(bar, OnLetter(Cell(l)));
    }
    EXPECT_EQ(Looks(), Orange("mx"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(bar, &leave);
    EXPECT_EQ(Looks(), Orange("mx")) << "leaving keeps the hover for the host to drop";
    bar->Clean();
    EXPECT_EQ(Looks(), Orange("m"));

    PointerMove(bar, OnLetter(Cell('m')));
    bar->Clean();
    EXPECT_EQ(Looks(), Orange("m")) << "a plain Clean keeps the locked letter orange";
    bar->Clean(true);
    EXPECT_EQ(Looks(), Orange("")) << "spcClean takes the look from the hovered locked letter";
    EXPECT_EQ(bar->Locked(), Cell('m')) << "which stays locked";
    PointerMove(bar, OnLetter(Cell('c')));
    EXPECT_EQ(Looks(), Orange("cm"));
}

TEST_F(UcSearchAZTest, CleanLockedMovesTheLockQuietlyAndAnIndexOutsideLeavesNoneLocked) {
    QSignalSpy selections(bar, &UcSearchAZ::Selection);
    bar->cleanLocked(Cell('t'));
    EXPECT_EQ(Looks(), Orange("t"));
    EXPECT_EQ(bar->Locked(), Cell('t'));
    for (const short outside : {short(-1), short(26), short(100)}) {
        bar->cleanLocked(Cell('t'));
        bar->cleanLocked(outside);
        EXPECT_EQ(Looks(), Orange("")) << outside;
        EXPECT_EQ(bar->Locked(), outside);
    }
    bar->setLocked(-1);
    PointerMove(bar, OnLetter(Cell('g')));
    bar->Clean();
    Click(bar, OnLetter(Cell('g')));
    EXPECT_EQ(Looks(), Orange("g"));
    ASSERT_EQ(selections.count(), 1);
    EXPECT_EQ(selections.at(0).at(0).toString(), QStringLiteral("g"));
}

TEST_F(UcSearchAZTest, LockedPaintsItsLetterAndLeavesTheLetterLockedBefore) {
    bar->setLocked(Cell('e'));
    EXPECT_EQ(Looks(), Orange("ae"));
    EXPECT_EQ(bar->Locked(), Cell('e'));
    bar->setLocked(30);
    EXPECT_EQ(Looks(), Orange("ae"));
    EXPECT_EQ(bar->Locked(), 30);
}

TEST_F(UcSearchAZTest, DisabledGreysEveryLetterAndIgnoresThePointerCleanAndCleanLocked) {
    QSignalSpy selections(bar, &UcSearchAZ::Selection);
    PointerMove(bar, OnLetter(Cell('c')));
    bar->setDisabled(true);
    EXPECT_TRUE(bar->Disabled());
    const std::string grey(UcSearchAZ::LetterCount, 'g');
    EXPECT_EQ(Looks(), grey);
    PointerMove(bar, OnLetter(Cell('k')));
    Click(bar, OnLetter(Cell('k')));
    bar->Clean(true);
    bar->cleanLocked(Cell('p'));
    EXPECT_EQ(Looks(), grey);
    EXPECT_EQ(selections.count(), 0);
    EXPECT_EQ(bar->Locked(), 0);

    bar->setLocked(Cell('d'));
    EXPECT_EQ(Looks(), Orange("d", 'g')) << "Locked paints even on a grey bar";
}

TEST_F(UcSearchAZTest, ReEnablingShowsALockedAndLockedSaysSo) {
    Click(bar, OnLetter(Cell('r')));
    PointerMove(bar, OnLetter(Cell('s')));
    bar->setDisabled(true);
    bar->setDisabled(false);
    EXPECT_EQ(Looks(), Orange("a"));
    EXPECT_EQ(bar->Locked(), 0);
    PointerMove(bar, OnLetter(Cell('b')));
    EXPECT_EQ(Looks(), Orange("ab")) << "the letter locked before does not come back";

    bar->cleanLocked(Cell('h'));
    bar->lclDisable(true);
    EXPECT_FALSE(bar->Disabled()) << "lclDisable paints only";
    bar->lclDisable(false);
    EXPECT_EQ(Looks(), Orange("a"));
    EXPECT_EQ(bar->Locked(), 0);
}

TEST_F(UcSearchAZTest, ABarDisabledBeforeItsFirstShowStartsGrey) {
    UcSearchAZ early;
    early.setDisabled(true);
    early.show();
    const QImage picture = Picture(&early);
    for (const int cell : {0, 12, 25}) {
        EXPECT_EQ(picture.pixelColor(22 * cell + 1, 1), Bgr(Palette::LightGrey)) << cell;
    }
    early.setDisabled(false);
    EXPECT_EQ(Picture(&early).pixelColor(1, 1), Bgr(Palette::Orange));
}

TEST_F(UcSearchAZTest, RapidClicksEndWithTheLastLetterLockedAndOneSelectionEach) {
    QSignalSpy selections(bar, &UcSearchAZ::Selection);
    const QString sequence = QStringLiteral("kmkkzqa");
    for (const QChar l : sequence) {
        const QPoint at = OnLetter(l.unicode() - 'a');
        PointerMove(bar, at);
        Press(bar, at);
        Release(bar, at);
    }
    Send(bar, QEvent::MouseButtonDblClick, OnLetter(Cell('w')), Qt::LeftButton, Qt::LeftButton);
    Release(bar, OnLetter(Cell('w')));
    ASSERT_EQ(selections.count(), sequence.size() + 1);
    for (int i = 0; i < sequence.size(); ++i) {
        EXPECT_EQ(selections.at(i).at(0).toString(), sequence.mid(i, 1));
    }
    EXPECT_EQ(Looks(), Orange("w"));
    EXPECT_EQ(bar->Locked(), Cell('w'));
}

TEST_F(UcSearchAZTest, ShowingAgainKeepsTheLockedLetter) {
    bar->cleanLocked(Cell('j'));
    window.hide();
    window.show();
    EXPECT_EQ(Looks(), Orange("j"));
    EXPECT_EQ(bar->Locked(), Cell('j'));
}
