#pragma once

#include <QString>

#include <array>
#include <functional>
#include <optional>

#include "dictionary/DictionaryPageLayout.h"
#include "dictionary/DictionaryWindow.h"
#include "navigation/ScreenFrame.h"

class UcGanzesc;
class UcSearchAZ;
class UcSearchHeader;

// The dictionary browser: the headwords of the Dictionary table in a window of seven rows, the a..z
// letter bar, the search box of the search header, and the details of the entry shown (translation,
// definition, example), whose pronunciation a click plays through the program's Ogg player when a sound
// device is present. The word list is read by key, only as far as the window shows it (and one entry
// more), so that every search, letter and arrow step costs the same however long the dictionary is.
class frmDictionary : public ScreenFrame {
    Q_OBJECT

public:
    frmDictionary();

    // Opens the word list: every word (SearchText "") or the words the search text selects
    // (DictionarySearch::SearchFilter); an empty result tells the user and lists every word under
    // "all records". The window starts at the first word.
    void GetRecords(const QString& SearchText, const QString& leftTitle);
    // Fills the seven rows from the window's first entry and sets the arrows.
    void FillInRecords();
    // Shows the details of the entry Position rows into the window.
    void FillInDetails(const QString& Word, short Position);
    // Plays the sound of the entry Position rows into the window.
    void PlaySound(const QString& Word, short Position);
    void clearMenu() override;
    // The browser takes no exercise; the screen switch's call only puts back the bar without counters,
    // which its exam-state step shows.
    void SetData(const QString& ExName, const QString& Section, const QString& SpecialString = {},
                 const std::optional<ExerciseRow>& Row = {}) override;

    // The entry the print button prints: the shown word (the first row's when none was shown) with what the
    // panel's boxes show, without its translation in the English-only mode.
    DictionaryPageLayout::Entry PrintedEntry();

    // The learner's actions, as the controls raise them.
    void Search(const QString& SearchString);
    void JumpToLetter(const QString& SelectedLetters);
    void ScrollStep(bool Up, bool FastScroll);
    void ClickRow(const QString& BWord, short Position);
    void ClickPlay();

    // Where a pronunciation file goes to be played: the program's Ogg player unless replaced.
    using Player = std::function<void(const QString& File)>;
    void setPlayer(Player player) { player_ = std::move(player); }

    const QString& ShownWord() const { return shownWord_; }
    const QString& ShownType() const { return shownType_; }
    bool FirstTickPending() const { return firstTickPending_; }
    UcSearchHeader* header2() const { return header2_; }
    UcSearchAZ* UcSearch() const { return UcSearch_; }
    UcGanzesc* UcDico() const { return UcDico_; }

protected:
    // F5 plays the shown entry as the panel's play button does.
    void keyPressEvent(QKeyEvent* event) override;
    void LoadLayout() override;
    void Tick() override;
    // The first tick's part runs as the window is shown, before its first paint.
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Entry = DictionaryWindow::Entry;
    // The list text and the word type of an entry, an error text where the table has Null.
    std::array<QString, 2> getSimpleEntrie(const Entry& entry) const;
    // The entry in row Row of the window; null past the list's end or before a list was opened.
    const Entry* At(long Row) const;
    void LockLetter(const QString& Text);
    void PlayRecKey(const QString& RecKey);
    void header2_Click(int Button);
    void CleanControls();

    UcSearchHeader* header2_ = nullptr;
    UcSearchAZ* UcSearch_ = nullptr;
    UcGanzesc* UcDico_ = nullptr;
    std::optional<DictionaryWindow> window_;
    QString shownWord_;
    QString shownType_;
    bool firstTickPending_ = true;
    Player player_;
};
