/*
 * Builds the menu bar from a fixed array of Part records instead of child widgets. The constructor
 * and ShowLayout fill in their areas, captions, colours and visibility; paintEvent draws the shown
 * parts in PaintOrder, and ElementAt hit-tests them in the reverse order, so the part drawn on top
 * wins. Pointer moves and clicks are turned into element ids and then into the hover look
 * (MoveOverButton, clearField), the selected look (Locked, PaintButton) and signals. isSet_ and
 * openButton_ together record which button shows the hover look, and locked_ records the selected
 * button. A 500 ms timer, started at each showing, runs UpdateExamTime.
 */
#include "controls/TolvaneMenu.h"

#include "common/ShowMessage.h"
#include "common/mdlError.h"
#include "common/mdlExamsCommon.h"
#include "controls/ControlFactory.h"
#include "controls/DesignArea.h"
#include "controls/LabelText.h"
#include "controls/LibraryPictures.h"
#include "controls/Palette.h"
#include "controls/WindowPictures.h"
#include "controls/models/ExamClock.h"
#include "platform/AppError.h"
#include "platform/Colour.h"

#include <QFontMetrics>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include <exception>

using platform::BgrColor;

namespace {

const ControlRegistration<TolvaneMenu> TolvaneMenuRegistration("TolvaneMenu");

constexpr int ButtonCount = 7;
constexpr int ButtonPitch = DesignArea::TopButtonPitch;
// A Locked value below this is a button index; 99 or more means no button is selected and nothing
// is painted.
constexpr short NoButton = 99;
constexpr int ClockInterval = 500;
// The counter frame and everything in it are placed relative to this point.
const QPoint FrameOrigin(0, 52);

constexpr auto Product = "Tolvane";
constexpr auto BlockedNotice = "You are in exam mode. This function is blocked";
constexpr auto RemainingTimeHeading = "Remaining Time";

// The library's pictures the bar shows.
constexpr int OkSmiley = 3;
constexpr int MistakeSmiley = 4;
constexpr int MakerLogo = 1;
// Where a picture the layout cannot load is reported from.
constexpr auto MenuBarLayoutSource = "TolvaneMenu.UserControl_Show";

// Example: "Tolvane" gives "VANE" as button 0's caption, while ProductPrefix gives "tol" for the
// ProductName part drawn above it. The last caption stays empty for the field under the window
// pictures.
QStringList ButtonCaptions() {
    const QString product = QString::fromLatin1(Product);
    return {product.right(4).toUpper(),
            QStringLiteral("Practice"),
            QStringLiteral("Papers 1-5"),
            QStringLiteral("Exam"),
            QStringLiteral("Dictionary"),
            QStringLiteral("Puzzles & Games"),
            QString()};
}

QString ProductPrefix() { return QString::fromLatin1(Product).left(3).toLower(); }

// Button i starts at x = pitch * i and is one pixel narrower than the pitch, which leaves a 1 px
// gap between buttons. The caption runs from y 30 to 54, past the background's bottom at 49.
QRect ButtonBackground(int index) { return QRect(ButtonPitch * index, 0, ButtonPitch - 1, 50); }
QRect ButtonCaption(int index) { return QRect(ButtonPitch * index + 3, 30, 114, 25); }

} // namespace

// Only areas and window pictures are set up here; captions and colours come in ShowLayout. Until
// then createdButtons_ is 1, so only button 0 exists.
TolvaneMenu::TolvaneMenu(QWidget* parent) : ControlBase(parent), tmrExamTime_(new QTimer(this)) {
    FixSize(QSize(DesignArea::MenuBarWidth, DesignArea::MenuBarHeight));
    for (int i = 0; i < ButtonCount; ++i) {
        parts_[BackOf0 + i].area = ButtonBackground(i);
        parts_[CaptionOf0 + i].area = ButtonCaption(i);
    }
    parts_[TitleLabel].area = QRect(122, 54, 650, 25);
    parts_[CounterFrame].area = QRect(FrameOrigin, QSize(116, 47));
    parts_[CounterFrame].back = BgrColor(Palette::BarShadeDark);
    parts_[OkLabel].area = QRect(FrameOrigin + QPoint(37, 30), QSize(20, 15));
    parts_[MistakeLabel].area = QRect(FrameOrigin + QPoint(95, 30), QSize(20, 15));
    // Reaches to the frame's right edge: "Remaining Time" in Verdana 10 is a little wider than the 102
    // pixels the clock text gets, and would wrap and lose its second word.
    parts_[HeadingLabel].area = QRect(FrameOrigin + QPoint(8, 2), QSize(108, 15));
    parts_[ClockLabel].area = QRect(FrameOrigin + QPoint(8, 19), QSize(102, 15));
    // The clock and its heading stay hidden until exam mode shows them.
    parts_[ClockLabel].visible = false;
    parts_[HeadingLabel].visible = false;
    parts_[MinimizeNormal].picture = MinimizePicture(false);
    parts_[MinimizeOver].picture = MinimizePicture(true);
    parts_[ExitNormal].picture = ExitPicture(false);
    parts_[ExitOver].picture = ExitPicture(true);
    RestoreWindowPictures();

    tmrExamTime_->setObjectName(QStringLiteral("tmrExamTime"));
    tmrExamTime_->setInterval(ClockInterval);
    connect(tmrExamTime_, &QTimer::timeout, this, &TolvaneMenu::UpdateExamTime);

    // locked_ starts at 0, so the read inside setLocked paints button 0 active and then paints it
    // normal again; the bar ends with nothing selected.
    setLocked(NoButton);
    // Every button works until SetExamMode says otherwise.
    allowedButtons_.fill(true);
}

// --- Properties -----------------------------------------------------------------------------------------

short TolvaneMenu::Locked() {
    if (locked_ < NoButton) {
        PaintButton(locked_, 1);
    }
    return locked_;
}

void TolvaneMenu::setLocked(short Locked) {
    // The read repaints the old button active, and the next step paints it normal at once. Setting
    // the same index again paints it normal and then active, so it ends selected.
    const short old = this->Locked();
    if (old < NoButton) {
        PaintButton(old, 0);
    }
    // An index of 7 to 98, or a negative one, is stored, but PaintButton ignores it.
    if (Locked < NoButton) {
        PaintButton(Locked, 1);
    }
    locked_ = Locked;
}

void TolvaneMenu::setMistakes(short Mistakes) {
    mistakes_ = Mistakes;
    parts_[MistakeLabel].caption = QString::number(mistakes_);
    update();
}

void TolvaneMenu::setOk(short Ok) {
    ok_ = Ok;
    parts_[OkLabel].caption = QString::number(ok_);
    update();
}

bool TolvaneMenu::showframe() {
    parts_[CounterFrame].visible = showframe_;
    update();
    return showframe_;
}

void TolvaneMenu::setShowframe(bool showframe) {
    // In exam mode the frame is forced on, whatever the argument.
    showframe_ = examMode_ || showframe;
    parts_[CounterFrame].visible = showframe_;
    update();
}

void TolvaneMenu::setTitel(const QString& Titel) {
    titel_ = Titel;
    parts_[TitleLabel].caption = titel_;
    update();
}

QString TolvaneMenu::ButtonName(int Index) {
    // Out of range, QStringList::value gives an empty name.
    return Index == TopButtons::ProductName ? QString::fromLatin1(Product) : ButtonCaptions().value(Index);
}

// --- Layout -----------------------------------------------------------------------------------------------

void TolvaneMenu::ShowLayout() {
    const QStringList captions = ButtonCaptions();
    const QColor windowBackground = palette().color(QPalette::Base);

    // Only the pictures' sizes are needed here; their pixels are read at the first paint.
    LoadPictures();
    const QSize smiley = parts_[OkPicture].area.size();
    // The smileys' right edges land at x 29 and 87 in the frame. A 16 px smiley, for example,
    // spans x 13 to 28.
    parts_[OkPicture].area = QRect(FrameOrigin + QPoint(29 - smiley.width(), 24), smiley);
    parts_[MistakePicture].area =
        QRect(FrameOrigin + QPoint(87 - smiley.width(), 24), parts_[MistakePicture].area.size());

    // The counts show what the host last wrote, also when it wrote them before the showing.
    parts_[OkLabel].caption = QString::number(ok_);
    parts_[MistakeLabel].caption = QString::number(mistakes_);
    for (const int id : {OkLabel, MistakeLabel, HeadingLabel, ClockLabel, TitleLabel}) {
        parts_[id].fore = BgrColor(Palette::Navy);
    }
    parts_[HeadingLabel].caption = QString::fromLatin1(RemainingTimeHeading);
    parts_[HeadingLabel].visible = examMode_;

    // From here on, Exists and PaintButton accept all seven buttons.
    createdButtons_ = ButtonCount;
    for (int i = 0; i < ButtonCount; ++i) {
        Part& back = parts_[BackOf0 + i];
        back.back = BgrColor(Palette::BlueGrey);
        back.visible = true;
        Part& caption = parts_[CaptionOf0 + i];
        caption.caption = captions[i];
        // Captions start in the window's base colour; PaintButton later switches a caption to
        // white or navy.
        caption.fore = windowBackground;
        caption.visible = true;
    }

    parts_[TitleLabel].caption = titel_;

    Part& productName = parts_[ProductName];
    productName.caption = ProductPrefix();
    productName.fore = BgrColor(Palette::White);
    // The product name's box is as wide and as high as its text in the bar's font.
    productName.area = QRect(5, 18, TextWidth(font(), productName.caption), QFontMetrics(font()).height());

    const QSize logo = parts_[LogoPicture].area.size();
    // The logo sits flush with the bar's right edge, with its top at y 42.
    parts_[LogoPicture].area = QRect(QPoint(DesignArea::MenuBarWidth - logo.width(), 42), logo);

    const QSize exit = parts_[ExitNormal].picture.size();
    const QSize minimize = parts_[MinimizeNormal].picture.size();
    // Both looks of a picture share one area, so swapping their visibility swaps the picture. With
    // equal widths w, the exit picture's left edge is at Width - 5 - w and the minimize picture's
    // right edge is at Width - w - 8, which leaves a 3 px gap.
    parts_[ExitNormal].area = parts_[ExitOver].area = QRect(QPoint(DesignArea::Width - (5 + exit.width()), 3), exit);
    parts_[MinimizeNormal].area = parts_[MinimizeOver].area =
        QRect(QPoint(DesignArea::Width - (2 * minimize.width() + 8), 3), minimize);
    RestoreWindowPictures();

    // Each showing drops any selection the host set earlier and paints that button normal.
    setLocked(NoButton);
    // QTimer::start restarts a running timer, so a second showing does not add a second clock.
    tmrExamTime_->start();
    update();
}

void TolvaneMenu::LoadPictures() {
    // The size lookups run under the same source name the paint uses for a picture that fails to
    // load later.
    mdlError::Guarded(QString::fromLatin1(MenuBarLayoutSource), QString(), [this] {
        const auto place = [this](int id, int number, const QString& type) {
            Part& part = parts_[id];
            part.area.setSize(LibraryPictureSize(number, type));
            // A non-zero libraryId marks the pixels as still to be read by paintEvent.
            part.libraryId = number;
            part.libraryType = type;
        };
        place(OkPicture, OkSmiley, QStringLiteral("SMILIES"));
        place(MistakePicture, MistakeSmiley, QStringLiteral("SMILIES"));
        place(LogoPicture, MakerLogo, QStringLiteral("HEADER"));
    });
}

// --- Button looks and hover -------------------------------------------------------------------------------

void TolvaneMenu::PaintButton(int Index, int State) {
    // Before the first showing, only index 0 gets through here.
    if (Index < 0 || Index >= createdButtons_) {
        return;
    }
    Part& back = parts_[BackOf0 + Index];
    Part& caption = parts_[CaptionOf0 + Index];
    // State 0 is the normal look and 1 the active look; any other state leaves the colours alone
    // but still repaints.
    switch (State) {
    case 0:
        back.back = BgrColor(Palette::BlueGrey);
        caption.fore = BgrColor(Palette::White);
        break;
    case 1:
        back.back = BgrColor(Palette::Orange);
        caption.fore = BgrColor(Palette::Navy);
        break;
    default:
        break;
    }
    // The product name follows button 0's caption colour, so the two read as one button.
    if (Index == 0) {
        parts_[ProductName].fore = caption.fore;
    }
    update();
}

void TolvaneMenu::clearField(bool SetVal) {
    const short locked = Locked();
    // The read repaints the selected button active. When the hovered button is the selected one,
    // nothing is dropped and SetVal is ignored.
    if (locked != openButton_) {
        if (isSet_) {
            isSet_ = false;
            PaintButton(openButton_, 0);
            emit clearMenu();
        }
        if (SetVal) {
            // Even with no hover look dropped, SetVal marks one as shown.
            isSet_ = true;
        }
    }
    RestoreWindowPictures();
}

void TolvaneMenu::MoveOverButton(int Index, bool overBackground) {
    RestoreWindowPictures();
    // Moving within the hovered button changes nothing.
    if (Index == openButton_ && isSet_) {
        return;
    }
    // The empty field and anything beyond it drop the hover look without showing a new one.
    if (Index < TopButtons::EmptyField) {
        if (overBackground) {
            // Setting isSet_ first makes clearField repaint openButton_ normal and raise clearMenu
            // even when its hover was already marked dropped. Entering through the caption, with
            // isSet_ false, raises no clearMenu.
            isSet_ = true;
        }
        clearField(true);
        PaintButton(Index, 1);
        emit activeButton(Index);
        isSet_ = true;
        openButton_ = short(Index);
    } else if (isSet_) {
        clearField(false);
    }
}

void TolvaneMenu::MoveOverProductName() {
    // While any button shows the hover look, the product name does not take it over.
    if (isSet_) {
        return;
    }
    clearField(true);
    PaintButton(0, 1);
    emit activeButton(0);
    isSet_ = true;
    openButton_ = 0;
}

void TolvaneMenu::RestoreWindowPictures() {
    parts_[MinimizeNormal].visible = parts_[ExitNormal].visible = true;
    parts_[MinimizeOver].visible = parts_[ExitOver].visible = false;
    update();
}

void TolvaneMenu::ShowPointerOver(int normal, int over) {
    parts_[normal].visible = false;
    parts_[over].visible = true;
    update();
}

// --- Clicks -----------------------------------------------------------------------------------------------

void TolvaneMenu::ClickTopButton(int Index) {
    if (Index >= TopButtons::EmptyField) {
        return;
    }
    // An orange background means the button already shows the hover or selected look, so only the
    // click below goes on.
    if (parts_[BackOf0 + Index].back != BgrColor(Palette::Orange)) {
        RestoreWindowPictures();
        if (Index != openButton_ || !isSet_) {
            emit activeButton(Index);
            clearField(true);
            PaintButton(Index, 1);
            isSet_ = true;
            openButton_ = short(Index);
        }
    }
    // The click is passed on even for a button that is already active.
    DoButtonClick(Index);
}

void TolvaneMenu::DoButtonClick(int Index) {
    if (Index < 0 || Index >= ButtonCount) {
        return;
    }
    // A blocked button shows the notice instead of raising ButtonClick.
    if (allowedButtons_[Index]) {
        emit ButtonClick(Index);
    } else {
        ShowBlockedMessage();
    }
}

void TolvaneMenu::ShowBlockedMessage() {
    mdlCommon::ShowMessage(nullptr, QString::fromLatin1(BlockedNotice), QString());
}

// --- Exam mode --------------------------------------------------------------------------------------------

void TolvaneMenu::SetExamMode(bool isExamModeActive, std::optional<qint64> aExamStartTime, double aExamLength) {
    examMode_ = isExamModeActive;
    examStartTime_ = aExamStartTime;
    examLength_ = aExamLength;
    // Turning exam mode off leaves the frame shown.
    setShowframe(true);
    for (int i = 0; i < ButtonCount; ++i) {
        allowedButtons_[i] = !examMode_ || i == TopButtons::Exam;
        if (examMode_) {
            // Entering exam mode paints every button normal, the selected and the hovered one
            // included, while isSet_ and locked_ keep their values.
            PaintButton(i, 0);
        }
    }
    // Updates once here so the clock shows without waiting 500 ms for the first tick.
    UpdateExamTime();
}

void TolvaneMenu::clearRemainingTime() {
    parts_[HeadingLabel].caption.clear();
    update();
}

void TolvaneMenu::UpdateExamTime() {
    // The tick count goes to ExamClock::TextColour along with the elapsed and remaining seconds.
    ++clockTicks_;
    Part& clock = parts_[ClockLabel];
    clock.visible = examMode_;
    // Outside exam mode remaining stays 0, so only the examMode_ check below keeps EndExam from
    // firing.
    qint32 remaining = 0;
    if (examMode_) {
        const qint32 elapsed = mdlExamsCommon::GetElapsedSeconds(examStartTime_);
        remaining = mdlExamsCommon::GetRemainingSeconds(examStartTime_, mdlExamsCommon::WholeSeconds(examLength_));
        clock.fore = BgrColor(ExamClock::TextColour(elapsed, remaining, clockTicks_));
    }
    // The caption is formatted in either mode; only the visibility set above hides it outside exam
    // mode.
    clock.caption = mdlExamsCommon::FormatRemainingTime(examStartTime_, examLength_);
    for (const int id : {OkPicture, MistakePicture, OkLabel, MistakeLabel}) {
        // The frame shows either the counts or the clock, never both.
        parts_[id].visible = !examMode_;
    }
    update();

    // A host that answers with a message box keeps the clock ticking underneath; it gets no second
    // EndExam until it has returned from the first.
    if (examMode_ && ExamClock::TimeIsUp(remaining) && !raisingEndExam_) {
        // A handler may destroy the bar; in that case the member is not written afterwards.
        const QPointer<TolvaneMenu> alive(this);
        raisingEndExam_ = true;
        emit EndExam();
        if (alive) {
            raisingEndExam_ = false;
        }
    }
}

// --- Elements ---------------------------------------------------------------------------------------------

const std::vector<int>& TolvaneMenu::PaintOrder() {
    // Built once and shared by every bar. The frame comes first so its contents draw over it, each
    // background comes before its caption, and the window pictures come last, each hover look
    // after its normal look.
    static const std::vector<int> order = [] {
        std::vector<int> ids{CounterFrame, OkPicture, MistakePicture, OkLabel, MistakeLabel, HeadingLabel, ClockLabel};
        for (int i = 0; i < ButtonCount; ++i) {
            ids.push_back(BackOf0 + i);
            ids.push_back(CaptionOf0 + i);
        }
        ids.insert(ids.end(),
                   {TitleLabel, ProductName, LogoPicture, ExitNormal, ExitOver, MinimizeNormal, MinimizeOver});
        return ids;
    }();
    return order;
}

bool TolvaneMenu::Exists(int id) const {
    // Buttons at or beyond createdButtons_ do not exist; before the first showing only ids 0 and 7
    // pass.
    if (id >= BackOf0 && id < BackOf0 + ButtonCount) {
        return id - BackOf0 < createdButtons_;
    }
    if (id >= CaptionOf0 && id < CaptionOf0 + ButtonCount) {
        return id - CaptionOf0 < createdButtons_;
    }
    // Nothing (-1) and any id at or above ElementCount fail here.
    return id >= 0 && id < ElementCount;
}

// The frame's contents are consecutive in Id, from OkPicture to ClockLabel.
bool TolvaneMenu::InFrame(int id) { return id >= OkPicture && id <= ClockLabel; }

bool TolvaneMenu::Shown(int id) const {
    // The frame's contents hide with the frame.
    return Exists(id) && parts_[id].visible && (!InFrame(id) || parts_[CounterFrame].visible);
}

int TolvaneMenu::ElementAt(QPoint pos) const {
    const std::vector<int>& order = PaintOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        // The frame's contents are hit only inside the frame, which matches the clip used when
        // painting.
        const QRect area = InFrame(*it) ? parts_[*it].area & parts_[CounterFrame].area : parts_[*it].area;
        if (Shown(*it) && area.contains(pos)) {
            return *it;
        }
    }
    return Nothing;
}

std::optional<TolvaneMenu::ElementLook> TolvaneMenu::Element(const QString& name) const {
    // The name table is built once and shared.
    static const QHash<QString, int> ids = [] {
        QHash<QString, int> table;
        for (int i = 0; i < ButtonCount; ++i) {
            table.insert(QStringLiteral("lblMenuItem1(%1)").arg(i), BackOf0 + i);
            table.insert(QStringLiteral("lblMenuItem(%1)").arg(i), CaptionOf0 + i);
        }
        table.insert(QStringLiteral("dazOziv"), ProductName);
        table.insert(QStringLiteral("lblTitel"), TitleLabel);
        table.insert(QStringLiteral("frmLeft(0)"), CounterFrame);
        table.insert(QStringLiteral("pctOk"), OkPicture);
        table.insert(QStringLiteral("pctMistake"), MistakePicture);
        table.insert(QStringLiteral("lblOk"), OkLabel);
        table.insert(QStringLiteral("lblMistake"), MistakeLabel);
        table.insert(QStringLiteral("lblRemainingTime"), HeadingLabel);
        table.insert(QStringLiteral("lblTime"), ClockLabel);
        table.insert(QStringLiteral("pctKELMOR"), LogoPicture);
        table.insert(QStringLiteral("pctMinimize(0)"), MinimizeNormal);
        table.insert(QStringLiteral("pctMinimize(1)"), MinimizeOver);
        table.insert(QStringLiteral("pctMaximize(0)"), ExitNormal);
        table.insert(QStringLiteral("pctMaximize(1)"), ExitOver);
        return table;
    }();
    // An unknown name maps to Nothing, which Exists rejects, so the result is nullopt.
    const int id = ids.value(name, Nothing);
    if (!Exists(id)) {
        return std::nullopt;
    }
    const Part& part = parts_[id];
    return ElementLook{part.area, part.caption, part.fore, part.back, part.visible};
}

// --- Pointer ----------------------------------------------------------------------------------------------

void TolvaneMenu::mouseMoveEvent(QMouseEvent* event) {
    // Over the title, the logo or the frame, this does nothing, and a window picture keeps its
    // hover look until RestoreWindowPictures runs.
    const int id = ElementAt(event->position().toPoint());
    if (id >= BackOf0 && id < BackOf0 + ButtonCount) {
        MoveOverButton(id - BackOf0, true);
    } else if (id >= CaptionOf0 && id < CaptionOf0 + ButtonCount) {
        MoveOverButton(id - CaptionOf0, false);
    } else if (id == ProductName) {
        MoveOverProductName();
    } else if (id == ExitNormal || id == ExitOver) {
        ShowPointerOver(ExitNormal, ExitOver);
    } else if (id == MinimizeNormal || id == MinimizeOver) {
        ShowPointerOver(MinimizeNormal, MinimizeOver);
    }
}

namespace {

// The picture a click lands on is either look of the same window picture.
int ClickTarget(int id, int normal, int over) { return id == over ? normal : id; }

} // namespace

void TolvaneMenu::Clicked(QPoint pressPos, QPoint releasePos) {
    // Maps both looks of a picture to its normal id, so a press on the normal look and a release
    // on the swapped-in hover look count as the same element.
    auto target = [this](QPoint pos) {
        return ClickTarget(ClickTarget(ElementAt(pos), MinimizeNormal, MinimizeOver), ExitNormal, ExitOver);
    };
    const int id = target(pressPos);
    // A release on another element cancels the click.
    if (id != target(releasePos)) {
        return;
    }
    if (id >= BackOf0 && id < BackOf0 + ButtonCount) {
        ClickTopButton(id - BackOf0);
    } else if (id >= CaptionOf0 && id < CaptionOf0 + ButtonCount) {
        ClickTopButton(id - CaptionOf0);
    } else if (id == ProductName) {
        // The product name clicks as button 0.
        ClickTopButton(0);
    } else if (id == MinimizeNormal) {
        // Minimize is not checked for exam mode, so it works there as well.
        clearField(false);
        emit Minimize();
    } else if (id == ExitNormal) {
        ExitClick();
    }
}

void TolvaneMenu::ExitClick() {
    if (examMode_) {
        ShowBlockedMessage();
    } else {
        clearField(false);
        emit ExitButton();
    }
}

// --- Painting ---------------------------------------------------------------------------------------------

void TolvaneMenu::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The bands behind the elements; corners inclusive.
    const auto band = [&painter](int x1, int y1, int x2, int y2, long colour) {
        painter.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), BgrColor(colour));
    };
    // These are navy lines at y 50 and 99, a navy button strip from y 0 to 49, a navy divider at x
    // 116, a dark shade behind the counter frame and a light shade behind the title.
    band(0, 50, DesignArea::MenuBarWidth, 50, Palette::Navy);
    band(0, 99, DesignArea::MenuBarWidth, 99, Palette::Navy);
    band(0, 0, DesignArea::MenuBarWidth, 49, Palette::Navy);
    band(116, 0, 116, 100, Palette::Navy);
    band(0, 51, 115, 98, Palette::BarShadeDark);
    band(117, 51, DesignArea::MenuBarWidth, 98, Palette::BarShadeLight);

    painter.setFont(font());
    for (const int id : PaintOrder()) {
        if (!Shown(id)) {
            continue;
        }
        Part& part = parts_[id];
        // libraryId is cleared after success and after failure alike, so a failing picture is
        // tried, and reported, only once.
        if (part.libraryId != 0) {
            try {
                part.picture = LibraryPicture(part.libraryId, part.libraryType);
            } catch (const platform::AppError&) {
                // The part stays blank; the failure is reported as a failure of the layout, once the paint
                // is over.
                QTimer::singleShot(0, this, [failure = std::current_exception()] {
                    // Rethrowing inside Guarded hands it the stored exception under the layout's
                    // source name.
                    mdlError::Guarded(QString::fromLatin1(MenuBarLayoutSource), QString(),
                                      [&] { std::rethrow_exception(failure); });
                });
            }
            part.libraryId = 0;
        }
        painter.save();
        if (InFrame(id)) {
            // The frame's contents are clipped to the frame.
            painter.setClipRect(parts_[CounterFrame].area);
        }
        // An invalid back colour leaves the part transparent.
        if (part.back.isValid()) {
            painter.fillRect(part.area, part.back);
        }
        if (!part.picture.isNull()) {
            painter.drawPixmap(part.area.topLeft(), part.picture);
        }
        DrawLabel(painter, part.area, part.caption, part.fore);
        painter.restore();
    }
}
