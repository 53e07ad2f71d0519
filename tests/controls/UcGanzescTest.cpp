/*
 * Tests a word-list panel that joins a list of seven headword rows with three information boxes.
 * The Browser helper plays the host: it answers the panel's ClickBar, Click and
 * FillInAdditionalDetails signals by refilling rows, arrow flags and info texts. The fixture
 * places the panel and titles its boxes before anything is shown. Each test first calls Show,
 * which attaches a Browser, shows the screen and wraps the list's fast-scroll timer in a
 * VirtualTimer, so held arrows run on a simulated clock. Until Show runs, list and clock are null.
 */
#include "controls/UcGanzesc.h"
#include "controls/ControlFactory.h"
#include "controls/Palette.h"
#include "controls/UcFeldObenc.h"
#include "controls/UcInfoc.h"
#include "controls/UcInfod.h"
#include "controls/models/CharacterSet.h"

#include "ControlTestSupport.h"
#include "VirtualTimer.h"
#include "platform/AppError.h"
#include "platform/ErrorNumbers.h"

#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace controltest;

namespace {

using UcGanzescLook = WordListModel::Look;

// What the dictionary browser does with the panel, in short: a window of seven of `count` entries, paged
// by three and never past either end; the details of a clicked row, and of row 0 after a page (unless an
// arrow is held) and after a hold.
class Browser {
public:
    // The connections are made before the first Fill, so every signal the panel raises during a
    // test reaches the lambdas. The constructor then fills rows and details for entry 0, as the
    // host does before the first show.
    Browser(UcGanzesc* panel, int count) : panel_(panel), count_(count) {
        QObject::connect(panel, &UcGanzesc::ClickBar, panel, [this](bool UpDown, bool FastScroll) {
            ++pages_;
            // Up moves back three, floored at 0. Down moves on three, capped at count_ - 7, or at
            // 0 when there are fewer than seven entries. With 20 entries, first 12 pages to
            // min(15, 13) = 13, and a further down page stays at 13.
            first_ = UpDown ? std::max(0, first_ - 3) : std::min(first_ + 3, std::max(0, count_ - 7));
            Fill();
            // A repeat from a held arrow arrives with FastScroll true, so details are left alone
            // here. FillInAdditionalDetails or the release click then sets them, which is why the
            // hold tests see DetailsOf unchanged while the arrow is down.
            if (!FastScroll) {
                Details(0);
            }
        });
        QObject::connect(panel, &UcGanzesc::Click, panel,
                         [this](const QString&, short Position, const QString&) { Details(Position); });
        QObject::connect(panel, &UcGanzesc::FillInAdditionalDetails, panel, [this] { Details(0); });
        Fill();
        Details(0);
    }

    // Entry numbers are zero-padded to five digits, so 4 gives "word00004" and every headword has
    // the same length, which lets tests compare exact strings.
    static QString Word(int entry) { return QStringLiteral("word%1").arg(entry, 5, 10, QLatin1Char('0')); }

    int First() const { return first_; }
    int Pages() const { return pages_; }
    int DetailsOf() const { return detailsOf_; }

private:
    // Rows past the end get an empty property and headword. Up is active only when first_ > 0;
    // down is active only while an entry lies past row 6. With 20 entries and first_ 13, 13 + 7 is
    // not below 20, so down turns off.
    void Fill() {
        for (short row = 0; row < 7; ++row) {
            const bool exists = first_ + row < count_;
            panel_->setEigenschaft(row, exists ? QStringLiteral("noun") : QString());
            panel_->setWort(row, exists ? Word(first_ + row) : QString());
        }
        panel_->setUpActive(first_ > 0);
        panel_->setDownActive(first_ + 7 < count_);
    }

    // Each info text names the entry, so a test can tell from any box whose details are shown.
    void Details(int row) {
        detailsOf_ = first_ + row;
        panel_->setInfo(0, QStringLiteral("translation of ") + Word(detailsOf_));
        panel_->setInfo(1, QStringLiteral("definition of ") + Word(detailsOf_));
        panel_->setInfo(2, QStringLiteral("example of ") + Word(detailsOf_));
    }

    UcGanzesc* panel_;
    int count_;
    int first_ = 0;
    int pages_ = 0;
    // Stays -1 only until the constructor's Details(0) runs.
    int detailsOf_ = -1;
};

// A shown panel as the browser sets it up before the first show.
class UcGanzescTest : public ::testing::Test {
protected:
    // The box titles are set before the first show, as the browser does, so the layout test can
    // also see the panel before it is ever shown.
    void SetUp() override {
        screen.resize(800, 600);
        panel = new UcGanzesc(&screen);
        panel->move(107, 135);
        panel->setInfotitel(0, QStringLiteral("Translation"));
        panel->setInfotitel(1, QStringLiteral("Definition"));
        panel->setInfotitel(2, QStringLiteral("Example"));
    }

    void Show(int entries) {
        browser = std::make_unique<Browser>(panel, entries);
        screen.show();
        list = panel->WordList();
        // The timer is looked up by its object name among the list's children, so the list must
        // already be fetched from the panel.
        clock = std::make_unique<VirtualTimer>(list->findChild<QTimer*>(QStringLiteral("tmrFastScroll")));
    }

    // The offset from the row rectangle's top-left puts the point inside the row's word area, so a
    // click or move lands on that row.
    static QPoint RowPoint(int row) { return UcFeldObenc::WordRect(row).topLeft() + QPoint(3, 8); }

    // The defaulted == lets a whole layout (translation visibility and the three box tops) be
    // checked in one expectation.
    struct Places {
        bool translationShown;
        int translation;
        int definition;
        int example;
        bool operator==(const Places&) const = default;
    };
    Places Placed() const {
        // Placed also checks the list's fixed geometry and that every box starts at x 0, reporting
        // those failures where they happen instead of returning them.
        EXPECT_EQ(panel->WordList()->geometry(), QRect(0, 0, 586, 168));
        for (QWidget* box :
             std::initializer_list<QWidget*>{panel->TranslationBox(), panel->TextBox(1), panel->TextBox(2)}) {
            EXPECT_EQ(box->x(), 0);
        }
        return {!panel->TranslationBox()->isHidden(), panel->TranslationBox()->y(), panel->TextBox(1)->y(),
                panel->TextBox(2)->y()};
    }

    QWidget screen;
    UcGanzesc* panel = nullptr;
    UcFeldObenc* list = nullptr;
    std::unique_ptr<Browser> browser;
    std::unique_ptr<VirtualTimer> clock;
};

// Runs call and returns the number of the AppError it throws, or 0 when it returns normally. Other
// exception types pass through.
long UcGanzescErrorNumber(auto&& call) {
    try {
        call();
    } catch (const platform::AppError& error) {
        return error.Number();
    }
    return 0;
}

} // namespace

TEST_F(UcGanzescTest, LayoutInEachMode) {
    EXPECT_EQ(PixelAt(panel, QPoint(5, 180)), Bgr(Palette::White)) << "before the first show";
    // Switching to the English-only mode before the first show must already give the
    // hidden-translation layout at the first show.
    panel->setIntVersion(true);
    Show(20);
    EXPECT_EQ(Placed(), (Places{false, 192, 192, 268})) << "English-only from the start";
    EXPECT_EQ(PixelAt(panel, QPoint(5, 180)), Bgr(Palette::LightGrey)) << "from the first show on";
    EXPECT_EQ(PixelAt(panel, QPoint(5, 340)), Bgr(Palette::LightGrey)) << "77 pixels below the example box";

    panel->setIntVersion(false);
    // In the normal layout the definition box moves 59 pixels down to make room for the
    // translation, and the example box keeps 76 pixels below the definition.
    EXPECT_EQ(Placed(), (Places{true, 192, 251, 327})) << "back to normal while shown";
    EXPECT_FALSE(panel->IntVersion());
    EXPECT_EQ(PixelAt(panel, QPoint(5, 245)), Bgr(Palette::LightGrey)) << "the gap under the translation";
    EXPECT_EQ(PixelAt(panel, QPoint(5, 400)), Bgr(Palette::LightGrey)) << "18 pixels below the example box";
    panel->setIntVersion(true);
    EXPECT_EQ(Placed(), (Places{false, 192, 192, 268}));
    panel->hide();
    panel->show();
    EXPECT_EQ(Placed(), (Places{false, 192, 192, 268})) << "a show keeps the mode";

    // The arguments are in twips at 15 per pixel, so the request is 100 by 900 pixels, yet the
    // panel keeps 586 by 409.
    panel->Move(0, 0, 15 * 100, 15 * 900);
    EXPECT_EQ(panel->size(), QSize(586, 409)) << "a resize is undone";
}

TEST_F(UcGanzescTest, TextsReachThePartsThatShowThem) {
    Show(20);
    EXPECT_EQ(panel->TextBox(1)->Infotitel(), QStringLiteral("Definition"));
    EXPECT_EQ(panel->Infotitel(2), QStringLiteral("Example"));
    EXPECT_EQ(panel->TextBox(2)->Info(), QStringLiteral("example of word00000"));
    EXPECT_EQ(panel->Info(0), QStringLiteral("translation of word00000"));

    panel->setIntVersion(true);
    panel->setInfo(0, QStringLiteral("hidden but kept"));
    EXPECT_EQ(panel->Info(0), QStringLiteral("hidden but kept"));
    EXPECT_EQ(panel->Infotitel(0), QStringLiteral("Translation"));

    panel->setTitelObenLinks(QStringLiteral("wor*"));
    EXPECT_EQ(list->TitelObenLinks(), QStringLiteral("wor*"));
    EXPECT_EQ(panel->Eigenschaft(3), QStringLiteral("noun"));

    panel->setSoundFile(QStringLiteral("key17"));
    EXPECT_EQ(panel->SoundFile(), QStringLiteral("key17"));
    EXPECT_EQ(list->SoundFile(), QString()) << "the list's own is not touched";

    panel->setGreek(true);
    EXPECT_TRUE(panel->Greek());
    EXPECT_EQ(panel->TranslationBox()->TextCharset(), CharacterSet::Greek);
    EXPECT_EQ(panel->TextBox(1)->TextCharset(), CharacterSet::Ansi);
    EXPECT_EQ(panel->TextBox(2)->TextCharset(), CharacterSet::Ansi);

    // Each call uses an index outside the panel's range (info 3, title -1, row 9 twice), and each
    // must raise SubscriptOutOfRange.
    for (auto call : std::initializer_list<std::function<void()>>{
             [this] { panel->setInfo(3, QString()); }, [this] { (void)panel->Infotitel(-1); },
             [this] { panel->setWort(9, QString()); }, [this] { (void)panel->Eigenschaft(9); }}) {
        EXPECT_EQ(UcGanzescErrorNumber(call), platform::Err::SubscriptOutOfRange);
    }
}

TEST_F(UcGanzescTest, ReadingTheFirstHeadwordSelectsRowZeroAgain) {
    Show(20);
    // The click selects row 4. Reading row 4 keeps that selection, while reading row 0 moves the
    // selection back to row 0.
    Click(list, RowPoint(4));
    EXPECT_EQ(list->Model().selectedRow(), 4);
    EXPECT_EQ(panel->Wort(4), Browser::Word(4));
    EXPECT_EQ(list->Model().selectedRow(), 4);
    EXPECT_EQ(panel->Wort(0), Browser::Word(0));
    EXPECT_EQ(list->Model().selectedRow(), 0);
    EXPECT_EQ(panel->Wort(7), QString()) << "a row the browser never sets";
    EXPECT_EQ(list->Wort(7), QString());
}

TEST_F(UcGanzescTest, ArrowFlagsLiveInTheList) {
    Show(20);
    EXPECT_FALSE(panel->UpActive());
    EXPECT_TRUE(panel->DownActive());
    list->setUpActive(true);
    EXPECT_TRUE(panel->UpActive());
    // Moving onto the down arrow gives it the hover look, and a mere read of DownActive then
    // resets that look to normal.
    PointerMove(list, UcFeldObenc::ArrowRect(false).center());
    EXPECT_EQ(list->Model().ArrowLook(false), UcGanzescLook::Hover);
    EXPECT_TRUE(panel->DownActive());
    EXPECT_EQ(list->Model().ArrowLook(false), UcGanzescLook::Normal) << "reading drops the hover look";
    panel->setDownActive(false);
    EXPECT_TRUE(list->Model().ArrowDisabled(false));
}

TEST_F(UcGanzescTest, TheListsEventsReachTheHostUnchanged) {
    Show(20);
    QSignalSpy clicks(panel, &UcGanzesc::Click);
    QSignalSpy plays(panel, &UcGanzesc::ClickPlay);
    QSignalSpy speakers(panel, &UcGanzesc::ClickSpeaker);
    QSignalSpy bars(panel, &UcGanzesc::ClickBar);
    QSignalSpy details(panel, &UcGanzesc::FillInAdditionalDetails);

    // The leading blank must survive into the Click arguments, so the panel passes the stored text
    // without trimming it.
    panel->setWort(4, QStringLiteral(" leading blank"));
    Click(list, RowPoint(4));
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks[0],
              QVariantList({QStringLiteral(" leading blank"), QVariant::fromValue(short(4)), QStringLiteral("noun")}));
    EXPECT_EQ(browser->DetailsOf(), 4);
    EXPECT_EQ(panel->Info(1), QStringLiteral("definition of word00004"));

    Click(list, UcFeldObenc::PlayRect().center());
    ASSERT_EQ(plays.size(), 1);
    EXPECT_EQ(plays[0], QVariantList({QStringLiteral(" leading blank"), QVariant::fromValue(short(4))}));
    Click(list, UcFeldObenc::SpeakerRect().center());
    ASSERT_EQ(speakers.size(), 1);
    EXPECT_EQ(speakers[0], QVariantList{QVariant(true)});

    // Held for 450 ms on the simulated clock, the arrow gives one repeat (FastScroll true) and
    // then the release click (FastScroll false). The window pages 0 to 3 to 6. The release click
    // lets the Browser set details for 6 itself, while FillInAdditionalDetails is raised once as
    // well.
    Press(list, UcFeldObenc::ArrowRect(false).center());
    clock->Restarted();
    clock->AdvanceTo(450);
    Release(list, UcFeldObenc::ArrowRect(false).center());
    clock->AdvanceTo(1000);
    ASSERT_EQ(bars.size(), 2);
    EXPECT_EQ(bars[0], (QVariantList{QVariant(false), QVariant(true)}));
    EXPECT_EQ(bars[1], (QVariantList{QVariant(false), QVariant(false)}));
    EXPECT_EQ(details.size(), 1);
    EXPECT_EQ(browser->First(), 6);
    EXPECT_EQ(browser->DetailsOf(), 6);
    EXPECT_EQ(list->Model().selectedRow(), 0) << "each refill selects row 0";
}

TEST_F(UcGanzescTest, ThePointerOnThePanelsBackgroundCleansTheList) {
    Show(20);
    PointerMove(list, UcFeldObenc::SpeakerRect().center());
    PointerMove(list, RowPoint(3));
    PointerMove(panel->TextBox(1), QPoint(100, 40));
    EXPECT_TRUE(list->Model().Highlighted(3)) << "the boxes ignore the pointer";
    EXPECT_EQ(list->Model().SpeakerLook(), UcGanzescLook::Hover);

    // The point 100,180 lies on the panel below the list, whose height is 168. A move there resets
    // the row highlight to row 0 and the speaker to its normal look, while moves over the boxes
    // change nothing.
    PointerMove(panel, QPoint(100, 180));
    EXPECT_FALSE(list->Model().Highlighted(3));
    EXPECT_TRUE(list->Model().Highlighted(0));
    EXPECT_EQ(list->Model().SpeakerLook(), UcGanzescLook::Normal);

    PointerMove(list, RowPoint(2));
    panel->Clean();
    EXPECT_FALSE(list->Model().Highlighted(2));
}

TEST_F(UcGanzescTest, RowsWithoutValuesOrWithErrorTexts) {
    Show(20);
    QSignalSpy clicks(panel, &UcGanzesc::Click);
    // Row 2 loses its headword and row 3 gets error texts. A row without a headword takes neither
    // highlight nor click, while the error row still reports its full text.
    panel->setEigenschaft(2, QString());
    panel->setWort(2, QString());
    const QString error = QStringLiteral("Error could not find English word: 17");
    panel->setEigenschaft(3, QStringLiteral("Error could not determine type: 17"));
    panel->setWort(3, error);
    PointerMove(list, RowPoint(2));
    Click(list, RowPoint(2));
    EXPECT_EQ(clicks.size(), 0) << "a row without a headword";
    EXPECT_FALSE(list->Model().Highlighted(2));
    Click(list, RowPoint(3));
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks[0][0].toString(), error) << "the whole text, though the row shows its start";
}

// From 0, 997 down pages of three reach 2991, and the 998th is capped at 2993 = Entries - 7, so
// (2993 + 2) / 3 = 998 pages. Down then turns off and the repeats stop.
TEST_F(UcGanzescTest, HoldingTheArrowPagesThroughThousandsOfEntries) {
    constexpr int Entries = 3000;
    Show(Entries);
    const QPoint down = UcFeldObenc::ArrowRect(false).center();
    Press(list, down);
    clock->Restarted();
    clock->AdvanceTo(60000);
    EXPECT_EQ(browser->First(), Entries - 7);
    EXPECT_EQ(browser->Pages(), (Entries - 7 + 2) / 3) << "the pages stop when the arrow is disabled";
    EXPECT_EQ(browser->DetailsOf(), 0) << "no details while the arrow is held";
    Release(list, down);
    clock->Advance(100);
    EXPECT_EQ(browser->Pages(), (Entries - 7 + 2) / 3) << "the disabled arrow's release clicks nothing";
    EXPECT_EQ(browser->DetailsOf(), Entries - 7);
    for (short row = 0; row < 7; ++row) {
        EXPECT_EQ(list->Wort(row), Browser::Word(Entries - 7 + row));
    }
    EXPECT_FALSE(panel->DownActive());
    EXPECT_TRUE(panel->UpActive());
    // findChild without a name returns the list's first QTimer child, which must have stopped once
    // the arrow is released.
    EXPECT_FALSE(list->findChild<QTimer*>()->isActive());

    // From 2993, a 420 ms hold on up gives one repeat and the release click, two pages of three:
    // 2993 - 6 = 2987.
    Press(list, UcFeldObenc::ArrowRect(true).center());
    clock->Restarted();
    clock->Advance(420);
    Release(list, UcFeldObenc::ArrowRect(true).center());
    clock->Advance(200);
    EXPECT_EQ(browser->First(), Entries - 13) << "one repeat and the click";
    EXPECT_EQ(browser->DetailsOf(), Entries - 13);
}

// The factory must build the panel from its registered name.
TEST(UcGanzescFactory, CreatesThePanelByName) {
    QWidget host;
    QWidget* control = ControlFactory::Create(QStringLiteral("tvObjDemo.UcGanzesc"), &host);
    EXPECT_STREQ(control->metaObject()->className(), "UcGanzesc");
}
