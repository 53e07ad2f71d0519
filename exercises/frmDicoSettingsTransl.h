#pragma once

#include <array>

#include "app/BorderlessDialog.h"
#include "exercises/TranslationQuery.h"
#include "navigation/ExerciseScreen.h"

class UcButton;
class UcCheckBox;
class UcRadioButton;
class UcSearchAZ;
class UcStdHeader;

// The settings of the translation exercise: all words or words beginning with one letter, all word types
// or a selection. A light-grey panel in the middle of a window covering the screen; it is not modal.
// Start opens the exercise on the chosen words and closes every other window; Cancel, the title bar's close
// mark and Escape return to the main screen and never start an exercise. Each opening starts from the
// defaults: all words, "select all".
//
// The screen switch opens it by name like a screen (the menu has no other way to reach this folder); it
// has no menu bar, layers or tick of its own.
class frmDicoSettingsTransl : public BorderlessDialog, public ExerciseScreen {
    Q_OBJECT

public:
    explicit frmDicoSettingsTransl(QWidget* parent = nullptr);

    // Loads a fresh dialog, lists it among the open windows and shows it.
    static frmDicoSettingsTransl* Open();

    UcStdHeader* UcHeader() const { return header_; }
    UcRadioButton* UcRadioLetter(int Index) const { return letterModes_.at(std::size_t(Index)); }
    UcSearchAZ* UcBuchstabe() const { return letters_; }
    // Boxes 0 to 7 are the word types, box 8 "select all".
    UcCheckBox* chkType(int Index) const { return types_.at(std::size_t(Index)); }
    UcButton* cmdSave() const { return save_; }
    UcButton* cmdCancel() const { return cancel_; }
    int LetterMode() const { return letterMode_; }
    QChar StartLetter() const { return startLetter_; }

    // The learner's current choice, as Start would use it.
    TranslationQuery::Choice CurrentChoice() const;

    QWidget* Window() override { return this; }
    TolvaneMenu* Menu() override { return nullptr; }
    UcMenuTolvane* mnTV(int) override { return nullptr; }
    QLabel* lblSpecialBG() override { return nullptr; }
    QTimer* tmrClear() override { return nullptr; }
    void clearMenu() override {}

public slots:
    // Back to the main screen; nothing is started.
    void reject() override;

protected:
    void CleanControls() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void chkType_Click(int Index);
    void UcRadioLetter_Click(int Index);
    void cmdSave_ClickButton();
    QRect Panel() const;

    UcStdHeader* header_;
    std::array<UcRadioButton*, 2> letterModes_{};
    UcSearchAZ* letters_;
    std::array<UcCheckBox*, TranslationQuery::WordTypes.size() + 1> types_{};
    UcButton* save_;
    UcButton* cancel_;
    QRect letterFrame_;
    QRect typeFrame_;
    int letterMode_ = 0;
    QChar startLetter_;
};
