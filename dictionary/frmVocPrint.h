#pragma once

#include <QRect>
#include <QString>

#include <array>

#include "app/BorderlessDialog.h"

class UcButton;
class UcCheckBox;
class UcRadioButton;
class UcSearchAZ;
class UcStdHeader;
class UcText;

// The vocabulary print dialog: all words or the words beginning with one letter, at most so many pages,
// printed as a vocabulary list or as learning cards, as its title says. Modal; it stays open after each
// printout, with the keyboard on the page count, and closes by Cancel, the title bar's close mark or Escape,
// which never prints. The word-type
// and rating boxes are shown and can be ticked; they do not narrow the selection.
class frmVocPrint : public BorderlessDialog {
    Q_OBJECT

public:
    explicit frmVocPrint(QWidget* parent = nullptr);

    // Shows Title in the title bar; the learning cards' title makes Print print learning cards.
    void setTitle(const QString& Title);
    QString Title() const;

    UcStdHeader* UcHeader() const { return header_; }
    UcRadioButton* UcRadioLetter(int Index) const { return letterModes_.at(std::size_t(Index)); }
    UcSearchAZ* UcBuchstabe() const { return letters_; }
    UcCheckBox* chkType(int Index) const { return types_.at(std::size_t(Index)); }
    UcCheckBox* chkRating() const { return rating_; }
    UcText* txtPages() const { return pages_; }
    UcButton* cmdSave() const { return save_; }
    UcButton* cmdCancel() const { return cancel_; }
    int LetterMode() const { return letterMode_; }
    const QString& StartLetter() const { return startLetter_; }

    // The learner's actions, as the controls raise them.
    void UcRadioLetter_Click(int Index);
    void chkType_Click(int Index);
    void cmdSave_ClickButton();

protected:
    void CleanControls() override;
    void paintEvent(QPaintEvent* event) override;

private:
    UcStdHeader* header_;
    std::array<UcRadioButton*, 2> letterModes_{};
    UcSearchAZ* letters_;
    std::array<UcCheckBox*, 9> types_{};
    UcCheckBox* rating_;
    UcText* pages_;
    UcButton* save_;
    UcButton* cancel_;
    QRect letterFrame_;
    QRect typeFrame_;
    int letterMode_ = 0;
    QString startLetter_;
};
