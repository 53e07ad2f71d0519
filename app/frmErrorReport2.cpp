/*
 * Shows a failure report in a fixed, read-only monospaced box with Exit, Continue and "To
 * clipboard" buttons. Install hands ShowErrorReport to the platform as its report handler.
 * ShowErrorReport runs at most one modal window at a time; gShowing, set and cleared by
 * ShowingMark, records which window that is. A report that arrives while that window is open only
 * replaces its text. Exit and Continue set result_ and hide the window, which ends exec, and
 * because result_ starts false, any other way out counts as Exit.
 */
#include "app/frmErrorReport2.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/DialogSeams.h"
#include "platform/Twips.h"

namespace {

// The window being shown; set while its modal showing runs.
frmErrorReport2* gShowing = nullptr;

// The geometry is given in twips and converted to pixels here.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, const QRect& twips) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(platform::TwipsToPixels(twips));
    return button;
}

// Clears the showing mark however the modal showing ends.
struct ShowingMark {
    explicit ShowingMark(frmErrorReport2* window) { gShowing = window; }
    ~ShowingMark() { gShowing = nullptr; }
    ShowingMark(const ShowingMark&) = delete;
    ShowingMark& operator=(const ShowingMark&) = delete;
};

} // namespace

frmErrorReport2::frmErrorReport2(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmErrorReport2"));
    setWindowTitle(QStringLiteral("Application Error"));
    setFixedSize(platform::TwipsToPixels(QSize(7215, 4140)));

    txtError_ = new QPlainTextEdit(this);
    txtError_->setObjectName(QStringLiteral("txtError"));
    txtError_->setAccessibleName(QStringLiteral("Failure report"));
    txtError_->setGeometry(platform::TwipsToPixels(QRect(120, 120, 5655, 3855)));
    txtError_->setReadOnly(true);
    txtError_->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtError_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtError_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font(QStringLiteral("Courier New"));
    font.setPointSizeF(8.25);
    txtError_->setFont(font);

    cmdExit_ = MakeButton(this, "cmdExit", QStringLiteral("Exit"), QRect(5880, 120, 1215, 375));
    cmdContinue_ = MakeButton(this, "cmdContinue", QStringLiteral("Continue"), QRect(5880, 600, 1215, 375));
    cmdCopyClipboard_ =
        MakeButton(this, "cmdCopyClipboard", QStringLiteral("To clipboard"), QRect(5880, 1320, 1215, 375));
    // As the default button, Exit is chosen when Enter is pressed.
    cmdExit_->setDefault(true);

    connect(cmdExit_, &QPushButton::clicked, this, [this] {
        result_ = false;
        hide();
    });
    connect(cmdContinue_, &QPushButton::clicked, this, [this] {
        result_ = true;
        hide();
    });
    connect(cmdCopyClipboard_, &QPushButton::clicked, this, &frmErrorReport2::copyToClipboard);
    txtError_->setFocus();
}

void frmErrorReport2::setReport(const QString& Report) {
    report_ = Report;
    txtError_->setPlainText(Report);
}

void frmErrorReport2::keyPressEvent(QKeyEvent* event) {
    // Escape must not end the program, and there is no Cancel choice it could stand for.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmErrorReport2::copyToClipboard() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The clipboard takes ownership of the QMimeData given to it.
    clipboard->clear();
    auto* data = new QMimeData;
    data->setText(report_);
    clipboard->setMimeData(data);
}

bool frmErrorReport2::ShowErrorReport(const QString& Report) {
    // A report raised while a window is already open, for example from within its event loop,
    // answers true so that its caller goes on; the open window's own result is unaffected.
    if (gShowing != nullptr) {
        gShowing->setReport(Report);
        return true;
    }
    // Without a parent the dialog is centred on the screen when shown, and no screen that a timer
    // unloads meanwhile can take it along.
    frmErrorReport2 window;
    // The mark clears gShowing when this function returns by any path, an exception included.
    const ShowingMark mark(&window);
    window.setReport(Report);
    QApplication::beep();
    window.exec();
    return window.result_;
}

void frmErrorReport2::Install() {
    platform::SetErrorReportHandler([](const QString& reportText) {
        // True (Continue) and false (Exit) are mapped to the platform's choices.
        return ShowErrorReport(reportText) ? platform::ErrorReportChoice::Continue : platform::ErrorReportChoice::Exit;
    });
}
