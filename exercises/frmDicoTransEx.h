#pragma once

#include <QString>

#include <array>

#include "exercises/TranslationQuery.h"
#include "navigation/ScreenFrame.h"
#include "platform/Database.h"

class QLabel;
class UCDico;
class Uc2ndHeader;
class UcPageControl;

// The translation exercise: the words of the statement chosen in the translation settings, in the
// learner's dictionary language, ten to a page (at most nine pages), each asking for its English
// headword. The first result of each item is counted on the menu bar. Opened only through
// TranslationExercise::ShowTranslationExercise, after setSQL.
class frmDicoTransEx : public ScreenFrame {
    Q_OBJECT

public:
    static constexpr int ItemCount = TranslationQuery::WordsPerPage;

    frmDicoTransEx();

    void setSQL(const TranslationQuery::Statement& Statement) { WordStatement_ = Statement; }
    // The first tick starts the exercise only while this is 0, and sets it to 1.
    int isSetLocked = 1;

    // Creates and places the ten items, the pager (hidden) and the item frame.
    void LoadControls() override;
    // Arms the first tick, on which the exercise starts.
    void sfirstoff() { FirstTickPending_ = true; }

    QWidget* frame() const { return frame_; }
    QLabel* lblLoad() const { return lblLoad_; }
    Uc2ndHeader* header2() const { return header2_; }
    UcPageControl* PageControl() const { return PageControl_; }
    // Item Index, 1 to 10; nullptr before LoadControls.
    UCDico* Past(int Index) const { return Past_.at(std::size_t(Index - 1)); }
    short ShownPage() const { return ShownPage_; }
    // True when the statement found no word (or the language has no translations) and the screen closed.
    bool NoWords() const { return NoWords_; }

protected:
    void LoadLayout() override;
    void Tick() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FirstTick();
    bool GetRecords();
    void FillinData();
    void PageControl_Click(short Page);
    void Past_Solved(int Index, bool Success, bool MoveOn);
    void Leave(bool ToSettings);

    TranslationQuery::Statement WordStatement_;
    platform::Recordset WordRS_;
    QString Column_;
    short ShownPage_ = 1;
    bool NoWords_ = false;
    bool FirstTickPending_ = false;

    Uc2ndHeader* header2_ = nullptr;
    QLabel* lblLoad_ = nullptr;
    QWidget* frame_ = nullptr;
    UcPageControl* PageControl_ = nullptr;
    std::array<UCDico*, ItemCount> Past_{};
};
