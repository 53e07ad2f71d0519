#pragma once

#include "controls/CellLook.h"
#include "controls/ControlBase.h"

#include <QPixmap>
#include <QString>

#include <array>

class QKeyEvent;
class QLineEdit;
class SearchHeaderButtons;

// The header line of the dictionary, 798 x 20 px: a "Search:" label, a search box, a magnifier and four
// buttons "clear", "help", "print" and "mail" (0 to 3). Enter, line feed or Tab in the box, or a click on
// the magnifier, hands the box's text to the host (Search) and empties the box; Tab then moves the focus on, and from
// an empty box only moves it. A click on a button raises Click whatever its look. The bar sets itself up when it is
// first shown, with every button enabled and the box empty, so a host sets the enable flags after that.
// By keys the four buttons are one Tab stop after the box: Left and Right move the hover look among the
// enabled buttons, Return or space click the one that shows it.
class UcSearchHeader : public ControlBase {
    Q_OBJECT

public:
    explicit UcSearchHeader(QWidget* parent = nullptr);

    // Each flag paints one button in the standard or the disabled look; the names keep the order of the
    // exercise header, so EnableHelp governs "clear" and EnableClear governs "help". The flags change
    // only the looks: a click on a disabled button still raises Click.
    bool EnableHelp() const { return enabled_[0]; }
    void setEnableHelp(bool EnableHelp) { SetEnabled(0, EnableHelp); }
    bool EnableClear() const { return enabled_[1]; }
    void setEnableClear(bool EnableClear) { SetEnabled(1, EnableClear); }
    bool EnablePrint() const { return enabled_[2]; }
    void setEnablePrint(bool EnablePrint) { SetEnabled(2, EnablePrint); }
    bool EnableMail() const { return enabled_[3]; }
    void setEnableMail(bool EnableMail) { SetEnabled(3, EnableMail); }

    // Written: stored and put into the box. Read: the stored text, not what has been typed since.
    QString MiddleText() const { return middleText_; }
    void setMiddleText(const QString& MiddleText);

    // Drops the hover looks of the buttons and the magnifier.
    void Clean();

    static constexpr int ButtonCount = 4;
    // Button (0 to 3): its caption, where it lies in pixels of the bar, whether its flag is on.
    static QString ButtonName(int Button);
    static QRect ButtonArea(int Button);
    bool ButtonEnabled(int Button) const { return enabled_[Button]; }
    // The button that shows the hover look, or none (outside 0 to 3).
    short Highlighted() const { return highlighted_; }

signals:
    // Button: 0 "clear", 1 "help", 2 "print", 3 "mail".
    void Click(int Button);
    // The box's text as typed, possibly empty.
    void Search(const QString& SearchString);

protected:
    void ShowLayout() override;
    void Clicked(QPoint pressPos, QPoint releasePos) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr short NoButton = 99;

    enum class Kind { Surface, LeftText, Strip, Magnifier, ButtonBack, ButtonCaption };
    struct Element {
        Kind kind;
        int button = 0;
    };
    Element ElementAt(QPoint pos) const;

    void SetUp();
    void SetEnabled(int Button, bool Enabled);
    void PaintButton(int Button, bool Enabled);
    void Paint(int Button, CellLook look);
    void HoverButton(int Button);
    void ShowMagnifier(bool hover);
    void DropHighlight();
    void RaiseSearch();
    // A key while the buttons have the focus; false for a key they do not take.
    bool ButtonKey(const QKeyEvent* key);

    std::array<bool, ButtonCount> enabled_{};
    std::array<CellLook, ButtonCount> looks_{};
    short highlighted_ = NoButton;
    bool magnifierHover_ = false;
    bool setUp_ = false;
    QString middleText_;
    QLineEdit* lblMiddleText_;
    SearchHeaderButtons* buttons_;
    QPixmap pctSearchNormal_;
    QPixmap pctSearchHover_;
};
