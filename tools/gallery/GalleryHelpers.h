#pragma once

// What the gallery's pages share: the input they send to put a control in a look, the texts that try a
// control's limits, and a column of controls each beside its note.
#include "GalleryPages.h"

#include <QEvent>
#include <QLabel>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace gallery {

inline constexpr int Margin = 8;
inline constexpr int HeadingHeight = 18;
inline constexpr int RowGap = 4;

// Markup a control must show as typed, and a text far longer than any box.
inline const QString Markup = QStringLiteral("<b>bold</b> & <i>markup</i>");
inline const QString LongText = QStringLiteral("a very long text ").repeated(200);

// One mouse event of type at pos on target, with button the one that changed and held those down after it.
void SendMouse(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held);
void PointerMove(QWidget* target, QPoint pos);
// A left-button press and release at pos.
void Click(QWidget* target, QPoint pos);
// The pointer moved to pos, then a click there.
void PointAndClick(QWidget* target, QPoint pos);
// Each character of text as a key press carrying it.
void Type(QWidget* box, const QString& text);
void Enter(QWidget* box);
// A click in the middle of the picture an answer item's status cell shows.
void ClickStatus(QWidget* item);

// The steps that put a page's controls in their looks, run once the page is shown.
using Looks = std::vector<std::function<void()>>;

// The page with its looks applied while it is the active window, as a screen's items are.
GalleryPage ActivePage(QWidget* page, std::shared_ptr<Looks> looks);

// Controls one under the other, each beside a note noteWidth wide; a row is at least minRowHeight high.
class Column {
public:
    Column(QWidget* page, Looks& looks, int left, int noteWidth, int minRowHeight = 0)
        : page_(page), looks_(looks), left_(left), noteWidth_(noteWidth), minRowHeight_(minRowHeight) {}

    int Bottom() const { return top_; }

    void Heading(const QString& text);
    void Gap() { top_ += Margin; }
    void Skip(int pixels) { top_ += pixels; }

    // A control made for the page and filled at once, placed beside its note; look runs once the page is
    // shown.
    template <class Control>
    void Row(const QString& note, const std::function<void(Control*)>& fill, std::function<void(Control*)> look) {
        auto* control = new Control(page_);
        if (fill) fill(control);
        const int height = std::max(control->height(), minRowHeight_);
        Note(note, height);
        control->move(left_ + noteWidth_, top_);
        top_ += height + RowGap;
        looks_.push_back([control, look] { look(control); });
    }

    template <class Control>
    void Row(const QString& note, std::function<void(Control*)> look) {
        Row<Control>(note, {}, std::move(look));
    }

    // count controls side by side, pitch pixels apart, beside one note.
    template <class Control>
    void Strip(const QString& note, int count, int pitch, std::function<void(std::vector<Control*>)> look) {
        std::vector<Control*> controls;
        for (int i = 0; i < count; ++i) {
            controls.push_back(new Control(page_));
            controls.back()->move(left_ + noteWidth_ + pitch * i, top_);
        }
        const int height = std::max(controls.front()->height(), minRowHeight_);
        Note(note, height);
        top_ += height + RowGap;
        looks_.push_back([controls, look] { look(controls); });
    }

private:
    void Note(const QString& text, int height);

    QWidget* page_;
    Looks& looks_;
    int left_;
    int noteWidth_;
    int minRowHeight_;
    int top_ = Margin;
};

} // namespace gallery
