/*
 * Builds a page of six entry panels in a two-by-three grid, each with a heading above it and a
 * Browser feeding it entries from a fixed word list. Each Browser is a child of its panel. It
 * fills the panel's seven visible rows and a row's details, and answers the panel's scroll, click
 * and refill signals by moving its window through the list. ApplyLooks runs once the page is
 * shown. It sends pointer moves and clicks to the word lists of four panels and pages the last
 * Browser to its end, so those panels show states that only input reaches.
 */
#include "DictionaryPanelPage.h"

#include "GalleryHelpers.h"

#include "controls/LabelText.h"
#include "controls/Palette.h"
#include "controls/UcFeldObenc.h"
#include "controls/UcGanzesc.h"
#include "controls/models/EntryPanelLayout.h"
#include "platform/Codepage.h"
#include "platform/Colour.h"

#include <QLabel>

#include <algorithm>
#include <vector>

using platform::BgrColor;

namespace {

using namespace gallery;

// The gap around and between panels; 34 pixels are left above each panel for its heading.
constexpr int PanelMargin = 20;
constexpr int PanelHeadingHeight = 34;
// With 20 entries the window can start no later than 20 - 7 = 13.
constexpr int Step = 3;
constexpr int Window = 7;

struct Entry {
    QString word;
    QString type;
    QString translation;
    QString definition;
    QString example;
};

// Twenty entries in alphabetical order. A fresh vector is built on each call, so every Browser
// owns its own list.
std::vector<Entry> Entries() {
    return {
        {"abandon", "verb", "verlassen", "to leave a place, thing or person, usually for ever",
         "The crew had to abandon the sinking ship."},
        {"ability", "noun", "Fähigkeit", "the physical or mental power or skill needed to do something",
         "She has the ability to explain hard ideas simply."},
        {"able", "adjective", "fähig", "having the skill, means or opportunity to do something",
         "Will you be able to come tomorrow?"},
        {"abroad", "adverb", "im Ausland", "in or to a foreign country", "He spent a year abroad after school."},
        {"absence", "noun", "Abwesenheit", "a time when someone is not where they are expected to be",
         "Nobody noticed his absence from the meeting."},
        {"absolute", "adjective", "absolut", "complete and total", "I have absolute trust in her."},
        {"absorb", "verb", "aufsaugen", "to take in a liquid, gas or other substance",
         "The towel absorbed most of the water."},
        {"abstract", "adjective", "abstrakt", "existing as an idea rather than as a physical thing",
         "Beauty is an abstract idea."},
        {"academic", "adjective", "akademisch", "relating to schools, colleges and universities",
         "The academic year starts in September."},
        {"accent", "noun", "Akzent", "the way in which people in a particular area pronounce words",
         "He speaks with a soft northern accent."},
        {"accept", "verb", "annehmen", "to agree to take something that is offered", "She accepted the job at once."},
        {"access", "noun", "Zugang", "the right or opportunity to use or see something",
         "Every pupil has access to the library."},
        {"accident", "noun", "Unfall", "something bad that happens by chance and causes damage or injury",
         "Nobody was hurt in the accident."},
        {"accompany", "verb", "begleiten", "to go somewhere with someone", "Children must be accompanied by an adult."},
        {"account", "noun", "Konto", "an arrangement with a bank to keep your money there",
         "I opened an account at the local bank."},
        {"accurate", "adjective", "genau", "correct in every detail", "The map was not very accurate."},
        {"accuse", "verb", "beschuldigen", "to say that someone has done something wrong",
         "They accused him of lying."},
        {"achieve", "verb", "erreichen", "to succeed in doing something after trying hard",
         "She achieved her aim of running a marathon."},
        {"acid", "noun", "Säure", "a chemical substance with a sour taste", "Lemon juice contains acid."},
        {"acquire", "verb", "erwerben", "to get or buy something", "The museum acquired two new paintings."},
    };
}

// Keeps, in list order, the entries whose word starts with prefix; "ac" leaves 12 of the 20, from
// "academic" to "acquire".
std::vector<Entry> Beginning(const QString& prefix) {
    std::vector<Entry> found;
    for (const Entry& entry : Entries()) {
        if (entry.word.startsWith(prefix)) {
            found.push_back(entry);
        }
    }
    return found;
}

// Greek stored as the content stores it: its code-page bytes read as Western ones.
QString StoredGreek(const QString& greek) { return platform::FromCp1252(platform::ToCp1253(greek)); }

// The first 12 ordinary entries plus four odd ones make 16. The last page therefore starts at 16 -
// 7 = 9 and shows "accent", "accept" and "access" in rows 0 to 2, with the four odd entries in
// rows 3 to 6.
std::vector<Entry> AwkwardEntries() {
    const QString longText =
        QStringLiteral("a definition far longer than the two lines its box can hold, ").repeated(20);
    std::vector<Entry> entries = Entries();
    entries.resize(12);
    // Empty fields try the panel's boxes with no text in them.
    entries.push_back({"  leading blanks", "noun", "", "", ""});
    entries.push_back({"Error could not find English word: 17", "Error could not determine type: 17",
                       "Error : could not load translation:  17", "Error : could not load description: 17",
                       "Error : could not load example:  17"});
    // This Greek translation pairs with the Greek mode that the awkward panel's Browser is built
    // with.
    entries.push_back({"<b>bold</b> & <i>tags</i>", "noun & verb", StoredGreek(QStringLiteral("σπίτι, οικία")),
                       QStringLiteral("<p>markup & entities such as &amp; show as typed</p>\r\nafter a line break"),
                       longText});
    entries.push_back({"an extraordinarily long headword that cannot fit", "phrasal verb with a long type", "",
                       longText, QStringLiteral("antidisestablishmentarianism").repeated(8)});
    return entries;
}

// A point 8 pixels in from the top-left corner of a word row, so a move or click lands inside that
// row.
QPoint WordRowPoint(int row) { return UcFeldObenc::WordRect(row).topLeft() + QPoint(8, 8); }

// What the dictionary browser does with the panel, in short: a window of seven entries paged by three.
class Browser : public QObject {
public:
    // As a QObject child of the panel, the Browser is deleted with it. The panel is set up, and
    // the first rows and row 0's details are shown, before the signals are connected.
    Browser(UcGanzesc* panel, std::vector<Entry> entries, bool englishOnly, bool greek, const QString& title)
        : QObject(panel), panel_(panel), entries_(std::move(entries)) {
        panel->setGreek(greek);
        panel->setInfotitel(0, QStringLiteral("Translation"));
        panel->setInfotitel(1, QStringLiteral("Definition"));
        panel->setInfotitel(2, QStringLiteral("Example"));
        panel->setIntVersion(englishOnly);
        panel->setTitelObenLinks(title);
        Fill();
        Details(0);
        // A scroll-bar click pages the window, and FastScroll skips the details refill.
        connect(panel, &UcGanzesc::ClickBar, this,
                [this](bool UpDown, bool FastScroll) { Scroll(UpDown, FastScroll); });
        // A clicked row's position counts from the top of the visible window, and Details adds
        // first_ to it.
        connect(panel, &UcGanzesc::Click, this,
                [this](const QString&, short Position, const QString&) { Details(Position); });
        connect(panel, &UcGanzesc::FillInAdditionalDetails, this, [this] { Details(0); });
    }

    // Up moves back three entries and stops at 0; down moves on three but never past count - 7.
    // For 20 entries starting at 0, down gives 3, 6, 9, 12, then 13 and 13 again.
    void Scroll(bool up, bool fast) {
        const int count = int(entries_.size());
        first_ = up ? std::max(0, first_ - Step) : std::clamp(first_ + Step, 0, std::max(0, count - Window));
        Fill();
        if (!fast) {
            Details(0);
        }
    }

    // With the 16 awkward entries this sets first_ to 9; with seven or fewer it stays 0.
    void GoToLastPage() {
        first_ = std::max(0, int(entries_.size()) - Window);
        Fill();
        Details(0);
    }

private:
    // Rows past the end of the list get an empty type and word, so a short list leaves its lower
    // rows blank.
    void Fill() {
        for (short row = 0; row < Window; ++row) {
            const std::size_t at = std::size_t(first_ + row);
            const bool exists = at < entries_.size();
            panel_->setEigenschaft(row, exists ? entries_[at].type : QString());
            panel_->setWort(row, exists ? entries_[at].word : QString());
        }
        // The arrows follow the window. Up is active while anything lies above it; down is active
        // while the seven rows do not reach the end. At first_ 13 of 20, 13 + 7 = 20 is not below
        // 20, so down is off.
        panel_->setUpActive(first_ > 0);
        panel_->setDownActive(first_ + Window < int(entries_.size()));
    }

    // row is relative to first_: at first_ 9, row 5 is entry 14. The entry's word also names the
    // sound file.
    void Details(int row) {
        const Entry& entry = entries_.at(std::size_t(first_ + row));
        panel_->setInfo(0, entry.translation);
        panel_->setInfo(1, entry.definition);
        panel_->setInfo(2, entry.example);
        panel_->setSoundFile(entry.word);
    }

    UcGanzesc* panel_;
    std::vector<Entry> entries_;
    // Index of the entry in the panel's top row.
    int first_ = 0;
};

class DictionaryPanelPage : public QWidget {
public:
    // Sized for two panel columns and three panel rows. The width is three margins plus two panel
    // widths; the height is three bands of heading, panel and margin plus one more margin.
    DictionaryPanelPage() {
        setAutoFillBackground(true);
        QPalette background = palette();
        background.setColor(QPalette::Window, BgrColor(Palette::ScreenBack));
        setPalette(background);
        resize(3 * PanelMargin + 2 * EntryPanelLayout::Width,
               3 * (PanelHeadingHeight + EntryPanelLayout::Height + PanelMargin) + PanelMargin);

        normal_ = Place(0, 0,
                        QStringLiteral("Normal mode after the first show: row 0 selected with its type; the up "
                                       "arrow disabled at the top of the list"));
        // Browsers are made with new and not kept, since each is owned by its panel. The
        // English-only panel below differs from this one only in the englishOnly flag.
        new Browser(normal_, Entries(), false, false, QStringLiteral("all records"));
        english_ = Place(1, 0,
                         QStringLiteral("English-only mode: no translation box, the definition at 192 and the "
                                        "example at 268 pixels"));
        new Browser(english_, Entries(), true, false, QStringLiteral("all records"));
        scrolled_ = Place(0, 1,
                          QStringLiteral("Paged down three times (entries 10 to 16), the pointer moved on "
                                         "over the down arrow"));
        new Browser(scrolled_, Entries(), false, false, QStringLiteral("all records"));
        locked_ = Place(1, 1,
                        QStringLiteral("Row 4 clicked (selected, its details shown), the pointer on row 2; "
                                       "the play picture keeps its hover look"));
        // Only the 12 "ac" entries, so paging and the arrows are seen with a shorter list.
        new Browser(locked_, Beginning(QStringLiteral("ac")), false, false, QStringLiteral("ac*"));
        hover_ = Place(0, 2,
                       QStringLiteral("Hover looks: the speaker picture and the up arrow keep theirs until "
                                      "Clean; the pointer on row 5"));
        new Browser(hover_, Entries(), false, false, QStringLiteral("all records"));
        awkward_ = Place(1, 2,
                         QStringLiteral("Last page: empty rows, error texts, markup as typed, texts cut in their "
                                        "boxes, markup with a Greek translation clicked, the down arrow disabled"));
        // The awkward panel is the only one in Greek mode and the only Browser kept, since
        // ApplyLooks pages it to its end.
        awkwardBrowser_ = new Browser(awkward_, AwkwardEntries(), false, true, QStringLiteral("<search> & more*"));
    }

    void ApplyLooks() {
        UcFeldObenc* list = scrolled_->WordList();
        // Three clicks on the down arrow of a 20-entry list: at three entries a page, 0 + 3 * 3 =
        // 9, which is entry 10 counted from one.
        for (int k = 0; k < 3; ++k) {
            PointAndClick(list, UcFeldObenc::ArrowRect(false).center());
        }
        // Each page sets the arrows again, which drops the hover look until the pointer moves.
        PointerMove(list, UcFeldObenc::ArrowRect(false).center());

        list = locked_->WordList();
        // The pointer visits the play picture before the row click, so that picture's hover look
        // is already in place when the row is clicked.
        PointerMove(list, UcFeldObenc::PlayRect().center());
        PointAndClick(list, WordRowPoint(4));
        PointerMove(list, WordRowPoint(2));

        list = hover_->WordList();
        // Up is switched on directly on the panel, not through the Browser, so the up arrow of a
        // list at its top can take a hover look.
        hover_->setUpActive(true);
        PointerMove(list, UcFeldObenc::SpeakerRect().center());
        PointerMove(list, UcFeldObenc::ArrowRect(true).center());
        PointerMove(list, WordRowPoint(5));

        // Paging comes before the click, so row 5 is entry 14, the markup entry with the Greek
        // translation.
        awkwardBrowser_->GoToLastPage();
        PointAndClick(awkward_->WordList(), WordRowPoint(5));
    }

private:
    // Places a heading label and a new panel at grid cell (column, row); the label takes the band
    // above the panel less 4 pixels. For example, cell (1, 2) has its top at 20 + 2 * (34 + Height
    // + 20).
    UcGanzesc* Place(int column, int row, const QString& heading) {
        const int left = PanelMargin + column * (EntryPanelLayout::Width + PanelMargin);
        const int top = PanelMargin + row * (PanelHeadingHeight + EntryPanelLayout::Height + PanelMargin);
        auto* label = new QLabel(heading, this);
        label->setFont(VerdanaFont(8));
        label->setWordWrap(true);
        SetTextColour(label, Palette::White);
        label->setGeometry(left, top, EntryPanelLayout::Width, PanelHeadingHeight - 4);
        auto* panel = new UcGanzesc(this);
        panel->move(left, top + PanelHeadingHeight);
        return panel;
    }

    UcGanzesc* normal_ = nullptr;
    UcGanzesc* english_ = nullptr;
    UcGanzesc* scrolled_ = nullptr;
    UcGanzesc* locked_ = nullptr;
    UcGanzesc* hover_ = nullptr;
    UcGanzesc* awkward_ = nullptr;
    // Kept so that ApplyLooks can call GoToLastPage on it.
    Browser* awkwardBrowser_ = nullptr;
};

} // namespace

GalleryPage MakeDictionaryPanelPage() {
    auto* page = new DictionaryPanelPage;
    // The page's looks run from ApplyLooks. Unlike pages made with ActivePage, this page does not
    // make itself the active window first.
    return {page, [page] { page->ApplyLooks(); }};
}
