#pragma once

#include <QList>
#include <QMap>

#include <optional>

#include "exercises/ExerciseScreenBase.h"
#include "games/CountdownRound.h"

class QFrame;
class QLabel;
class UcButton;
class UcCountdown;
class UcLetterButton;

// The countdown game (layout "Countdown", word games): a word drawn at random from the exercise's rows
// shows as a row of empty cells over the letter keys "A" to "Z" and the tries left. When the round is won
// or lost the keys stop and a message asks whether to play another word: Yes draws a new word from the
// same exercise, No goes back to the main screen. The game keeps no score, so the bar's counters are
// hidden; the header's buttons are all off.
//
// Only playable words (letters "A" to "Z") of the keys 1 to 20 are drawn; an exercise without one is
// reported as an exercise without rows. Its exercises are always word games, whatever theme the caller
// names.
class frmCountdown : public ExerciseScreenBase {
    Q_OBJECT

public:
    static constexpr int Keys = 26;

    frmCountdown();

    // Also drops the hover look of the key lit last and of the two buttons.
    void clearMenu() override;

    // Key i, 0 ("A") to 25 ("Z"); nullptr outside.
    UcLetterButton* UcLetter(int i) const { return keys_.value(i); }
    // Cell i of the word, 1 to CellCount(); nullptr outside.
    UcCountdown* cntDown(int i) const { return cells_.value(i - 1); }
    int CellCount() const { return int(cells_.size()); }
    QLabel* lblTries() const { return lblTries_; }
    QLabel* lblMsg() const { return lblMsg_; }
    UcButton* cmdYes() const { return cmdYes_; }
    UcButton* cmdNo() const { return cmdNo_; }
    QFrame* frmHider() const { return frmHider_; }
    // The running round; nothing before the first word is drawn.
    const std::optional<CountdownRound>& Round() const { return round_; }

protected:
    void LayOut() override;
    void BeforeLoading() override;
    platform::Recordset InitializeRS() override;
    void FillInDetails(platform::Recordset& Rows) override;
    void ShowFirstPage() override;
    short TopButton() const override;

private:
    void NewRound();
    void UcLetter_Click(int Index, const QString& Letter);
    void UcLetter_Active(int Index);
    void ShowTries();
    void EnableKeys(bool Enabled);

    QFrame* frmHider_ = nullptr;
    QLabel* lblTries_ = nullptr;
    QLabel* lblMsg_ = nullptr;
    UcButton* cmdYes_ = nullptr;
    UcButton* cmdNo_ = nullptr;
    QList<UcLetterButton*> keys_;
    QList<UcCountdown*> cells_;
    int activeKeyIndex_ = 0;

    // The playable words of the exercise by key.
    QMap<int, QString> words_;
    std::optional<CountdownRound> round_;
};
