/*
 * Builds an 800 × 800 page of line lists (UcMultiLineSmall and UcMultiLine), each with a
 * UcScrollbar against its right edge, plus six loose scrollbars. Layout is written in pixels and
 * turned into twips for the controls' Move and setWidth. BarBeside wires a bar's Click to Scroll,
 * which moves the list's top line by three and resets the arrows through ArrowsFor. ApplyLooks
 * reuses those helpers, along with pointer moves and clicks, once the page is shown.
 */
#include "LineListPage.h"

#include "GalleryHelpers.h"

#include "controls/LabelText.h"
#include "controls/Palette.h"
#include "controls/UcMultiLine.h"
#include "controls/UcMultiLineSmall.h"
#include "controls/UcScrollbar.h"
#include "platform/Colour.h"
#include "platform/Twips.h"

#include <QLabel>

#include <vector>

using platform::BgrColor;
using platform::PixelsToTwips;

namespace {

using namespace gallery;

constexpr QSize LineListPageSize(800, 800);
// Lines moved per arrow click or per Scroll call.
constexpr int ScrollStep = 3;

// A point 4 px right of and 9 px below a row's top-left corner, inside the row, for hovering or
// clicking it.
QPoint LineRowPoint(const LineList* list, int row) { return list->LineRect(row).topLeft() + QPoint(4, 9); }

// Builds 25 topics, subject k % 5 and part k / 5 + 1. Sorting groups them by subject, from
// "Articles, part 1" to "Modal verbs, part 5".
QStringList Topics() {
    const QStringList subjects{QStringLiteral("Articles"), QStringLiteral("Conditionals"), QStringLiteral("Gerunds"),
                               QStringLiteral("Linking words"), QStringLiteral("Modal verbs")};
    QStringList topics;
    for (int k = 0; k < 25; ++k) {
        topics << QStringLiteral("%1, part %2").arg(subjects[k % 5]).arg(k / 5 + 1);
    }
    topics.sort();
    return topics;
}

QStringList Numbered(int count) {
    QStringList lines;
    for (int k = 1; k <= count; ++k) {
        lines << QStringLiteral("Line %1 of the list").arg(k);
    }
    return lines;
}

// 20 lines, including one empty line, one with markup and &, and one longer than a row.
QStringList Passage() {
    return {
        QStringLiteral("The harbour had been quiet for most of the morning, and the fishermen"),
        QStringLiteral("sat mending their nets while the gulls argued over the scraps."),
        QStringLiteral("Nobody noticed the small boat until it was almost at the pier."),
        QStringLiteral("It carried a single passenger, a woman in a grey coat, who stepped ashore without a word to "
                       "anyone and walked straight up the hill."),
        QStringLiteral("\"Who was that?\" asked the youngest of them."),
        QStringLiteral("The others shrugged. <b>Nobody</b> knew & nobody wished to ask."),
        QString(),
        QStringLiteral("By the evening the whole village had a story about her."),
        QStringLiteral("Some said she had come to buy the old lighthouse;"),
        QStringLiteral("others that she was a writer looking for somewhere quiet."),
        QStringLiteral("The truth, as it turned out, was stranger than either."),
        QStringLiteral("She had come back."),
        QStringLiteral("Thirty years earlier she had left on the same boat,"),
        QStringLiteral("promising to return when the harbour wall was finished."),
        QStringLiteral("The wall was never finished."),
        QStringLiteral("Nor, some would say, was her story;"),
        QStringLiteral("but that is a tale for another evening,"),
        QStringLiteral("when the boats are in and the lamps are lit"),
        QStringLiteral("and the gulls, at last, have gone quiet."),
        QStringLiteral("(The end.)"),
    };
}

class LineListPage : public QWidget {
public:
    LineListPage() {
        resize(LineListPageSize);
        setAutoFillBackground(true);
        QPalette background = palette();
        background.setColor(QPalette::Window, BgrColor(Palette::LightGrey));
        setPalette(background);

        Heading(QStringLiteral("UcMultiLineSmall + UcScrollbar as the topic chooser: 25 topics at top 4, row 3 "
                               "clicked, pointer on row 6; up arrow hovered"),
                20, 8, 380);
        // The topic chooser shows 10 rows.
        topics_ = PlaceList<UcMultiLineSmall>(20, 44, 330, 10);
        topics_->setEnableLockedLine(true);
        topics_->setLines(Topics());
        topicsBar_ = BarBeside(topics_);

        Heading(QStringLiteral("30 lines at top 25 (the rows show 21 to 30), numbers on; down arrow inactive"), 420, 8,
                360);
        lastPage_ = PlaceList<UcMultiLineSmall>(420, 44, 330, 10);
        lastPage_->setShowNumbers(true);
        lastPage_->setLines(Numbered(30));
        lastPageBar_ = BarBeside(lastPage_);

        Heading(QStringLiteral("Lock colouring off, pointer on row 2: no colour; 3 lines in 5 rows; both arrows "
                               "inactive, as after every show"),
                20, 284, 380);
        plain_ = PlaceList<UcMultiLineSmall>(20, 320, 330, 5);
        plain_->setLines(QStringList{QStringLiteral("Default printer"), QStringLiteral("Office laser, second floor"),
                                     QStringLiteral("PDF file")});
        BarBeside(plain_);

        Heading(QStringLiteral("4 rows of 5 lines: a wide name cut at the row's edge, markup and & shown as typed; "
                               "row 2 locked"),
                420, 284, 360);
        odd_ = PlaceList<UcMultiLineSmall>(420, 320, 330, 4);
        odd_->setEnableLockedLine(true);
        odd_->setLines(QStringList{
            QStringLiteral("\\\\print-server.example.org\\a-printer-with-a-very-long-device-name-that-cannot-fit"),
            QStringLiteral("<b>Bold?</b> No: Tom & Jerry's &amp; printer"), QStringLiteral("A4 colour"),
            QStringLiteral("Letter mono"), QStringLiteral("Photo printer")});
        oddBar_ = BarBeside(odd_);

        Heading(QStringLiteral("UcMultiLine (575 px wide), 12 rows of a 20-line passage, numbers on (their box "
                               "overlaps the text's start), one step down; pointer on the down arrow"),
                20, 444, 600);
        // Width 0 makes PlaceList skip setWidth, so the passage keeps its own width.
        passage_ = PlaceList<UcMultiLine>(20, 480, 0, 12);
        passage_->setShowNumbers(true);
        passage_->setLines(Passage());
        passageBar_ = BarBeside(passage_);

        Heading(QStringLiteral("UcScrollbar: inactive, active, up hovered, down hovered; below: 160 px (height "
                               "0), 20 px"),
                640, 444, 150);
        for (int k = 0; k < 4; ++k) {
            // Four 100-px bars at x = 640, 678, 716 and 754.
            bars_.push_back(PlaceBar(640 + 38 * k, 520, 100));
        }
        // Height 0 is passed through as 0 twips to Move.
        bars_.push_back(PlaceBar(640, 634, 0));
        bars_.push_back(PlaceBar(678, 634, 20));
    }

    void ApplyLooks() {
        Scroll(topics_, topicsBar_, false);
        PointAndClick(topics_, LineRowPoint(topics_, 3));
        PointerMove(topics_, LineRowPoint(topics_, 6));
        PointerMove(topicsBar_, topicsBar_->ArrowRect(true).center());

        // 30 lines and 10 rows at top 25: up is active (25 > 1), and down is inactive (25 + 10 =
        // 35 > 30).
        lastPage_->setCurrentTopLine(25);
        ArrowsFor(lastPage_, lastPageBar_);

        // No ArrowsFor call here, so both of plain_'s arrows stay as showing left them.
        PointerMove(plain_, LineRowPoint(plain_, 2));

        ArrowsFor(odd_, oddBar_);
        // 5 lines in 4 rows at top 1: down is active (1 + 4 = 5 ≤ 5) and up is inactive. The row 2
        // click then locks that line.
        PointAndClick(odd_, LineRowPoint(odd_, 2));
        PointerMove(oddBar_, QPoint(10, 20));

        // 20 lines and 12 rows: one step gives top 4, with both arrows active (4 + 12 = 16 ≤ 20).
        Scroll(passage_, passageBar_, false);
        PointerMove(passageBar_, passageBar_->ArrowRect(false).center());

        // Bar 0 is skipped so it stays inactive. The rest become active, and bars 2 and 3 get
        // their up and down arrows hovered.
        for (std::size_t k = 1; k < bars_.size(); ++k) {
            bars_[k]->setUpActive(true);
            bars_[k]->setDownActive(true);
        }
        PointerMove(bars_[2], bars_[2]->ArrowRect(true).center());
        PointerMove(bars_[3], bars_[3]->ArrowRect(false).center());
    }

private:
    void Heading(const QString& text, int left, int top, int width) {
        auto* label = new QLabel(text, this);
        label->setFont(VerdanaFont(8));
        label->setWordWrap(true);
        // The label wraps, and its height comes from heightForWidth, so longer headings take more
        // lines.
        label->setGeometry(left, top, width, label->heightForWidth(width));
    }

    template <class List>
    List* PlaceList(int left, int top, int width, short rows) {
        auto* list = new List(this);
        // Pixel positions are turned into twips, the unit the list's Move and setWidth take.
        list->Move(PixelsToTwips(left), PixelsToTwips(top));
        if (width > 0) {
            list->setWidth(PixelsToTwips(width));
        }
        list->setNoLines(rows);
        // Every list starts at its first line, which is what Scroll and ArrowsFor count from.
        list->setCurrentTopLine(1);
        return list;
    }

    UcScrollbar* PlaceBar(int left, int top, int height) {
        auto* bar = new UcScrollbar(this);
        // The bar keeps its own Width. Only the position and height come from the pixel arguments.
        bar->Move(PixelsToTwips(left), PixelsToTwips(top), bar->Width(), PixelsToTwips(height));
        return bar;
    }

    // The bar against the list's right edge, scrolling it as the screens do.
    UcScrollbar* BarBeside(LineList* list) {
        // The bar starts 1 px left of the list's right edge, overlapping its last column, with the
        // same top and height as the list.
        UcScrollbar* bar = PlaceBar(list->x() + list->width() - 1, list->y(), list->height());
        // A Click with true scrolls up by three lines, and false scrolls down. The arrows are
        // refreshed afterwards.
        QObject::connect(bar, &UcScrollbar::Click, this, [this, list, bar](bool UpDown) { Scroll(list, bar, UpDown); });
        return bar;
    }

    void Scroll(LineList* list, UcScrollbar* bar, bool up) {
        // Moves the top line by ±3 with no clamp here, then brings the bar's arrows in line with
        // the new top line.
        list->setCurrentTopLine(short(list->CurrentTopLine() + (up ? -ScrollStep : ScrollStep)));
        ArrowsFor(list, bar);
    }

    static void ArrowsFor(LineList* list, UcScrollbar* bar) {
        bar->setUpActive(list->CurrentTopLine() > 1);
        // Down is active while a line exists below the last shown row. For example, top 4 with 12
        // rows of 20 gives 16 ≤ 20.
        bar->setDownActive(list->CurrentTopLine() + list->NoLines() <= list->TotalLines());
    }

    UcMultiLineSmall* topics_ = nullptr;
    UcScrollbar* topicsBar_ = nullptr;
    UcMultiLineSmall* lastPage_ = nullptr;
    UcScrollbar* lastPageBar_ = nullptr;
    UcMultiLineSmall* plain_ = nullptr;
    UcMultiLineSmall* odd_ = nullptr;
    UcScrollbar* oddBar_ = nullptr;
    UcMultiLine* passage_ = nullptr;
    UcScrollbar* passageBar_ = nullptr;
    std::vector<UcScrollbar*> bars_;
};

} // namespace

GalleryPage MakeLineListPage() {
    // Unlike LetterControlsPage, no window activation happens before ApplyLooks. Its looks use
    // only pointer moves and clicks.
    auto* page = new LineListPage;
    return {page, [page] { page->ApplyLooks(); }};
}
