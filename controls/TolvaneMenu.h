#pragma once

#include "controls/ControlBase.h"
#include "controls/TopButtons.h"

#include <QColor>
#include <QPixmap>
#include <QString>

#include <array>
#include <optional>
#include <vector>

class QTimer;

// The menu bar at the top of every full-screen screen, 798 x 100 px: seven top buttons (the first one
// carries the product name, the last one is an empty field under the window pictures), the screen's title,
// a counter frame with the right and wrong counts, the maker's logo and a minimize and an exit picture.
// It knows nothing of menus: it highlights the button under the pointer, shows one button as selected
// for the current screen (Locked) and reports through its signals. A hover look stays until the host
// drops it with clearField; the bar never drops a resting hover look by itself.
//
// In exam mode only the "Exam" button (TopButtons::Exam) and the minimize picture work; the other buttons and
// the exit picture show a notice. The counter frame then shows the time remaining, and once the time is over
// every tick of the 500 ms exam clock raises EndExam until the host switches exam mode off.
class TolvaneMenu : public ControlBase {
    Q_OBJECT

public:
    explicit TolvaneMenu(QWidget* parent = nullptr);

    // True while a top button shows its hover look. The bar sets it; the host's auto-close rule reads it.
    bool isSet() const { return isSet_; }
    void setIsSet(bool isSet) { isSet_ = isSet; }

    // The button (0 to 6) shown as selected for the current screen; 99 for none. Another value is kept
    // but shows nothing. The read paints the selected button active again.
    short Locked();
    void setLocked(short Locked);

    short Mistakes() const { return mistakes_; }
    void setMistakes(short Mistakes);
    short Ok() const { return ok_; }
    void setOk(short Ok);

    // Whether the counter frame shows; always in exam mode. The read shows or hides the frame again.
    bool showframe();
    void setShowframe(bool showframe);

    QString Titel() const { return titel_; }
    void setTitel(const QString& Titel);

    // Drops the hover look of the button last hovered unless it is the selected one (then clearMenu), and
    // shows the window pictures in their normal look. SetVal True leaves isSet True afterwards.
    void clearField(bool SetVal = false);

    // Exam mode on or off, with the paper's start (the steady clock's reading, as the exam state keeps it)
    // and its length in seconds; updates the clock once. Call before the bar is shown: the "Remaining
    // Time" heading shows only when exam mode is on at showing.
    void SetExamMode(bool isExamModeActive, std::optional<qint64> aExamStartTime, double aExamLength);
    // Empties the "Remaining Time" heading; the clock goes on.
    void clearRemainingTime();

    // What an element of the bar shows, by its name: "lblMenuItem1(i)" (background of top button i),
    // "lblMenuItem(i)" (its caption), "dazOziv", "lblTitel", "frmLeft(0)", "pctOk", "pctMistake", "lblOk",
    // "lblMistake", "lblRemainingTime", "lblTime", "pctKELMOR", "pctMinimize(0|1)", "pctMaximize(0|1)"
    // (the exit picture). The area is in pixels of the bar. None for an unknown name or an element that
    // has not been created yet (buttons 1 to 6 before the first showing).
    struct ElementLook {
        QRect area;
        QString caption;
        QColor foreColour;
        QColor backColour; // invalid for a transparent element
        bool visible = true;
    };
    std::optional<ElementLook> Element(const QString& name) const;

    // What a click on the exit picture does: in exam mode the notice, otherwise ExitButton.
    void ExitClick();

    // The keyboard's road to the top buttons, the pointer's own: HoverButton moves the hover look to top
    // button Index (0 to 5) as the pointer entering it does, PressButton clicks it. HoveredButton is the
    // button that shows the hover look, -1 for none.
    void HoverButton(int Index) { MoveOverButton(Index, true); }
    void PressButton(int Index) { ClickTopButton(Index); }
    int HoveredButton() const { return isSet_ ? openButton_ : -1; }
    // The name of top button Index as a screen reader reads it: its caption, the product's name for button 0.
    static QString ButtonName(int Index);
    // Whether the top button Index works in the current mode (in exam mode only "Exam").
    bool ButtonWorks(int Index) const { return Index >= 0 && Index < TopButtons::EmptyField && allowedButtons_[Index]; }

public slots:
    // One update of the exam clock; the bar's 500 ms timer runs it.
    void UpdateExamTime();

signals:
    // Top button Index (0 to 5) was clicked and works in the current mode.
    void ButtonClick(int Index);
    // The hover look moved to top button Index (0 to 5).
    void activeButton(int Index);
    // The hover look of a button other than the selected one was dropped.
    void clearMenu();
    void Minimize();
    // The exit picture was clicked outside exam mode.
    void ExitButton();
    // The paper's time is over.
    void EndExam();

protected:
    void ShowLayout() override;
    void Clicked(QPoint pressPos, QPoint releasePos) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The elements; each top button has a background and a caption element.
    enum Id : int {
        BackOf0 = 0,
        CaptionOf0 = 7,
        ProductName = 14,
        TitleLabel,
        CounterFrame,
        OkPicture,
        MistakePicture,
        OkLabel,
        MistakeLabel,
        HeadingLabel,
        ClockLabel,
        LogoPicture,
        MinimizeNormal,
        MinimizeOver,
        ExitNormal,
        ExitOver,
        ElementCount,
        Nothing = -1,
    };
    struct Part {
        QRect area;
        QString caption;
        QColor fore;
        QColor back;
        bool visible = true;
        QPixmap picture;
        // A library picture not read yet (number and type): its size places the part at once, its pixels
        // are read at the part's first paint.
        int libraryId = 0;
        QString libraryType;
    };

    static const std::vector<int>& PaintOrder();
    static bool InFrame(int id);
    bool Exists(int id) const;
    bool Shown(int id) const;
    int ElementAt(QPoint pos) const;
    void PaintButton(int Index, int State);
    void DoButtonClick(int Index);
    void ClickTopButton(int Index);
    void MoveOverButton(int Index, bool overBackground);
    void MoveOverProductName();
    void RestoreWindowPictures();
    void ShowPointerOver(int normal, int over);
    void ShowBlockedMessage();
    void LoadPictures();

    std::array<Part, ElementCount> parts_;
    int createdButtons_ = 1;
    bool isSet_ = false;
    short locked_ = 0;
    short mistakes_ = 0;
    short ok_ = 0;
    bool showframe_ = true;
    QString titel_;
    short openButton_ = 0;
    std::array<bool, 7> allowedButtons_{};
    bool examMode_ = false;
    std::optional<qint64> examStartTime_;
    double examLength_ = 0;
    quint32 clockTicks_ = 0;
    bool raisingEndExam_ = false;
    QTimer* tmrExamTime_;
};
