/*
 * Tests the two info boxes sharing InfoBox, UcInfod with one text line and UcInfoc with two. The
 * checks cover their fixed size and their frame, title band and text band, how text is wrapped and
 * cut into ShownLines, Greek display of text stored as Western characters, and what a screen
 * reader reads. The InfoBoxes fixture makes each box on a shown host. InfoBoxesKinds holds the
 * numbers that differ between the kinds. The CharacterSet test checks Drawn, the conversion behind
 * the Greek setting, on its own.
 */
#include "controls/ControlFactory.h"
#include "controls/Palette.h"
#include "controls/UcInfoc.h"
#include "controls/UcInfod.h"
#include "controls/models/CharacterSet.h"

#include "ControlTestSupport.h"
#include "platform/Codepage.h"
#include "support/AccessibleTree.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>

#include <functional>

using namespace controltest;

namespace {

// The Greek letters of Greek, encoded in the Greek code page and read back as Western characters,
// as such text is stored.
const QString StoredGreek = platform::FromCp1252(platform::ToCp1253(QStringLiteral("\u03c3\u03c0\u03af\u03c4\u03b9")));
const QString Greek = QStringLiteral("\u03c3\u03c0\u03af\u03c4\u03b9");
// 40 repeats, far more than either box can show.
const QString LongText = QStringLiteral("words that wrap at their breaks ").repeated(40);

// One box of each kind on a shown host, with their differences.
struct InfoBoxesKind {
    const char* name;
    // Makes an unshown box parented to the given host.
    std::function<InfoBox*(QWidget*)> make;
    // The fixed pixel height of the box.
    int height;
    // The title rectangle's width, starting at x 22.
    int titleWidth;
    // The last white row of the text band, which starts at y 24.
    int textBandBottom;
    // How many lines a long text shows.
    int lines;
};

// The translation box is 47 high with one line; the definition box is 64 high with two lines and a
// wider title.
const InfoBoxesKind InfoBoxesKinds[] = {
    {"translation", [](QWidget* host) -> InfoBox* { return new UcInfod(host); }, 47, 545, 45, 1},
    {"definition", [](QWidget* host) -> InfoBox* { return new UcInfoc(host); }, 64, 551, 62, 2},
};

// Whether anything but the background colour shows in area: text is drawn smoothed, so its colour may
// show only in blends.
bool Inked(const QImage& picture, const QRect& area, long background) {
    // Compares every pixel exactly with the background, so even the faint blends of smoothed text
    // count as ink; an empty area gives false.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (picture.pixelColor(x, y) != Bgr(background)) {
                return true;
            }
        }
    }
    return false;
}

class InfoBoxes : public ::testing::Test {
protected:
    // The host is shown before the box, so the box is really visible. The caller may delete the
    // box; otherwise host's destruction does.
    InfoBox* Shown(const InfoBoxesKind& kind) {
        InfoBox* box = kind.make(&host);
        box->move(0, 10);
        host.show();
        box->show();
        return box;
    }

    QWidget host;
};

} // namespace

TEST_F(InfoBoxes, SizeFramesAndBands) {
    for (const InfoBoxesKind& kind : InfoBoxesKinds) {
        InfoBox* box = Shown(kind);
        // A far larger size is asked for; the box keeps 586 pixels wide and its kind's height.
        box->Move(0, 0, 15 * 900, 15 * 20);
        EXPECT_EQ(box->size(), QSize(586, kind.height)) << kind.name << ": a resize is undone";
        EXPECT_EQ(box->TitleRect(), QRect(22, 5, kind.titleWidth, 18)) << kind.name;
        EXPECT_EQ(box->TextRect().width(), 551) << kind.name;
        EXPECT_EQ(box->TextRect().topLeft(), QPoint(22, 27)) << kind.name;

        const QImage picture = Picture(box);
        // A grey outer frame, a light grey title band from row 1 to 22, a grey row 23 below it,
        // then the white text band from row 24 to textBandBottom.
        const struct {
            QPoint pos;
            long colour;
        } pixels[] = {
            {{0, 0}, Palette::Grey},
            {{585, 10}, Palette::Grey},
            {{300, kind.height - 1}, Palette::Grey},
            {{1, 1}, Palette::LightGrey},
            {{584, 22}, Palette::LightGrey},
            {{300, 23}, Palette::Grey},
            {{1, 24}, Palette::White},
            {{584, kind.textBandBottom}, Palette::White},
        };
        for (const auto& p : pixels) {
            EXPECT_EQ(picture.pixelColor(p.pos), Bgr(p.colour)) << kind.name << " " << p.pos.x() << "," << p.pos.y();
        }
        delete box;
    }
}

TEST_F(InfoBoxes, TextsAreKeptWholeAndShownAsFarAsTheyFit) {
    for (const InfoBoxesKind& kind : InfoBoxesKinds) {
        InfoBox* box = Shown(kind);
        // A new box holds no title or text and draws nothing in its text band.
        EXPECT_EQ(box->Info(), QString()) << kind.name;
        EXPECT_EQ(box->Infotitel(), QString()) << kind.name;
        EXPECT_TRUE(box->ShownLines().isEmpty()) << kind.name;
        EXPECT_FALSE(Inked(Picture(box), box->TextRect().intersected(QRect(1, 24, 584, kind.textBandBottom - 23)),
                           Palette::White))
            << kind.name << ": nothing drawn";

        box->setInfotitel(QStringLiteral("Definition"));
        box->setInfo(LongText);
        EXPECT_EQ(box->Info(), LongText) << kind.name;
        EXPECT_EQ(box->ShownLines().size(), kind.lines) << kind.name;
        const QImage picture = Picture(box);
        // The white band inside the frame, rows 24 to textBandBottom.
        const QRect band(1, 24, 584, kind.textBandBottom - 23);
        EXPECT_TRUE(Inked(picture, box->TitleRect(), Palette::LightGrey)) << kind.name;
        EXPECT_TRUE(Inked(picture, box->TextRect().intersected(band), Palette::White)) << kind.name;
        // The text rectangle ends at x 572 (22 + 551), so columns 573 to 584 stay white.
        EXPECT_FALSE(Inked(picture, QRect(573, 24, 12, band.height()), Palette::White))
            << kind.name << ": nothing right of the text's label";
        EXPECT_FALSE(Inked(picture, QRect(0, kind.height - 1, 586, 1), Palette::Grey))
            << kind.name << ": nothing over the frame";
        // The band's last two rows stay white, so no line is drawn half cut off.
        EXPECT_FALSE(Inked(picture, QRect(1, band.bottom() - 1, 584, 2), Palette::White))
            << kind.name << ": no cut line at the bottom of the band";

        // Markup and entities are kept as typed, not rendered; "\r\n" starts a new line, so the
        // one-line box shows only the first.
        box->setInfo(QStringLiteral("<b>bold</b> & &amp;\r\nsecond"));
        const QStringList markup = box->ShownLines();
        ASSERT_FALSE(markup.isEmpty()) << kind.name;
        EXPECT_TRUE(markup.front().startsWith(QStringLiteral("<b>bold</b> & &amp;"))) << kind.name << ": as typed";
        EXPECT_EQ(markup.size(), kind.lines) << kind.name << ": a line break starts a new line";

        // A 500-letter word cannot be broken at a space, so it is cut to one line.
        box->setInfo(QStringLiteral("x").repeated(500));
        EXPECT_EQ(box->ShownLines().size(), 1) << kind.name << ": a word wider than the box is cut, not broken";
        delete box;
    }
}

TEST_F(InfoBoxes, GreekSwitchesOnlyTheTextOfTheTranslationBox) {
    // Kind 0 is the translation box, so the cast holds.
    auto* box = static_cast<UcInfod*>(Shown(InfoBoxesKinds[0]));
    box->setInfotitel(QStringLiteral("caf\u00e9 ") + StoredGreek);
    box->setInfo(StoredGreek);
    const QImage standard = Picture(box);
    EXPECT_EQ(box->ShownLines(), QStringList{StoredGreek});

    // SetGreek converts only the shown text; Info keeps the stored characters, and the title's
    // pixels do not change.
    box->SetGreek(true);
    EXPECT_EQ(box->TextCharset(), CharacterSet::Greek);
    EXPECT_EQ(box->ShownLines(), QStringList{Greek});
    EXPECT_EQ(box->Info(), StoredGreek) << "the stored text is unchanged";
    const QImage greek = Picture(box);
    EXPECT_EQ(greek.copy(box->TitleRect()), standard.copy(box->TitleRect())) << "the title keeps its set";
    EXPECT_NE(greek.copy(box->TextRect()), standard.copy(box->TextRect()));

    // A later show keeps the Greek setting.
    box->hide();
    box->show();
    EXPECT_EQ(box->ShownLines(), QStringList{Greek}) << "kept through a later show";
    box->SetGreek(false);
    EXPECT_EQ(box->TextCharset(), CharacterSet::Ansi);
    // Switching back restores exactly the first picture.
    EXPECT_EQ(Picture(box), standard);
}

TEST_F(InfoBoxes, TheTextBoxKeepsItsGreekFlagAndItsLook) {
    auto* box = new UcInfoc;
    // setGreek takes effect before the box has a parent or is shown.
    box->setGreek(true);
    box->setInfo(StoredGreek);
    box->setParent(&host);
    host.show();
    box->show();
    EXPECT_TRUE(box->Greek());
    EXPECT_EQ(box->ShownLines(), QStringList{Greek}) << "switched before the first show";

    box->setGreek(false);
    box->setInfotitel(QStringLiteral("Example"));
    const QImage before = Picture(box);
    // Neither setFont nor ResizeField changes the look; the font stays at 10 points.
    box->setFont(QFont(QStringLiteral("Serif"), 20));
    box->ResizeField();
    EXPECT_EQ(Picture(box), before) << "ResizeField leaves the look as it was";
    EXPECT_EQ(box->font().pointSizeF(), 10.0);
}

TEST_F(InfoBoxes, AScreenReaderReadsTheTitleAndTheWholeTextAsDrawn) {
    const struct {
        QString title;
        QString text;
        bool greek;
        QString read;
    } cases[] = {
        {"Definition", "a large house", false, "Definition: a large house"},
        {"Example", LongText, false, "Example: " + LongText.trimmed()},
        {"Translation", StoredGreek, true, "Translation: " + Greek},
        {"Translation", StoredGreek, false, "Translation: " + StoredGreek},
        {"Definition", "", false, "Definition"},
        {"", "a large house", false, "a large house"},
    };
    // The accessible name is the title, ": " and the text as drawn. The text is trimmed and, with
    // Greek on, converted. Either part is left out when empty, along with the separator.
    for (const InfoBoxesKind& kind : InfoBoxesKinds) {
        InfoBox* box = Shown(kind);
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(box);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(kind.name) + ", " + testsupport::RowName(cases, c));
            box->setInfotitel(c.title);
            box->setInfo(c.text);
            // Each kind has its own Greek setter, so the cast that matches the box applies the
            // case's flag.
            if (auto* translation = qobject_cast<UcInfod*>(box)) translation->SetGreek(c.greek);
            if (auto* definition = qobject_cast<UcInfoc*>(box)) definition->setGreek(c.greek);
            EXPECT_EQ(node->role(), QAccessible::StaticText);
            EXPECT_EQ(node->text(QAccessible::Name), c.read);
        }
    }
}

TEST(InfoBoxFactory, CreatesBothBoxesByName) {
    QWidget host;
    for (const char* name : {"UcInfod", "UcInfoc"}) {
        // Both boxes are parented to host, which deletes them.
        QWidget* control = ControlFactory::Create(QStringLiteral("tvObjDemo.") + QLatin1String(name), &host);
        EXPECT_STREQ(control->metaObject()->className(), name);
    }
}

// Drawn leaves text alone under Ansi or charset 2. Under Greek, Western characters become Greek
// letters, while ASCII, real Greek letters and characters outside the mapping stay as they are. An
// empty string gives an empty string.
TEST(CharacterSet, GreekDrawsWesternBytesAsGreekLetters) {
    using CharacterSet::Drawn;
    const struct {
        short charset;
        QString text;
        QString drawn;
    } cases[] = {
        {CharacterSet::Ansi, QStringLiteral("caf\u00e9 \u00e1\u00e2"), QStringLiteral("caf\u00e9 \u00e1\u00e2")},
        {CharacterSet::Greek, QStringLiteral("\u00e1\u00e2\u00e3"), QStringLiteral("\u03b1\u03b2\u03b3")},
        {CharacterSet::Greek, QStringLiteral("plain <b>ASCII</b> & 123"), QStringLiteral("plain <b>ASCII</b> & 123")},
        {CharacterSet::Greek, QStringLiteral("\u03c3\u03c0\u03af\u03c4\u03b9"),
         QStringLiteral("\u03c3\u03c0\u03af\u03c4\u03b9")},
        {CharacterSet::Greek, QStringLiteral("\u20ac \u00ab"), QStringLiteral("\u20ac \u00ab")},
        // A byte the Greek code page leaves undefined keeps the character.
        {CharacterSet::Greek, QStringLiteral("\u00aa"), QStringLiteral("\u00aa")},
        {CharacterSet::Greek, QString(), QString()},
        {2, QStringLiteral("\u00e1"), QStringLiteral("\u00e1")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Drawn(c.charset, c.text), c.drawn) << c.charset << " " << c.text.toStdString();
    }
    // Greek stored as Western characters must come back as the Greek letters themselves, capitals
    // and punctuation included.
    const QString greek = QStringLiteral("\u03a3\u03c0\u03af\u03c4\u03b9, \u03bf\u03b9\u03ba\u03af\u03b1");
    EXPECT_EQ(Drawn(CharacterSet::Greek, platform::FromCp1252(platform::ToCp1253(greek))), greek)
        << "Greek stored in the Western code page";
}
