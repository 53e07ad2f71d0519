/*
 * Runs the dictionary browser screen: a search header, a letter bar and a word panel over a
 * sliding window of dictionary entries. GetRecords opens the window over all entries or over a
 * search's matches. FillInRecords copies the visible rows into the panel, and FillInDetails shows
 * one entry's translation, description, example and sound key. shownWord_ and shownType_ keep the
 * entry last shown, for printing. The controls' signals reach these methods through
 * mdlError::Guarded under their own names. Every handler uses the controls and the window that
 * LoadLayout creates, so LoadLayout must run first.
 */
#include "dictionary/frmDictionary.h"

#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QShowEvent>

#include "app/Forms.h"
#include "app/LearnersFile.h"
#include "app/OwnedDialog.h"
#include "app/frmSoundProperties.h"
#include "app/mdlAudio.h"
#include "app/mdlCommon.h"
#include "app/mdlDictionary.h"
#include "app/mdlGlobalConst.h"
#include "app/mdlUser.h"
#include "common/mdlError.h"
#include "controls/Palette.h"
#include "controls/PlayKey.h"
#include "controls/TolvaneMenu.h"
#include "controls/UcFeldObenc.h"
#include "controls/UcGanzesc.h"
#include "controls/UcMenuTolvane.h"
#include "controls/UcSearchAZ.h"
#include "controls/UcSearchHeader.h"
#include "dictionary/BrowserLayout.h"
#include "dictionary/DictionarySearch.h"
#include "dictionary/PrintDocuments.h"
#include "navigation/frmMenuWidth.h"
#include "platform/MciSoundPath.h"

namespace {

constexpr int kTickMs = 100;
constexpr int kPrintButton = 2;
const QString kAllRecords = QStringLiteral("all records");
// The panel's sound key of an entry without one.
const QString kNoSound = QStringLiteral("error");

QString WithId(const char* text, const QVariant& id) { return QLatin1String(text) + id.toString(); }

// This matches the texts that getSimpleEntrie puts in place of a Null word, all of which begin
// with "Error".
bool IsFaulty(const QString& Word) { return Word.startsWith(QLatin1String("Error")); }

} // namespace

// Sounds are played through the menu screen's single instance.
frmDictionary::frmDictionary()
    : ScreenFrame({"frmDictionary", Palette::LightGrey, false, kTickMs}),
      player_([](const QString& File) { frmMenuWidth::Instance().playAudioFile(File); }) {}

void frmDictionary::LoadLayout() {
    UcDico_ = new UcGanzesc(this);
    UcDico_->setObjectName("UcDico");
    UcDico_->setGreek(mdlDictionary::GetDicoLanguage() == mdlDictionary::kGreek);
    Menu()->setShowframe(false);
    Menu()->setTitel(DictionarySearch::Title(mdlDictionary::GetDicoLanguage()));

    header2_ = new UcSearchHeader(this);
    header2_->setObjectName("header2");
    header2_->move(InArea(BrowserLayout::SearchHeader));
    UcSearch_ = new UcSearchAZ(this);
    UcSearch_->setObjectName("UcSearch");
    UcSearch_->move(InArea(BrowserLayout::LetterBar));
    UcSearch_->setLocked(0);
    // The panel sits below the letter bar by the bar's own height plus the layout's gap, so it
    // follows the bar's size.
    UcDico_->move(
        InArea(BrowserLayout::LetterBar + QPoint(0, UcSearch_->height() + BrowserLayout::PanelBelowLetterBar)));
    setTabOrder(header2_, UcSearch_);
    setTabOrder(UcSearch_, UcDico_->WordList());

    // The three info slots are titled in the order FillInDetails fills them: translation,
    // definition, example.
    const char* titles[] = {"Translation", "Definition", "Example"};
    for (short i = 0; i < 3; ++i) {
        UcDico_->setInfotitel(i, QLatin1String(titles[i]));
        UcDico_->setInfo(i, {});
    }
    // A learners' file that cannot be read is told, and the screen shows no translations, as for an account
    // without a row.
    bool international = true;
    LearnersFile::Telling(Forms::Front(), [&international] { international = mdlUser::IsInternationalMode(); });
    UcDico_->setIntVersion(international);

    const QString detail = mdlError::FormDetail(objectName());
    connect(header2_, &UcSearchHeader::Search, this, [this, detail](const QString& text) {
        mdlError::Guarded("header2_Search", detail, [&] { Search(text); });
    });
    connect(header2_, &UcSearchHeader::Click, this,
            [this, detail](int Button) { mdlError::Guarded("header2_Click", detail, [&] { header2_Click(Button); }); });
    connect(UcSearch_, &UcSearchAZ::Selection, this, [this, detail](const QString& letter) {
        mdlError::Guarded("UcSearch_Selection", detail, [&] { JumpToLetter(letter); });
    });
    connect(UcDico_, &UcGanzesc::Click, this, [this, detail](const QString& word, short position, const QString&) {
        mdlError::Guarded("UcDico_Click", detail, [&] { ClickRow(word, position); });
    });
    connect(UcDico_, &UcGanzesc::ClickPlay, this, [this, detail](const QString&, short) {
        mdlError::Guarded("UcDico_ClickPlay", detail, [&] { ClickPlay(); });
    });
    connect(UcDico_, &UcGanzesc::ClickBar, this, [this, detail](bool up, bool fast) {
        mdlError::Guarded("UcDico_ClickBar", detail, [&] { ScrollStep(up, fast); });
    });
    connect(UcDico_, &UcGanzesc::ClickSpeaker, this, [this, detail](bool) {
        mdlError::Guarded("UcDico_ClickSpeaker", detail, [&] {
            OwnedDialog<frmSoundProperties> dialog(this);
            dialog.exec();
        });
    });
    connect(UcDico_, &UcGanzesc::FillInAdditionalDetails, this, [this, detail] {
        mdlError::Guarded("UcDico_FillInAdditionalDetails", detail, [&] { FillInDetails(UcDico_->Wort(0), 0); });
    });
    connect(Menu(), &TolvaneMenu::clearMenu, this, &frmDictionary::CleanControls);
    // Moving the mouse over the background clears the controls through eventFilter.
    lblSpecialBG()->setMouseTracking(true);
    lblSpecialBG()->installEventFilter(this);

    // The full list and its first entry's details are filled in here. The locks, the arrows and
    // the header buttons wait for Tick.
    GetRecords({}, {});
    FillInRecords();
    FillInDetails({}, 0);
    firstTickPending_ = true;
}

// This works once after LoadLayout: firstTickPending_ makes every later tick, from the timer or
// from showEvent, return at once. The arrows are set for the top of a list that has more below.
void frmDictionary::Tick() {
    if (!firstTickPending_) return;
    Menu()->setLocked(TopButtons::Dictionary);
    firstTickPending_ = false;
    UcDico_->setUpActive(false);
    UcDico_->setDownActive(true);
    header2_->setEnableMail(false);
    header2_->setEnablePrint(true);
    header2_->setEnableClear(false);
    UcDico_->setTitelObenLinks(kAllRecords);
}

void frmDictionary::showEvent(QShowEvent* event) {
    ScreenFrame::showEvent(event);
    // Waiting for the timer's first tick drew the browser twice, the bar's lock, the arrows, the header's
    // buttons and the list's title a tick after the words.
    Tick();
}

void frmDictionary::GetRecords(const QString& SearchText, const QString& leftTitle) {
    mdlGlobalConst::EnsureDBOpen();
    // An empty text opens the list without a filter. Any other text is narrowed by
    // DictionarySearch::SearchFilter, using the translation column of the current dictionary
    // language.
    const auto open = [](const QString& text) {
        return DictionaryWindow(DictionaryWordList(
            *mdlGlobalConst::gDatabase, DictionarySearch::TranslationColumn(mdlDictionary::GetDicoLanguage()),
            text.isEmpty() ? std::nullopt : std::optional(DictionarySearch::SearchFilter(text))));
    };
    window_.emplace(open(SearchText));
    QString title = leftTitle;
    // A search with no match falls back to all entries and their title, so a failed search still
    // shows the whole list.
    if (window_->IsEmpty()) {
        mdlCommon::ShowMessage(this, "Could not find any matching entries, I'm selecting all entries.");
        window_.emplace(open({}));
        title = kAllRecords;
    }
    UcDico_->setTitelObenLinks(title);
}

// Returns null when no list has been opened; otherwise returns whatever the window holds at that
// visible row.
const frmDictionary::Entry* frmDictionary::At(long Row) const { return window_ ? window_->At(Row) : nullptr; }

std::array<QString, 2> frmDictionary::getSimpleEntrie(const Entry& entry) const {
    return {entry.English.isNull() ? WithId("Error could not find English word: ", entry.ID) : entry.English.toString(),
            entry.Type.isNull() ? WithId("Error could not determine type: ", entry.ID) : entry.Type.toString()};
}

void frmDictionary::LockLetter(const QString& Text) {
    const short cell = DictionarySearch::LetterCell(Text);
    if (cell >= 0) UcSearch_->cleanLocked(cell);
}

void frmDictionary::FillInRecords() {
    for (short i = 0; i < DictionarySearch::kWindowRows; ++i) {
        const Entry* entry = At(i);
        // Rows past the end of the list get empty texts. Row 0's word decides the letter locked in
        // the bar.
        const auto texts = entry ? getSimpleEntrie(*entry) : std::array<QString, 2>{};
        UcDico_->setEigenschaft(i, texts[1]);
        UcDico_->setWort(i, texts[0]);
        if (i == 0) LockLetter(texts[0]);
    }
    // The arrows follow whether the window can move further in each direction.
    UcDico_->setDownActive(window_ && window_->HasAfter());
    UcDico_->setUpActive(window_ && window_->HasBefore());
}

void frmDictionary::FillInDetails(const QString& Word, short Position) {
    if (IsFaulty(Word)) {
        mdlCommon::ShowMessage(this, "Error : cannot display details of a faulty record set.");
        return;
    }
    // An empty word means the top row, whatever Position says.
    const Entry* entry = At(Word.isEmpty() ? 0 : Position);
    if (!entry) return;
    // A Null word or type keeps the one shown before, which PrintedEntry then prints.
    if (!entry->English.isNull()) shownWord_ = entry->English.toString();
    if (!entry->Type.isNull()) shownType_ = entry->Type.toString();
    UcDico_->setInfo(0, entry->Translation.isNull() ? WithId("Error : could not load translation:  ", entry->ID)
                                                    : entry->Translation.toString());
    UcDico_->setInfo(1, entry->WDESC.isNull() ? WithId("Error : could not load description: ", entry->ID)
                                              : entry->WDESC.toString());
    UcDico_->setInfo(2, entry->Example.isNull() ? WithId("Error : could not load example:  ", entry->ID)
                                                : entry->Example.toString());
    // kNoSound marks an entry without a sound key, so ClickPlay knows to stay silent.
    UcDico_->setSoundFile(entry->RecKey.isNull() ? kNoSound : entry->RecKey.toString());
}

void frmDictionary::PlaySound(const QString& Word, short Position) {
    // Without a sound card, the click plays nothing and shows no message.
    if (!mdlAudio::SoundCardPresent()) return;
    if (IsFaulty(Word)) {
        mdlCommon::ShowMessage(this, "Error : cannot play a faulty record");
        return;
    }
    const Entry* entry = At(Word.isEmpty() ? 0 : Position);
    if (entry && !entry->RecKey.isNull()) PlayRecKey(entry->RecKey.toString());
}

void frmDictionary::PlayRecKey(const QString& RecKey) {
    // A key that names no file in the sound folder plays nothing.
    const QString file = platform::MciSoundPath(mdlCommon::SoundFolder("Dictionary"), RecKey + ".ogg");
    if (file.isEmpty() || !QFileInfo(file).isFile()) return;
    player_(file);
}

void frmDictionary::clearMenu() {
    for (int i = 0; i < 3; ++i) mnTV(i)->hide();
}

// The exercise arguments are not used; only the menu frame is hidden.
void frmDictionary::SetData(const QString&, const QString&, const QString&, const std::optional<ExerciseRow>&) {
    Menu()->setShowframe(false);
}

void frmDictionary::Search(const QString& SearchString) {
    QString text = SearchString;
    // One trailing star is dropped: "hou*" searches "hou" under the title "hou*". A bare "*" or an
    // empty text lists all entries and locks the letter a.
    if (text.endsWith(u'*')) text.chop(1);
    if (!text.isEmpty() && text != QLatin1String("*")) {
        GetRecords(text, text + u'*');
    } else {
        GetRecords({}, {});
        text = QStringLiteral("a");
    }
    LockLetter(text);
    FillInRecords();
    FillInDetails({}, 0);
}

void frmDictionary::JumpToLetter(const QString& SelectedLetters) {
    // This restarts from the full list, so a letter jump also drops any search. Only the first
    // character of the selection counts, and window_ is set because GetRecords always opens one.
    GetRecords({}, {});
    // The first word of the letter, or of the next letter that has words; the last word when none has.
    if (SelectedLetters != QLatin1String("a")) window_->JumpTo(SelectedLetters.left(1));
    FillInRecords();
    FillInDetails(UcDico_->Wort(0), 0);
}

void frmDictionary::ScrollStep(bool Up, bool FastScroll) {
    if (!window_) return;
    if (Up) {
        window_->StepUp();
    } else {
        window_->StepDown();
    }
    FillInRecords();
    // A fast scroll refills only the list, and the details stay on the entry shown before.
    if (!FastScroll) FillInDetails(UcDico_->Wort(0), 0);
}

void frmDictionary::ClickRow(const QString& BWord, short Position) {
    FillInDetails(BWord, Position);
    LockLetter(BWord);
    // A click shows the row's details, locks its letter and plays its sound, each step looking the
    // row up again by Position.
    PlaySound(BWord, Position);
}

void frmDictionary::keyPressEvent(QKeyEvent* event) {
    // Keys other than the play key go to the base screen. The play key acts like the panel's play
    // button.
    if (!IsPlayKey(*event)) return ScreenFrame::keyPressEvent(event);
    mdlError::Guarded("UcDico_ClickPlay", QString(), [&] { ClickPlay(); });
}

void frmDictionary::ClickPlay() {
    if (!mdlAudio::SoundCardPresent()) return;
    // The entry whose details are shown, whichever row the list has selected since.
    if (UcDico_->SoundFile() != kNoSound) PlayRecKey(UcDico_->SoundFile());
}

DictionaryPageLayout::Entry frmDictionary::PrintedEntry() {
    // Before any entry has been shown, the top row's word is used and kept.
    if (shownWord_.isEmpty()) shownWord_ = UcDico_->Wort(0);
    DictionaryPageLayout::Entry entry;
    entry.Type = shownType_;
    entry.Word = shownWord_;
    entry.Definition = UcDico_->Info(1);
    entry.Example = UcDico_->Info(2);
    // The translation, its heading and the Greek flag are printed only outside international mode,
    // matching the panel that LoadLayout set up.
    if (!mdlUser::IsInternationalMode()) {
        entry.Translation = UcDico_->Info(0);
        entry.Heading = QStringLiteral("Translation:");
        entry.Greek = UcDico_->Greek();
    }
    return entry;
}

void frmDictionary::header2_Click(int Button) {
    if (Button != kPrintButton) return;
    DictionaryPageLayout::Entry entry;
    // If the learners' file cannot be read, the user is told with this text and nothing is
    // printed. The header is cleaned whether or not printing went ahead.
    const bool read = LearnersFile::Telling(this, QStringLiteral("The dictionary page was not printed."),
                                            [this, &entry] { entry = PrintedEntry(); });
    const bool printed = read && mdlPrint::printDicoEntrie(entry);
    header2_->Clean();
    if (printed) mdlCommon::ShowMessage(this, QStringLiteral("Printing dictionary page for ") + shownWord_);
}

void frmDictionary::CleanControls() {
    header2_->Clean();
    UcSearch_->Clean();
    UcDico_->Clean();
}

bool frmDictionary::eventFilter(QObject* watched, QEvent* event) {
    // The event is always passed on, so the label still gets its mouse moves.
    if (watched == lblSpecialBG() && event->type() == QEvent::MouseMove) CleanControls();
    return ScreenFrame::eventFilter(watched, event);
}
