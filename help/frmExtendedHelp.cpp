/*
 * Shows one help document from the help-data library in a read-only text browser, with an optional
 * "Additional Help on" link below it. The shared ViewerState keeps four things across openings:
 * the library, the temporary file of the current document, the open viewer and the topic chooser.
 * LoadHelp extracts a HELPFILE resource to a new temporary file, reads it and renders it as RTF,
 * removing the previous file first; the destructor removes the current one. Clicking the link
 * calls the installed chooser with the unit and ID. The event filter turns the link orange under
 * the mouse and navy again over the text.
 */
#include "help/frmExtendedHelp.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBrowser>

#include <optional>
#include <utility>

#include "app/mdlCommon.h"
#include "app/mdlGlobalConst.h"
#include "common/mdlError.h"
#include "controls/LabelText.h"
#include "controls/LinkStop.h"
#include "controls/Palette.h"
#include "controls/UcButton.h"
#include "controls/UcStdHeader.h"
#include "help/cLibrary.h"
#include "help/mResource.h"
#include "platform/AppError.h"
#include "platform/Colour.h"
#include "platform/DialogSeams.h"
#include "platform/OwnFiles.h"
#include "platform/RtfReader.h"

using platform::BgrColor;

namespace {

// The window and layout sizes below are in pixels.
constexpr int WindowWidth = 700;
constexpr int WindowHeight = 500;
constexpr int HeaderHeight = 23;
constexpr int FrameMargin = 29;
constexpr int FrameHeight = 376;
constexpr int FrameInset = 3;
constexpr int LinkHeight = 18;
const QString WindowName = QStringLiteral("frmExtendedHelp");

// The library and the last document's file live as long as the program, across openings of the window.
struct ViewerState {
    cLibrary library;
    QString currentHelpFile;
    frmExtendedHelp* openViewer = nullptr;
    frmExtendedHelp::TopicChooser chooser;
};

// Made on first use and kept until the program ends, so its library and file outlive each window.
ViewerState& State() {
    static ViewerState state;
    return state;
}

} // namespace

frmExtendedHelp::frmExtendedHelp(QWidget* parent) : BorderlessDialog(parent, WindowName) {
    header_ = new UcStdHeader(this);
    header_->setObjectName(QStringLiteral("Header"));
    frame1_ = new QFrame(this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    rtf_ = new QTextBrowser(frame1_);
    rtf_->setObjectName(QStringLiteral("rtf"));
    rtf_->setAccessibleName(QStringLiteral("Help text"));
    lblMoreHelp_ = new QLabel(this);
    lblMoreHelp_->setObjectName(QStringLiteral("lblMoreHelp"));
    moreHelpStop_ = new LinkStop(this);
    moreHelpStop_->setObjectName(QStringLiteral("MoreHelpStop"));
    button_ = new UcButton(this);
    button_->setObjectName(QStringLiteral("cmdButton(0)"));

    connect(button_, &UcButton::ClickButton, this, &QDialog::accept);
    connect(header_, &UcStdHeader::CancelClick, this, &QDialog::accept);
    connect(moreHelpStop_, &LinkStop::Click, this, &frmExtendedHelp::LinkClick);
    header_->MoveWindowOnDrag();
    lblMoreHelp_->setMouseTracking(true);
    // Through the filter, mouse moves over the label colour the link and left clicks on it follow
    // it.
    lblMoreHelp_->installEventFilter(this);
    rtf_->viewport()->setMouseTracking(true);
    // Mouse moves over the text reset the link colour.
    rtf_->viewport()->installEventFilter(this);

    // The newest viewer is registered; the destructor clears the entry only if it still names this
    // one.
    State().openViewer = this;
    SetUp();
}

frmExtendedHelp::~frmExtendedHelp() {
    // Removes the document file written by the last LoadHelp.
    KillFiles({State().currentHelpFile});
    if (State().openViewer == this) {
        State().openViewer = nullptr;
    }
}

void frmExtendedHelp::SetUp() {
    mdlError::GuardedLoad(WindowName, [this] {
        setFixedSize(WindowWidth, WindowHeight);

        header_->Move(TwipsX(1), TwipsY(1));
        header_->setWidth(TwipsX(WindowWidth - 2));
        button_->setCaption(QStringLiteral("OK"));
        // The button is centred: for a 100 px wide button it sits at (700 - 100) / 2 = 300.
        button_->Move(TwipsX((WindowWidth - button_->width()) / 2.0), TwipsY(WindowHeight - 30));
        button_->setEnabled(true);

        frame1_->setFrameShape(QFrame::NoFrame);
        // The frame sits at x 29, y 23 + 29 = 52, and is 700 - 58 = 642 px wide.
        frame1_->setGeometry(FrameMargin, HeaderHeight + FrameMargin, WindowWidth - 2 * FrameMargin, FrameHeight);
        QPalette white = frame1_->palette();
        white.setColor(QPalette::Window, BgrColor(Palette::White));
        white.setColor(QPalette::Base, BgrColor(Palette::White));
        frame1_->setPalette(white);
        frame1_->setAutoFillBackground(true);
        rtf_->setFrameShape(QFrame::NoFrame);
        rtf_->setReadOnly(true);
        rtf_->setOpenLinks(false);
        // The browser is inset 3 px on every side, giving 636 x 370.
        rtf_->setGeometry(FrameInset, FrameInset, frame1_->width() - 2 * FrameInset,
                          frame1_->height() - 2 * FrameInset);

        const QRect shape = frame1_->geometry().adjusted(-1, -1, 1, 1);
        // shape is the frame grown by 1 px on each side. The frame's last row is 427,
        // shape.bottom() is 428, and the label's top is 428 + 1 + 10 = 439.
        lblMoreHelp_->setGeometry(3, shape.bottom() + 1 + 10, WindowWidth - 6, LinkHeight);
        lblMoreHelp_->setFont(VerdanaFont(10));
        lblMoreHelp_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        lblMoreHelp_->setAutoFillBackground(false);
        SetLinkColour(Palette::Navy);
        // The link stays hidden until ShowMoreHelp.
        lblMoreHelp_->hide();
        moreHelpStop_->hide();

        // The library is loaded again on each construction; setFilename releases the one held
        // before.
        State().library.setFilename(mdlGlobalConst::AppPath() + QStringLiteral("tvHlpDemo.dll"));

        button_->setStatus(UcButton::Look::Standard);
        header_->setCaption(QStringLiteral("Help"));
    });
}

QString frmExtendedHelp::LoadHelp(const QString& Number) {
    // The previous document's file is removed before a new one is made.
    KillFiles({State().currentHelpFile});
    const QString path = mdlCommon::GetHelpTempFile();
    QByteArray document;
    try {
        mResource::ExtractResource(State().library.hModule(), Number, QStringLiteral("HELPFILE"), path);
        std::optional<QByteArray> read = platform::ReadOwn(platform::OwnFile::HelpDocument, path);
        // A file that cannot be read back becomes a PathFileAccess failure.
        if (!read) {
            throw platform::GeneralFailure(platform::Err::PathFileAccess, WindowName + QStringLiteral(".LoadHelp"));
        }
        document = std::move(*read);
    } catch (...) {
        // Any failure removes the new file and rethrows, so the state is changed only on success.
        KillFiles({path});
        throw;
    }
    // Recorded so the next LoadHelp or the destructor removes this file.
    State().currentHelpFile = path;
    platform::ReadRtf(document, *rtf_->document());
    // Each new document opens at its start.
    rtf_->moveCursor(QTextCursor::Start);
    rtf_->update();
    return path;
}

void frmExtendedHelp::KillFiles(const QStringList& Files) {
    for (const QString& file : Files) {
        if (!file.isEmpty()) {
            platform::RemoveOwn(platform::OwnFile::HelpDocument, file);
        }
    }
}

// Only index 0 names a button.
UcButton* frmExtendedHelp::cmdButton(int index) const { return index == 0 ? button_ : nullptr; }

void frmExtendedHelp::activeButton(int Number) {
    if (UcButton* button = cmdButton(Number)) {
        button->setStatus(UcButton::Look::Standard);
    }
}

void frmExtendedHelp::ShowMoreHelp(const QString& UnitTitle, const QString& HelpID) {
    lblMoreHelp_->setText(QStringLiteral("Additional Help on: ") + UnitTitle);
    lblMoreHelp_->show();
    const QRect label = lblMoreHelp_->geometry();
    const int words = TextWidth(lblMoreHelp_->font(), lblMoreHelp_->text());
    moreHelpStop_->setText(lblMoreHelp_->text());
    // The stop covers only the text's width, centred on the label. With the label at x 3 and 694
    // wide, its centre is at 350, so 200 px of text covers 250 to 450.
    moreHelpStop_->Cover(QRect(label.center().x() - words / 2, label.top(), words, label.height()));
    moreHelpStop_->show();
    // Kept for LinkClick, which needs both the unit and the ID.
    lblHelpID_ = HelpID;
}

void frmExtendedHelp::HideMoreHelp() {
    lblMoreHelp_->hide();
    moreHelpStop_->hide();
    lblHelpID_.clear();
}

bool frmExtendedHelp::HasLibrary() const { return State().library.hModule() != nullptr; }

QString frmExtendedHelp::CurrentHelpFile() { return State().currentHelpFile; }

const cLibrary& frmExtendedHelp::HelpLibrary() { return State().library; }

frmExtendedHelp* frmExtendedHelp::OpenViewer() { return State().openViewer; }

frmExtendedHelp::TopicChooser frmExtendedHelp::SetTopicChooser(TopicChooser chooser) {
    TopicChooser previous = std::move(State().chooser);
    State().chooser = std::move(chooser);
    return previous;
}

void frmExtendedHelp::LinkClick() {
    // Without both values a message is shown; with both but no chooser installed, nothing happens.
    if (!lblHelpUnit_.isEmpty() && !lblHelpID_.isEmpty()) {
        if (State().chooser) {
            State().chooser(lblHelpUnit_, lblHelpID_);
        }
    } else {
        platform::PlatformMsgBox(QStringLiteral("Sorry an error occured while loading the possible helpfiles"));
    }
    // The link goes back to navy after every click.
    SetLinkColour(Palette::Navy);
}

void frmExtendedHelp::SetLinkColour(long bgr) { SetTextColour(lblMoreHelp_, bgr); }

void frmExtendedHelp::paintEvent(QPaintEvent* event) {
    BorderlessDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(BgrColor(Palette::Grey));
    painter.setBrush(BgrColor(Palette::White));
    // Draws a grey outline one pixel outside the frame's top and left edges, filled white.
    painter.drawRect(frame1_->geometry().adjusted(-1, -1, 0, 0));
}

bool frmExtendedHelp::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblMoreHelp_) {
        if (event->type() == QEvent::MouseMove) {
            SetLinkColour(Palette::Orange);
            // Returning true consumes the move, so the label gets no further handling of it.
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            LinkClick();
            return true;
        }
    } else if (watched == rtf_->viewport() && event->type() == QEvent::MouseMove) {
        SetLinkColour(Palette::Navy);
    }
    // Moves over the text viewport are only observed and are still passed on.
    return BorderlessDialog::eventFilter(watched, event);
}

void frmExtendedHelp::CleanControls() {
    button_->Clean();
    header_->Clean();
    // Resetting the controls also puts the link back to navy.
    SetLinkColour(Palette::Navy);
}
