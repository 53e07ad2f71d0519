#pragma once

#include <QSize>

#include <memory>

#include "exercises/ExerciseScreenBase.h"

class QFrame;
class cMCI_Adv;

// The base of the two listening screens: their ten items stand in one frame under the second header,
// hidden while an exercise loads, and the identifier starts by the theme. The screen holds a multimedia
// object from its creation to its closing, which closes every multimedia device of the process both times.
class ListeningItemsScreen : public ExerciseScreenBase {
    Q_OBJECT

public:
    ~ListeningItemsScreen() override;

    QFrame* Frame1() const { return Frame1_; }

protected:
    explicit ListeningItemsScreen(const char* Name);

    // Makes the items' frame; its pointer moves reach the screen's eventFilter.
    void MakeFrame();
    // Sets the frame Gap px under the second header, as wide as an item of size Item and as high as the
    // ten items and ExtraHeight px more.
    void PlaceFrame(QSize Item, int Gap, int ExtraHeight);
    // Shows the frame above the screen's other parts.
    void ShowFrame();

    void BeforeLoading() override;
    // By the theme ("ID:list." for listening, "ID: vg." for word games).
    QString IdPrefix() const override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<cMCI_Adv> mci_;
    QFrame* Frame1_ = nullptr;
};
