#pragma once

#include <QString>

#include <array>

#include "exercises/ExerciseScreenShell.h"
#include "exercises/TranslationQuery.h"
#include "platform/Database.h"

class UCDico;

// The translation exercise: the words of the statement chosen in the translation settings, in the
// learner's dictionary language, ten to a page (at most nine pages), each asking for its English
// headword. The first result of each item is counted on the menu bar. Opened only through
// TranslationExercise::ShowTranslationExercise, after setSQL; its rows are found on its first tick, which
// may close the screen again when there are none.
class frmDicoTransEx : public ExerciseScreenShell {
    Q_OBJECT

public:
    static constexpr int ItemCount = TranslationQuery::WordsPerPage;

    frmDicoTransEx();

    void setSQL(const TranslationQuery::Statement& Statement) { WordStatement_ = Statement; }

    // Creates and places the ten items, the pager (hidden) and the item frame.
    void LoadControls() override;
    // Builds the items, shows the screen full size with "Loading ..." in place of the item frame and arms
    // the first tick, on which the exercise starts.
    void Start();

    QWidget* frame() const { return frame_; }
    UcPageControl* PageControl() const { return Page(); }
    // Item Index, 1 to 10; nullptr before LoadControls.
    UCDico* Past(int Index) const { return Past_.at(std::size_t(Index - 1)); }
    short ShownPage() const { return ShownPage_; }
    // True when the statement found no word (or the language has no translations) and the screen closed.
    bool NoWords() const { return NoWords_; }

protected:
    void LayOut() override;
    void BeforeLoading() override;
    bool BeforeFirstPage() override;
    void ShowFirstPage() override;
    short TopButton() const override;

private:
    bool GetRecords();
    void FillinData();
    void PageControl_Click(short Page);
    void Leave(bool ToSettings);

    TranslationQuery::Statement WordStatement_;
    platform::Recordset WordRS_;
    QString Column_;
    short ShownPage_ = 1;
    bool NoWords_ = false;

    QWidget* frame_ = nullptr;
    std::array<UCDico*, ItemCount> Past_{};
};
