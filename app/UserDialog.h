#pragma once

#include <QString>

#include <vector>

#include "app/BorderlessDialog.h"

class QLabel;
class UcButton;
class UcRadioButton;
class UcStdHeader;
class UcTextField;

// What the user dialogs share: the title bar, a 232-px column 58 px from the left edge holding captioned
// fields and the seven dictionary-language choices, "Save" at the bottom left and "Cancel" at the bottom
// right. "Cancel" and the title bar's close mark close the dialog without storing anything; outcomes are
// told through the program's message box.
class UserDialog : public BorderlessDialog {
    Q_OBJECT

public:
    UcStdHeader* UcHeader() const { return header_; }
    UcButton* cmdSave() const { return save_; }
    UcButton* cmdCancel() const { return cancel_; }
    UcTextField* txtUserProperties(int index) const { return fields_.at(std::size_t(index)); }
    UcRadioButton* UcLang(int index) const { return languages_.at(std::size_t(index)); }

    // The selected language choice.
    int SelectedLanguageIndex() const { return selectedIndex_; }
    QString SelectedLanguage() const { return selectedCaption_; }

protected:
    UserDialog(QWidget* parent, const QString& name, const QString& windowTitle, const QString& headerCaption,
               int startHeight);

    // A field of the column in the next tab position; the fields lie 48 px apart.
    UcTextField* AddField(const QString& caption, bool password);
    double FieldBottom(int index) const;

    // The heading "Your preferred language", the choices in two columns below it with their first row at
    // firstRowTop, and the navy frame around them. Returns the frame's bottom.
    double AddLanguageChoices(double firstRowTop);
    // Marks the choice selected.
    void SelectLanguage(int index);

    // Places "Save" and "Cancel" at top and ends the dialog 24 px below them.
    void PlaceButtons(double top);

    // Tells the user through the program's message box, with this dialog as owner.
    void Tell(const QString& message);

    virtual void Save() = 0;

    void CleanControls() override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The last field added, or none.
    QWidget* LastField() const;
    void LanguageClicked(int index, const QString& caption);

    UcStdHeader* header_;
    UcButton* save_;
    UcButton* cancel_;
    std::vector<UcTextField*> fields_;
    std::vector<UcRadioButton*> languages_;
    QLabel* lblLang_ = nullptr;
    QRect shpFrame_;
    int selectedIndex_ = 0;
    QString selectedCaption_;
};
