/*
 * Tests a seven-row word list control with a title bar, play and speaker cells, and up and down
 * arrows. The fixture fills the rows and connects each list signal to a lambda that appends a
 * Heard entry stamped with the virtual clock's time. Each test drives the list with pointer and
 * button input, then compares `heard` with vectors built by the helper functions. Painted pixels
 * are checked against Palette colours, and the model's looks and highlights are checked alongside
 * them. The timing tests advance a VirtualTimer built on the list's fast-scroll timer, so paging,
 * clicks and details can be checked to the millisecond.
 */
#include "controls/UcFeldObenc.h"
#include "controls/ControlFactory.h"
#include "controls/Palette.h"

#include "ControlTestSupport.h"
#include "VirtualTimer.h"
#include "support/AccessibleTree.h"

#include <QTimer>
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <vector>

using namespace controltest;

namespace {

using UcFeldObencLook = WordListModel::Look;

// An event of the list as the host heard it, with the virtual time: 'C' Click, 'P' ClickPlay,
// 'S' ClickSpeaker, 'B' ClickBar, 'F' FillInAdditionalDetails.
struct Heard {
    // Milliseconds on the virtual clock when the handler ran; at 0 when the test never advanced
    // the clock.
    int at;
    char event;
    QString word;
    int position = 0;
    QString type;
    // Set only for 'B' and 'S' entries; `fast` only for 'B', telling a page while held from the
    // click on release.
    bool up = false;
    bool fast = false;
    // The defaulted comparison checks every field, so expected entries must carry the same null
    // word and type and zero row that the recording lambdas produce.
    bool operator==(const Heard&) const = default;
};

// Google Test finds this overload to print a Heard when an assertion fails; a held down page at
// 400 ms prints as B@400(,0,,0,1).
void PrintTo(const Heard& h, std::ostream* os) {
    *os << h.event << "@" << h.at << "(" << h.word.toStdString() << "," << h.position << "," << h.type.toStdString()
        << "," << h.up << "," << h.fast << ")";
}

// The builders leave unused fields at their defaults, matching what the recording lambdas in SetUp
// store for the same signal.
Heard Bar(int at, bool up, bool fast) { return {at, 'B', QString(), 0, QString(), up, fast}; }
Heard Details(int at) { return {at, 'F', QString(), 0, QString()}; }
Heard RowClick(int at, const QString& word, int row, const QString& type) { return {at, 'C', word, row, type}; }
Heard Play(int at, const QString& word, int row) { return {at, 'P', word, row, QString()}; }
Heard Speaker(int at, bool up) { return {at, 'S', QString(), 0, QString(), up}; }

// Both ends are included and every entry is a fast page; Bars(400, 1000, 100, false) gives seven
// entries at 400, 500, …, 1000.
std::vector<Heard> Bars(int from, int to, int every, bool up) {
    std::vector<Heard> bars;
    for (int at = from; at <= to; at += every) {
        bars.push_back(Bar(at, up, true));
    }
    return bars;
}

// A shown list filled as the dictionary browser fills it (type first, then headword; row 6 past the
// last entry), both arrows enabled.
class UcFeldObencTest : public ::testing::Test {
protected:
    // The fixture is built in order: fill the rows, set the title, enable both arrows, show, then
    // wrap the timer and connect the recorders.
    void SetUp() override {
        screen.resize(700, 300);
        list = new UcFeldObenc(&screen);
        list->move(10, 20);
        // Only six words are given, so Fill leaves row 6 blank; row 4's headword keeps its leading
        // blank on purpose.
        Fill({"apple", "bread", "cheese", "dates", " eggs", "flour"});
        list->setTitelObenLinks(QStringLiteral("all records"));
        list->setUpActive(true);
        list->setDownActive(true);
        screen.show();
        // Every time recorded in `heard` comes from this clock, which is built on the list's child
        // timer named tmrFastScroll.
        clock = std::make_unique<VirtualTimer>(list->findChild<QTimer*>(QStringLiteral("tmrFastScroll")));
        // Qt calls slots in the order they were connected, so these recorders run before any
        // handler a test adds later; tests that look at heard.size() or throw from a handler rely
        // on this.
        QObject::connect(list, &UcFeldObenc::Click, list, [this](const QString& w, short p, const QString& t) {
            heard.push_back(RowClick(clock->Now(), w, p, t));
        });
        QObject::connect(list, &UcFeldObenc::ClickPlay, list,
                         [this](const QString& w, short p) { heard.push_back(Play(clock->Now(), w, p)); });
        QObject::connect(list, &UcFeldObenc::ClickSpeaker, list,
                         [this](bool up) { heard.push_back(Speaker(clock->Now(), up)); });
        QObject::connect(list, &UcFeldObenc::ClickBar, list,
                         [this](bool up, bool fast) { heard.push_back(Bar(clock->Now(), up, fast)); });
        QObject::connect(list, &UcFeldObenc::FillInAdditionalDetails, list,
                         [this] { heard.push_back(Details(clock->Now())); });
    }

    // All seven rows are written on every call, so a shorter list blanks the rows past its end;
    // row N gets the type "type N".
    void Fill(const std::vector<const char*>& words) {
        for (short row = 0; row < 7; ++row) {
            const bool exists = std::size_t(row) < words.size();
            list->setEigenschaft(row, exists ? QStringLiteral("type %1").arg(row) : QString());
            list->setWort(row, exists ? QString::fromLatin1(words[std::size_t(row)]) : QString());
        }
    }

    // The offset (3, 8) lands inside the 16-pixel-high headword rectangle; adding 9 more gives y
    // offset 17, which falls in the gap below the row, as one test uses.
    static QPoint RowPoint(int row) { return UcFeldObenc::WordRect(row).topLeft() + QPoint(3, 8); }
    static QPoint ArrowPoint(bool up) { return UcFeldObenc::ArrowRect(up).center(); }
    // A spot of the headword column beside the labels, and of the type column below the rows.
    static QPoint WordColumnPoint() { return {300, 60}; }

    // The press is followed by Restarted on the clock; the timing tests then expect the first tick
    // 300 ms after the press, so a press at 0 released at 120 gives details at 300.
    void Pressed(bool up, Qt::MouseButton button = Qt::LeftButton) {
        Press(list, ArrowPoint(up), button);
        clock->Restarted();
    }
    void Released(bool up, Qt::MouseButton button = Qt::LeftButton) { Release(list, ArrowPoint(up), button); }

    // Rows whose headword shows orange and whose type shows, as painted.
    std::vector<int> PaintedHighlights() {
        // Both the picture and the model are checked for each row, so a highlight that is painted
        // but not in the model, or the reverse, fails here.
        const QImage picture = Picture(list);
        std::vector<int> rows;
        for (int row = 0; row < 7; ++row) {
            const bool word = Shows(picture, UcFeldObenc::WordRect(row), Bgr(Palette::Orange));
            const bool type = Shows(picture, UcFeldObenc::TypeRect(row), Bgr(Palette::Orange));
            EXPECT_EQ(word, type) << "row " << row << ": headword and type go together";
            EXPECT_EQ(word, list->Model().Highlighted(row)) << "row " << row;
            if (word) {
                rows.push_back(row);
            }
        }
        return rows;
    }

    // Samples the arrow's fill at offset (9, 6), which for the up arrow is (574, 146), inside the
    // rectangle (565, 140, 20, 13).
    QColor ArrowFill(bool up) { return PixelAt(list, UcFeldObenc::ArrowRect(up).topLeft() + QPoint(9, 6)); }

    // Parent of the list, so the list is deleted with it at the end of each test.
    QWidget screen;
    UcFeldObenc* list = nullptr;
    std::unique_ptr<VirtualTimer> clock;
    // Entries in the order the signals arrived.
    std::vector<Heard> heard;
};

} // namespace

TEST_F(UcFeldObencTest, LayoutAndColours) {
    EXPECT_EQ(list->size(), QSize(586, 168));
    // The arguments are 15 times the pixel values (300 by 500 pixels); the control keeps its fixed
    // 586 by 168 size anyway.
    list->Move(0, 0, 15 * 300, 15 * 500);
    EXPECT_EQ(list->size(), QSize(586, 168)) << "a resize is undone";
    // Row 6 sits at y 148, and TypeRect(0) sits at y 34, which gives a row pitch of 19 pixels: 34
    // + 6 × 19 = 148.
    EXPECT_EQ(UcFeldObenc::WordRect(6), QRect(22, 148, 200, 16));
    EXPECT_EQ(UcFeldObenc::TypeRect(0), QRect(400, 34, 163, 16));
    EXPECT_EQ(UcFeldObenc::ArrowRect(true), QRect(565, 140, 20, 13));
    EXPECT_EQ(UcFeldObenc::ArrowRect(false), QRect(565, 154, 20, 13));
    EXPECT_EQ(UcFeldObenc::PlayRect(), QRect(331, 1, 21, 22));
    EXPECT_EQ(UcFeldObenc::SpeakerRect(), QRect(352, 1, 21, 22));

    const QImage picture = Picture(list);
    // Each probe pairs a point with the Palette colour expected there and a label that names it
    // when the check fails.
    const struct {
        QPoint pos;
        long colour;
        const char* what;
    } pixels[] = {
        {{0, 0}, Palette::Grey, "frame"},
        {{585, 100}, Palette::Grey, "frame"},
        {{100, 167}, Palette::Grey, "frame"},
        {{330, 10}, Palette::Grey, "line between title and sound cells"},
        {{200, 23}, Palette::Grey, "line under the title bar"},
        {{374, 100}, Palette::Grey, "line between the columns"},
        {{564, 100}, Palette::Grey, "line before the arrow column"},
        {{575, 139}, Palette::Grey, "line above the up arrow"},
        {{575, 153}, Palette::Grey, "line between the arrows"},
        {{5, 5}, Palette::LightGrey, "title cell"},
        {{380, 5}, Palette::LightGrey, "right title cell"},
        {{331, 1}, Palette::BlueGrey, "sound cell"},
        {{5, 100}, Palette::White, "headword column"},
        {{380, 100}, Palette::White, "type column"},
        {{563, 160}, Palette::White, "type column"},
        {{575, 30}, Palette::LightGrey, "arrow column"},
        {{565, 140}, Palette::LightGrey, "arrow picture ground"},
        {{573, 143}, Palette::Grey, "arrow outline"},
    };
    for (const auto& p : pixels) {
        EXPECT_EQ(picture.pixelColor(p.pos), Bgr(p.colour)) << p.what << " " << p.pos.x() << "," << p.pos.y();
    }
    // Shows looks for the colour anywhere in the rectangle, so these lines check that some text or
    // picture is drawn, not its exact shape.
    EXPECT_TRUE(Shows(picture, UcFeldObenc::TitleRect(), Bgr(Palette::Navy))) << "the title";
    EXPECT_TRUE(Shows(picture, UcFeldObenc::WordRect(1), Bgr(Palette::Navy)));
    EXPECT_TRUE(Shows(picture, UcFeldObenc::PlayRect(), Bgr(Palette::White))) << "the play triangle at rest";
    EXPECT_TRUE(Shows(picture, UcFeldObenc::SpeakerRect(), Bgr(Palette::LightGrey))) << "the loudspeaker at rest";
    EXPECT_EQ(ArrowFill(true), Bgr(Palette::BlueGrey));
}

TEST_F(UcFeldObencTest, AfterTheShowRowZeroIsSelectedWithItsType) {
    EXPECT_EQ(PaintedHighlights(), std::vector<int>{0});
    EXPECT_EQ(list->activeWord(), 0);

    // Changing row 2's type neither highlights the row nor moves the selection.
    list->setEigenschaft(2, QStringLiteral("new type"));
    EXPECT_EQ(PaintedHighlights(), std::vector<int>{0}) << "a type is stored, not shown";
    EXPECT_EQ(list->Eigenschaft(2), QStringLiteral("new type"));

    // The click moves the selection to row 4, and hiding and showing the list moves it back to row
    // 0.
    Click(list, RowPoint(4));
    list->hide();
    list->show();
    EXPECT_EQ(PaintedHighlights(), std::vector<int>{0}) << "every show selects row 0 again";
    EXPECT_EQ(list->Wort(4), QStringLiteral(" eggs")) << "and keeps the texts";
}

TEST_F(UcFeldObencTest, ThePointerHighlightsRowsAndTheBackgroundTakesItAway) {
    PointerMove(list, RowPoint(3));
    EXPECT_EQ(PaintedHighlights(), std::vector<int>({0, 3}));
    EXPECT_TRUE(list->Model().isSet());
    // The point is moved 9 pixels down, into the gap under row 3, which clears row 3's highlight.
    PointerMove(list, RowPoint(3) + QPoint(0, 9));
    EXPECT_EQ(PaintedHighlights(), std::vector<int>({0})) << "the gap between rows is the background";
    PointerMove(list, RowPoint(5));
    EXPECT_EQ(PaintedHighlights(), std::vector<int>({0, 5}));

    // Row 6 has no headword, so the pointer over it leaves row 5 highlighted.
    PointerMove(list, RowPoint(6));
    EXPECT_EQ(PaintedHighlights(), std::vector<int>({0, 5})) << "an empty row changes nothing";
    PointerMove(list, UcFeldObenc::TypeRect(5).center());
    EXPECT_EQ(PaintedHighlights(), std::vector<int>({0, 5})) << "a shown type takes the pointer";
    // Row 4's type is hidden, so the pointer there counts as the type column, and the column
    // clears the highlight.
    PointerMove(list, UcFeldObenc::TypeRect(4).center());
    EXPECT_EQ(PaintedHighlights(), std::vector<int>({0})) << "a hidden one lets it through to the column";

    PointerMove(list, RowPoint(2));
    // Over the title bar the highlight of row 2 stays; only clearField removes it.
    PointerMove(list, QPoint(100, 10));
    EXPECT_EQ(PaintedHighlights(), std::vector<int>({0, 2})) << "the title bar only cleans the pictures";
    list->clearField();
    EXPECT_EQ(PaintedHighlights(), std::vector<int>({0}));
}

TEST_F(UcFeldObencTest, AClickOnARowReportsItAsWrittenAndSelectsIt) {
    PointerMove(list, RowPoint(4));
    Click(list, RowPoint(4));
    ASSERT_EQ(heard.size(), 1u);
    // The clock was never advanced, so the time is 0; the reported word keeps its leading blank
    // and carries row 4's type.
    EXPECT_EQ(heard[0], RowClick(0, QStringLiteral(" eggs"), 4, QStringLiteral("type 4")));
    EXPECT_EQ(PaintedHighlights(), std::vector<int>({4}));
    EXPECT_EQ(list->activeWord(), 4);

    Click(list, RowPoint(4));
    EXPECT_EQ(heard.size(), 2u) << "the selected row again";
    EXPECT_EQ(PaintedHighlights(), std::vector<int>({4}));

    Click(list, RowPoint(6));
    // Two pixels below row 1's bottom-right corner lies the gap between rows 1 and 2.
    Click(list, UcFeldObenc::WordRect(1).bottomRight() + QPoint(0, 2));
    // A press on one row and a release on another is not a click.
    Press(list, RowPoint(1));
    Release(list, RowPoint(2));
    Click(list, RowPoint(2), Qt::RightButton);
    EXPECT_EQ(heard.size(), 2u) << "an empty row, a gap, a drag to another row and the right button click nothing";

    PointerMove(list, RowPoint(2));
    // Writing row 0 moves the selection there even though the pointer is over row 2.
    list->setWort(0, QStringLiteral("almond"));
    EXPECT_EQ(PaintedHighlights(), std::vector<int>({0})) << "writing row 0 selects it";
    EXPECT_EQ(list->activeWord(), 0);
}

TEST_F(UcFeldObencTest, PlayAndSpeakerPictures) {
    // Play reports the selected row; in the first click that is row 0, which is selected after the
    // show.
    Click(list, UcFeldObenc::PlayRect().center());
    Click(list, RowPoint(2));
    Click(list, UcFeldObenc::PlayRect().center());
    Click(list, UcFeldObenc::SpeakerRect().center());
    // Row 5 is emptied and then selected from code, so Play reports a null word with row 5.
    list->setWort(5, QString());
    list->setactiveWord(5);
    Click(list, UcFeldObenc::PlayRect().center());
    const std::vector<Heard> expected = {
        Play(0, QStringLiteral("apple"), 0),
        RowClick(0, QStringLiteral("cheese"), 2, QStringLiteral("type 2")),
        Play(0, QStringLiteral("cheese"), 2),
        Speaker(0, true),
        Play(0, QString(), 5),
    };
    EXPECT_EQ(heard, expected);

    // Reads the looks from the model, so the hover state is checked apart from the painting.
    const auto looks = [this] { return std::pair{list->Model().PlayLook(), list->Model().SpeakerLook()}; };
    PointerMove(list, UcFeldObenc::PlayRect().center());
    EXPECT_EQ(looks(), std::pair(UcFeldObencLook::Hover, UcFeldObencLook::Normal));
    EXPECT_TRUE(Shows(Picture(list), UcFeldObenc::PlayRect(), Bgr(Palette::Orange)));
    PointerMove(list, UcFeldObenc::SpeakerRect().center());
    EXPECT_EQ(looks(), std::pair(UcFeldObencLook::Normal, UcFeldObencLook::Hover));
    EXPECT_FALSE(Shows(Picture(list), UcFeldObenc::PlayRect(), Bgr(Palette::Orange)));
    PointerMove(list, RowPoint(1));
    EXPECT_EQ(looks(), std::pair(UcFeldObencLook::Normal, UcFeldObencLook::Hover)) << "until Clean";
    // The headword column away from the labels clears the speaker's hover look.
    PointerMove(list, WordColumnPoint());
    EXPECT_EQ(looks(), std::pair(UcFeldObencLook::Normal, UcFeldObencLook::Normal));
}

TEST_F(UcFeldObencTest, ArrowPictures) {
    const auto arrows = [this] { return std::pair{list->Model().ArrowLook(true), list->Model().ArrowLook(false)}; };
    PointerMove(list, ArrowPoint(true));
    EXPECT_EQ(arrows(), std::pair(UcFeldObencLook::Hover, UcFeldObencLook::Normal));
    // A hovered arrow is filled orange, where it was BlueGrey at rest.
    EXPECT_EQ(ArrowFill(true), Bgr(Palette::Orange));
    PointerMove(list, ArrowPoint(false));
    EXPECT_EQ(arrows(), std::pair(UcFeldObencLook::Normal, UcFeldObencLook::Hover));
    EXPECT_TRUE(list->DownActive());
    EXPECT_EQ(arrows(), std::pair(UcFeldObencLook::Normal, UcFeldObencLook::Normal))
        << "reading the flag drops the hover look";

    // A disabled arrow is drawn as an outline only: light grey inside, grey at the edge.
    list->setDownActive(false);
    EXPECT_EQ(ArrowFill(false), Bgr(Palette::LightGrey)) << "outline only";
    EXPECT_TRUE(Shows(Picture(list), UcFeldObenc::ArrowRect(false), Bgr(Palette::Grey)));
    // Hovering the disabled arrow keeps its Disabled look.
    PointerMove(list, ArrowPoint(true));
    PointerMove(list, ArrowPoint(false));
    EXPECT_EQ(arrows(), std::pair(UcFeldObencLook::Normal, UcFeldObencLook::Disabled));

    PointerMove(list, ArrowPoint(true));
    // Clean leaves the Disabled look in place.
    list->Clean();
    EXPECT_EQ(arrows(), std::pair(UcFeldObencLook::Normal, UcFeldObencLook::Disabled));

    // The flags change while the list is hidden, and the next show paints them as they are then.
    list->setUpActive(false);
    list->hide();
    list->setDownActive(true);
    list->show();
    EXPECT_EQ(arrows(), std::pair(UcFeldObencLook::Disabled, UcFeldObencLook::Normal))
        << "a show paints the flags as they are";
}

TEST_F(UcFeldObencTest, AQuickClickPagesOnceAndAsksForTheDetailsAtTheFirstTick) {
    PointerMove(list, ArrowPoint(true));
    Pressed(true);
    clock->AdvanceTo(120);
    Released(true);
    clock->AdvanceTo(2000);
    // The release at 120 comes before the first tick, so the click is heard at release and the
    // details at that first tick, 300 ms after the press.
    EXPECT_EQ(heard, std::vector<Heard>({Bar(120, true, false), Details(300)}));
    // The timer stops after the details tick, and its tick count is back to 0.
    EXPECT_FALSE(list->findChild<QTimer*>()->isActive());
    EXPECT_EQ(list->FastScroll().tickCount(), 0);
}

TEST_F(UcFeldObencTest, HoldingTheDownArrowPagesAtRisingSpeed) {
    Pressed(false);
    clock->AdvanceTo(1050);
    Released(false);
    clock->AdvanceTo(3000);
    // Pressed at 0: pages run every 100 ms from 400 to 1000; the release at 1050 clicks, and the
    // next tick at 1100 asks for the details.
    std::vector<Heard> expected = Bars(400, 1000, 100, false);
    expected.push_back(Bar(1050, false, false));
    expected.push_back(Details(1100));
    EXPECT_EQ(heard, expected) << "seven pages, the click, the details";

    heard.clear();
    clock->AdvanceTo(10000);
    Pressed(false);
    // The pointer moves to the title bar with the button held; the held arrow keeps its hover
    // look.
    PointerMove(list, QPoint(300, 5), Qt::LeftButton);
    EXPECT_EQ(list->Model().ArrowLook(false), UcFeldObencLook::Hover) << "the held arrow keeps the pointer";
    clock->AdvanceTo(12000);
    Released(false);
    clock->AdvanceTo(13000);
    // Pressed at 10000: ten pages run from 10400 to 11300, then every 50 ms from 11350 up to the
    // page at 12000; the release clicks at 12000, and the details come at 12050.
    expected = Bars(10400, 11300, 100, false);
    const std::vector<Heard> fast = Bars(11350, 12000, 50, false);
    expected.insert(expected.end(), fast.begin(), fast.end());
    expected.push_back(Bar(12000, false, false));
    expected.push_back(Details(12050));
    EXPECT_EQ(heard, expected) << "every 50 ms from the eleventh tick";
}

TEST_F(UcFeldObencTest, ADisabledArrowNeitherClicksNorPages) {
    list->setDownActive(false);
    Pressed(false);
    Released(false);
    clock->AdvanceTo(1000);
    // Nothing is clicked and nothing pages, but the armed timer still asks for the details at its
    // first tick, 300.
    EXPECT_EQ(heard, std::vector<Heard>({Details(300)})) << "the press still arms the timer";

    heard.clear();
    Pressed(false);
    // Pressed at 1000 and released at 1900; the silent ticks run every 100 ms, so the details come
    // at the next tick, 2000.
    clock->Advance(900);
    Released(false);
    clock->Advance(1000);
    EXPECT_EQ(heard, std::vector<Heard>({Details(2000)}));

    // The host disables the held arrow at the last entry: the pages stop, and so does the release's click.
    heard.clear();
    list->setDownActive(true);
    // The recorder from SetUp runs first, so the size is already 3 when the page at 5600 arrives;
    // the arrow is disabled from then on.
    QObject::connect(list, &UcFeldObenc::ClickBar, list, [this] {
        if (heard.size() == 3) {
            list->setDownActive(false);
        }
    });
    clock->AdvanceTo(5000);
    Pressed(false);
    clock->AdvanceTo(6000);
    Released(false);
    clock->AdvanceTo(7000);
    std::vector<Heard> expected = Bars(5400, 5600, 100, false);
    expected.push_back(Details(6100));
    // No pages after 5600, no click at the release at 6000, and the details at the next tick,
    // 6100.
    EXPECT_EQ(heard, expected);
}

TEST_F(UcFeldObencTest, RapidClicksDuringTheRepeatEachCountOnce) {
    // Each cycle is 80 ms: press, 40 ms, release, 40 ms; every release clicks, and each new press
    // re-arms the 300 ms wait, so the details come only at 320 + 300 = 620.
    for (int k = 0; k < 5; ++k) {
        Pressed(true);
        clock->Advance(40);
        Released(true);
        clock->Advance(40);
    }
    clock->Advance(1000);
    EXPECT_EQ(heard, std::vector<Heard>({Bar(40, true, false), Bar(120, true, false), Bar(200, true, false),
                                         Bar(280, true, false), Bar(360, true, false), Details(620)}));

    // Input that waited while the host handled a page: the button let go and pressed again at once.
    heard.clear();
    bool reentered = false;
    QObject::connect(list, &UcFeldObenc::ClickBar, list, [&](bool, bool fast) {
        // Runs once, during the fast page at 5600, to release and press again from inside the
        // host's handler.
        if (fast && !reentered && clock->Now() == 5600) {
            reentered = true;
            Released(true);
            Pressed(true);
        }
    });
    clock->AdvanceTo(5000);
    Pressed(true);
    clock->AdvanceTo(6150);
    Released(true);
    clock->AdvanceTo(7000);
    // Pages at 5400–5600, the click from the re-entrant release at 5600, new pages from 6000 (5600
    // + 400) and 6100, the click at 6150, then details at 6200.
    std::vector<Heard> expected = Bars(5400, 5600, 100, true);
    expected.push_back(Bar(5600, true, false));
    const std::vector<Heard> again = Bars(6000, 6100, 100, true);
    expected.insert(expected.end(), again.begin(), again.end());
    expected.push_back(Bar(6150, true, false));
    expected.push_back(Details(6200));
    EXPECT_EQ(heard, expected) << "the new press waits 300 ms again and no details come between";

    // A press that waited while the host showed the details after a hold.
    heard.clear();
    // The down press is made from inside the details handler at 8300, so its hold starts from that
    // moment.
    QObject::connect(list, &UcFeldObenc::FillInAdditionalDetails, list, [&] {
        if (clock->Now() == 8300) {
            Pressed(false);
        }
    });
    clock->AdvanceTo(8000);
    Pressed(true);
    Released(true);
    clock->AdvanceTo(8750);
    Released(false);
    clock->AdvanceTo(9500);
    // The new hold pages from 8700 (8300 + 400), clicks on release at 8750, and asks for details
    // at 8800.
    EXPECT_EQ(heard, std::vector<Heard>({Bar(8000, true, false), Details(8300), Bar(8700, false, true),
                                         Bar(8750, false, false), Details(8800)}))
        << "the hold that starts during the details runs as any other";
}

TEST_F(UcFeldObencTest, AFailingHostHandlerDoesNotStopTheHold) {
    // These handlers are connected after the recorders, so each signal is still recorded before
    // the exception.
    QObject::connect(list, &UcFeldObenc::ClickBar, list, [](bool, bool) { throw std::runtime_error("host failed"); });
    QObject::connect(list, &UcFeldObenc::FillInAdditionalDetails, list,
                     [] { throw std::runtime_error("host failed"); });
    Pressed(false);
    clock->AdvanceTo(650);
    EXPECT_EQ(heard, Bars(400, 600, 100, false));
    // Released away from the arrows, so no click is heard, but the hold still ends at the next
    // tick.
    Release(list, QPoint(5, 5));
    heard.clear();
    clock->AdvanceTo(1000);
    EXPECT_EQ(heard, std::vector<Heard>({Details(700)}));
    EXPECT_FALSE(list->findChild<QTimer*>()->isActive()) << "the release tick completes";
}

TEST_F(UcFeldObencTest, AwkwardTexts) {
    const QString longWord = QStringLiteral("W").repeated(300);
    list->setWort(1, longWord);
    list->setWort(2, QStringLiteral("two words ") + QStringLiteral("wrapped ").repeated(30));
    list->setWort(3, QStringLiteral("<b>tag</b> & &amp;"));
    list->setEigenschaft(0, QStringLiteral("T").repeated(300));
    list->setTitelObenLinks(QStringLiteral("X").repeated(400));
    const QImage picture = Picture(list);
    const QColor navy = Bgr(Palette::Navy);
    const QColor orange = Bgr(Palette::Orange);
    // From x 222, the right edge of the headword labels (22 + 200), up to the column line at 374.
    EXPECT_FALSE(Shows(picture, QRect(222, 24, 152, 143), navy)) << "headwords cut at their labels' right edge";
    // Row 2's headword spans y 72 to 87 (34 + 2 × 19, 16 high), so y 88 to 90 is the gap, where a
    // second wrapped line would appear.
    EXPECT_FALSE(Shows(picture, QRect(22, 88, 200, 3), navy)) << "a wrapped headword shows its first line only";
    // Right of the type labels (400 + 163 = 563) and up to the arrow column line.
    EXPECT_FALSE(Shows(picture, QRect(563, 24, 2, 143), orange)) << "a type cut at its label";
    // Between the title label's end and the line at x 330 that starts the sound cells.
    EXPECT_FALSE(Shows(picture, QRect(322, 1, 8, 22), navy)) << "the title cut at its label";
    EXPECT_EQ(list->Wort(1), longWord);

    // Rows past 6 are stored and can be read back, but they change no pixel.
    list->setWort(7, QStringLiteral("seventh"));
    list->setWort(8, QStringLiteral("eighth"));
    list->setEigenschaft(7, QStringLiteral("type"));
    EXPECT_EQ(Picture(list), picture) << "rows 7 and 8 never show";
    EXPECT_EQ(list->Wort(8), QStringLiteral("eighth"));
}

TEST(UcFeldObencFactory, CreatesTheListByName) {
    QWidget host;
    // The factory takes the qualified name and returns a widget parented to `host`.
    QWidget* control = ControlFactory::Create(QStringLiteral("tvObjDemo.UcFeldObenc"), &host);
    EXPECT_STREQ(control->metaObject()->className(), "UcFeldObenc");
}

TEST_F(UcFeldObencTest, AScreenReaderReadsTheTitleTheSoundButtonsAndTheWordsWithTheSelectedOne) {
    Click(list, RowPoint(1));
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(list);
    EXPECT_EQ(node->role(), QAccessible::List);
    EXPECT_EQ(node->text(QAccessible::Name), QStringLiteral("all records"));
    // Builds one line per accessible child: the role name, the name, and the selected and focused
    // marks.
    const auto parts = [&] {
        QStringList read;
        for (int i = 0; i < node->childCount(); ++i) {
            const QAccessibleInterface* part = node->child(i);
            const QAccessible::State state = part->state();
            read << accesstest::RoleNames().value(part->role()) + ": " + part->text(QAccessible::Name) +
                        (state.selected ? " selected" : "") + (state.focused ? " focused" : "");
        }
        return read;
    };
    // Rows 6 and on hold no headword; the blank before row 4's is not read.
    const QStringList unfocused{"push button: play",         "push button: sound settings",
                                "list item: apple, type 0",  "list item: bread, type 1 selected",
                                "list item: cheese, type 2", "list item: dates, type 3",
                                "list item: eggs, type 4",   "list item: flour, type 5"};
    EXPECT_EQ(parts(), unfocused);
    // Focus is reported only once the window is active; the selected row then also reads as
    // focused.
    QApplication::setActiveWindow(&screen);
    list->setFocus();
    QStringList focused = unfocused;
    focused[3] += " focused";
    EXPECT_EQ(parts(), focused);
    // The child's rectangle is in screen coordinates and is moved into the list's coordinates
    // before it is compared.
    const QRect bread = node->child(3)->rect().translated(-list->mapToGlobal(QPoint(0, 0)));
    EXPECT_TRUE(bread.contains(UcFeldObenc::WordRect(1)) && bread.contains(UcFeldObenc::TypeRect(1)))
        << "the row's headword and word type";
    EXPECT_FALSE(bread.intersects(UcFeldObenc::WordRect(2))) << "and nothing of the next row";
}
