#pragma once

#include "controls/ControlBase.h"
#include "controls/models/HeaderButtonsModel.h"

#include <QRect>
#include <QString>

// The exercise screens' second header line under the menu bar, 798 x 20 px: the task text in the middle and
// four push buttons at the right end, "help", "clear", "print" and "mail" (0 to 3). A button under the
// pointer shows an orange hover look until the pointer moves elsewhere on the bar or the host calls Clean;
// a click on an enabled button raises Click. Each showing enables all four buttons again, so hosts switch
// buttons off after the bar is shown.
class Uc2ndHeader : public ControlBase {
    Q_OBJECT

public:
    explicit Uc2ndHeader(QWidget* parent = nullptr);

    bool EnableHelp() const { return buttons_.Enabled(0); }
    void setEnableHelp(bool EnableHelp) { SetEnabled(0, EnableHelp); }
    bool EnableClear() const { return buttons_.Enabled(1); }
    void setEnableClear(bool EnableClear) { SetEnabled(1, EnableClear); }
    bool EnablePrint() const { return buttons_.Enabled(2); }
    void setEnablePrint(bool EnablePrint) { SetEnabled(2, EnablePrint); }
    bool EnableMail() const { return buttons_.Enabled(3); }
    void setEnableMail(bool EnableMail) { SetEnabled(3, EnableMail); }

    QString MiddleText() const { return middleText_; }
    void setMiddleText(const QString& MiddleText);
    // Kept for the host; the left area of the bar stays blank.
    QString LeftText() const { return leftText_; }
    void setLeftText(const QString& LeftText) { leftText_ = LeftText; }

    // Gives button Index (0 to 3) the hover look when it is enabled, as the pointer would.
    void Highlight(short Index);
    // Drops the hover look.
    void Clean();
    // The caption of button Index (0 to 3).
    static QString ButtonCaption(int Index);
    // Where button Index (0 to 3) lies, in pixels of the bar; empty for any other.
    static QRect ButtonArea(int Index);

    // The buttons' state and looks, for inspection.
    const HeaderButtonsModel& Buttons() const { return buttons_; }

signals:
    // An enabled button was clicked: 0 help, 1 clear, 2 print, 3 mail.
    void Click(short Button);

protected:
    void ShowLayout() override;
    void Clicked(QPoint pressPos, QPoint releasePos) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // The keys, while Tab has put the focus on the bar: Left and Right move the hover look among the
    // enabled buttons, Return or space click the one that shows it.
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // A button's number, or one of these for the rest of the bar.
    enum Part : int { OnStrip = -1, OnMiddleText = -2, OnLeftText = -3, OnSurface = -4 };
    int PartAt(QPoint pos) const;
    void SetEnabled(int Button, bool Enabled);

    HeaderButtonsModel buttons_;
    QString middleText_;
    QString leftText_;
};
