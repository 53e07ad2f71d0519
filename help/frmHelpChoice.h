#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "app/BorderlessDialog.h"

class QTimer;
class UcButton;
class UcStdHeader;

// Which lines of a list the ten rows of the topic list show. The top line is the line asked for; when fewer
// than ten lines remain from it, the rows show the last ten lines while the top line stays as asked.
class TopicRows {
public:
    static constexpr int NoLines = 10;

    // A list of titles, one title, or "" for none (as a lookup of all rows gives them).
    void setLines(const QVariant& Lines);
    int TotalLines() const { return int(lines_.size()); }

    int CurrentTopLine() const { return top_; }
    // Values below 1 are taken as 1.
    void setCurrentTopLine(int line);

    // The text of visible row `row` (1 to NoLines); "" for a row without a line.
    QString Row(int row) const;

private:
    QStringList lines_;
    int top_ = 1;
};

// The help-topic chooser: lists the topics of one help unit in ten scrollable rows under the title
// "Help Files for " and the unit's title. A click on a topic shows it in the open help viewer and closes
// the chooser; OK and the close picture close it without a choice.
class frmHelpChoice : public BorderlessDialog {
    Q_OBJECT

public:
    explicit frmHelpChoice(QWidget* parent = nullptr);

    // Loads a chooser for help unit `unit`, shows it modally without an owner and unloads it afterwards.
    static void Choose(const QString& unit, const QString& ID);
    // Makes Choose what the help viewer's link opens.
    static void Install();

    // Fills the title and the list from help unit `unit`. ID (the viewer's topic) is not used.
    void setTitle(const QString& unit, const QString& ID);
    void setAll() {}

    // The deferred check after setTitle (Timer1's one tick).
    void Timer1_Timer();
    // An arrow of the bar: up (true) or down scrolls the list by three lines.
    void PrinterScroll_Click(bool UpDown);
    // Topic `Caption` in visible row lclIndex (from 1) was clicked: show it in the viewer and unload.
    void UcPrinters_Click(int lclIndex, const QString& Caption);

    UcStdHeader* UcHeader() const { return header_; }
    UcButton* cmdCancel() const { return cancel_; }
    const TopicRows& UcPrinters() const { return rows_; }
    bool UpActive() const { return upActive_; }
    bool DownActive() const { return downActive_; }
    // The marked row (from 1), 0 when none.
    int LockedLine() const { return lockedLine_; }
    bool ScrollCheckPending() const { return scrollCheckPending_; }
    QTimer* Timer1() const { return timer1_; }

    QRect ListArea() const { return list_; }
    QRect ScrollArea() const { return scroll_; }
    QRect RowArea(int row) const;
    QRect ArrowArea(bool up) const;
    QRect PromptArea() const { return lbl1_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void CleanControls() override;

private:
    void SetUp();
    void RepeatTick();
    int RowAt(QPoint pos) const;

    UcStdHeader* header_;
    UcButton* cancel_;
    QTimer* timer1_;
    QTimer* repeat_;
    TopicRows rows_;
    QRect list_;
    QRect scroll_;
    QRect lbl1_;
    bool upActive_ = false;
    bool downActive_ = false;
    bool heldUp_ = false;
    int lockedLine_ = 0;
    int hoverRow_ = 0;
    bool scrollCheckPending_ = false;
};
