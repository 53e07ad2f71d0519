#include "help/frmHelpChoice.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QTimer>

#include <algorithm>

#include "app/OwnedDialog.h"
#include "app/RecordLookup.h"
#include "common/mdlError.h"
#include "controls/LabelText.h"
#include "controls/Palette.h"
#include "controls/UcButton.h"
#include "controls/UcStdHeader.h"
#include "help/frmExtendedHelp.h"
#include "help/mdlHelp.h"
#include "platform/Colour.h"

using platform::BgrColor;

namespace {

constexpr int WindowWidth = 450 + 87;
constexpr int WindowHeight = 331;
constexpr int ListLeft = 29;
constexpr int ListTop = 58;
constexpr int RowHeight = 18;
constexpr int BarWidth = 17;
constexpr int ScrollStep = 3;
constexpr int RepeatDelay = 300;
constexpr int RepeatInterval = 100;

const QString Prompt = QStringLiteral("Please click on to the help file you would like to see");

// A unit number is bound as a number when it reads as one, so that it compares with the numeric column.
QVariant UnitParam(const QString& unit) {
    bool ok = false;
    const int number = unit.trimmed().toInt(&ok);
    return ok ? QVariant(number) : QVariant(unit);
}

} // namespace

void TopicRows::setLines(const QVariant& Lines) {
    if (Lines.typeId() == QMetaType::QStringList) {
        lines_ = Lines.toStringList();
    } else {
        const QString single = Lines.toString();
        lines_ = single.isEmpty() ? QStringList() : QStringList{single};
    }
}

void TopicRows::setCurrentTopLine(int line) { top_ = std::max(1, line); }

QString TopicRows::Row(int row) const {
    const int first = std::max(1, std::min(top_, TotalLines() - NoLines + 1));
    const int line = first + row - 1;
    return row >= 1 && row <= NoLines && line <= TotalLines() ? lines_.at(line - 1) : QString();
}

frmHelpChoice::frmHelpChoice(QWidget* parent) : BorderlessDialog(parent, QStringLiteral("frmHelpChoice")) {
    setWindowTitle(QStringLiteral("Tolvane- Choose the Help you like"));
    header_ = new UcStdHeader(this);
    header_->setObjectName(QStringLiteral("UcHeader"));
    cancel_ = new UcButton(this);
    cancel_->setObjectName(QStringLiteral("cmdCancel"));
    timer1_ = new QTimer(this);
    timer1_->setSingleShot(true);
    repeat_ = new QTimer(this);

    connect(header_, &UcStdHeader::MouseDown, this, [this](int Button) {
        if (Button == 1) {
            header_->BeginDialogMove();
        }
    });
    connect(header_, &UcStdHeader::CancelClick, this, &QDialog::reject);
    connect(cancel_, &UcButton::ClickButton, this, &QDialog::reject);
    connect(timer1_, &QTimer::timeout, this, &frmHelpChoice::Timer1_Timer);
    connect(repeat_, &QTimer::timeout, this, &frmHelpChoice::RepeatTick);

    mdlError::Guarded(QStringLiteral("Form_Load"), mdlError::FormDetail(objectName()), [this] { SetUp(); });
}

void frmHelpChoice::SetUp() {
    resize(WindowWidth, WindowHeight);
    header_->Move(TwipsX(1), TwipsY(1));
    header_->setWidth(TwipsX(WindowWidth));
    header_->setCaption({});

    list_ = QRect(ListLeft, ListTop, WindowWidth - 2 * ListLeft - BarWidth, TopicRows::NoLines * RowHeight);
    scroll_ = QRect(list_.left() + list_.width() - 1, list_.top(), BarWidth, list_.height());

    const QFont font = VerdanaFont();
    const int promptHeight = QFontMetrics(font).height();
    lbl1_ = QRect(list_.left(), list_.top() - promptHeight - 2, TextWidth(font, Prompt) + 1, promptHeight);

    cancel_->setCaption(QStringLiteral("OK"));
    cancel_->Move(TwipsX((WindowWidth - cancel_->width()) / 2), TwipsY(WindowHeight - 10 - cancel_->height()));
    cancel_->setEnabled(true);
    cancel_->setStatus(2);
    scrollCheckPending_ = false;
}

void frmHelpChoice::Choose(const QString& unit, const QString& ID) {
    OwnedDialog<frmHelpChoice> chooser;
    chooser->setTitle(unit, ID);
    if (chooser.exec()) {
        chooser->setAll();
    }
}

void frmHelpChoice::Install() { frmExtendedHelp::SetTopicChooser(&frmHelpChoice::Choose); }

void frmHelpChoice::setTitle(const QString& unit, const QString& /*ID*/) {
    const QVariantList params{UnitParam(unit)};
    const QString title =
        mdlMenu::GetField(QStringLiteral("SELECT * FROM Units WHERE Theme = 'HELP' AND UnitID = ?;"),
                          QStringLiteral("Description_1"), true, params)
            .toString();
    header_->setCaption(QStringLiteral("Help Files for ") + title);
    rows_.setLines(mdlMenu::GetField(
        QStringLiteral("SELECT * FROM Exercises WHERE Theme = 'HELP' AND UnitID = ? ORDER BY Description_1;"),
        QStringLiteral("Description_1"), false, params));
    // Active whatever the number of topics; the first tick only confirms it for a list that overflows.
    downActive_ = true;
    scrollCheckPending_ = true;
    timer1_->start(100);
    update();
}

void frmHelpChoice::Timer1_Timer() {
    if (!scrollCheckPending_) {
        return;
    }
    if (TopicRows::NoLines < rows_.TotalLines()) {
        downActive_ = true;
        update();
        QCoreApplication::processEvents();
    }
    scrollCheckPending_ = false;
    timer1_->stop();
}

void frmHelpChoice::PrinterScroll_Click(bool UpDown) {
    rows_.setCurrentTopLine(rows_.CurrentTopLine() + (UpDown ? -ScrollStep : ScrollStep));
    upActive_ = rows_.CurrentTopLine() > 1;
    downActive_ = rows_.CurrentTopLine() + TopicRows::NoLines <= rows_.TotalLines();
    update();
}

void frmHelpChoice::UcPrinters_Click(int /*lclIndex*/, const QString& Caption) {
    int step = 100;
    try {
        // The title goes in as a LIKE pattern; an apostrophe becomes the single-character wildcard.
        QString title = Caption;
        title.replace(QLatin1Char('\''), QLatin1Char('_'));
        step = 102;
        const QVariant number = mdlMenu::GetField(
            QStringLiteral("SELECT * FROM Exercises WHERE Theme = 'HELP' AND Description_1 LIKE ?;"),
            QStringLiteral("Help_ID"), true, {title});
        step = 104;
        hide();
        step = 106;
        const short helpNumber = mdlHelp::ToHelpNumber(number);
        if (frmExtendedHelp* viewer = frmExtendedHelp::OpenViewer()) {
            viewer->LoadHelp(QString::number(helpNumber));
        }
    } catch (...) {
        mdlError::ReportError(QStringLiteral("Tolvane.frmHelpChoice.UcPrinters_Click"),
                              mdlError::LineDetail(step));
    }
    done(Accepted);
}

QRect frmHelpChoice::RowArea(int row) const {
    return QRect(list_.left(), list_.top() + (row - 1) * RowHeight, list_.width() - 1, RowHeight);
}

QRect frmHelpChoice::ArrowArea(bool up) const {
    return up ? QRect(scroll_.left(), scroll_.top(), BarWidth, BarWidth)
              : QRect(scroll_.left(), scroll_.bottom() + 1 - BarWidth, BarWidth, BarWidth);
}

int frmHelpChoice::RowAt(QPoint pos) const {
    for (int row = 1; row <= TopicRows::NoLines; ++row) {
        if (RowArea(row).contains(pos) && !rows_.Row(row).isEmpty()) {
            return row;
        }
    }
    return 0;
}

void frmHelpChoice::paintEvent(QPaintEvent* event) {
    BorderlessDialog::paintEvent(event);
    QPainter painter(this);
    const QFont font = VerdanaFont();
    painter.setFont(font);

    DrawLabel(painter, lbl1_, Prompt, BgrColor(Palette::Navy));

    painter.setPen(BgrColor(Palette::Grey));
    painter.setBrush(BgrColor(Palette::White));
    painter.drawRect(list_.adjusted(0, 0, -1, -1));
    for (int row = 1; row <= TopicRows::NoLines; ++row) {
        const QRect area = RowArea(row).adjusted(1, 1, -1, 0);
        QColor text = BgrColor(Palette::Navy);
        if (row == lockedLine_) {
            painter.fillRect(area, BgrColor(Palette::Orange));
        } else if (row == hoverRow_) {
            painter.fillRect(area, BgrColor(Palette::BlueGrey));
            text = BgrColor(Palette::White);
        }
        DrawLabel(painter, area.adjusted(4, 1, -4, 0), rows_.Row(row), text);
    }

    painter.setPen(BgrColor(Palette::Grey));
    painter.setBrush(BgrColor(Palette::LightGrey));
    painter.drawRect(scroll_.adjusted(0, 0, -1, -1));
    for (const bool up : {true, false}) {
        const QRect arrow = ArrowArea(up).adjusted(4, 5, -5, -6);
        QPolygon triangle;
        if (up) {
            triangle << QPoint(arrow.left(), arrow.bottom()) << QPoint(arrow.right(), arrow.bottom())
                     << QPoint(arrow.center().x(), arrow.top());
        } else {
            triangle << QPoint(arrow.left(), arrow.top()) << QPoint(arrow.right(), arrow.top())
                     << QPoint(arrow.center().x(), arrow.bottom());
        }
        const QColor colour = BgrColor((up ? upActive_ : downActive_) ? Palette::Navy : Palette::Grey);
        painter.setPen(colour);
        painter.setBrush(colour);
        painter.drawPolygon(triangle);
    }
}

void frmHelpChoice::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (list_.contains(pos)) {
        const int row = RowAt(pos);
        if (row != hoverRow_) {
            hoverRow_ = row;
            update(list_);
        }
        QDialog::mouseMoveEvent(event);
        return;
    }
    BorderlessDialog::mouseMoveEvent(event);
}

void frmHelpChoice::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        for (const bool up : {true, false}) {
            if (ArrowArea(up).contains(pos) && (up ? upActive_ : downActive_)) {
                heldUp_ = up;
                PrinterScroll_Click(up);
                repeat_->start(RepeatDelay);
                return;
            }
        }
    }
    BorderlessDialog::mousePressEvent(event);
}

void frmHelpChoice::mouseReleaseEvent(QMouseEvent* event) {
    const bool repeating = repeat_->isActive();
    repeat_->stop();
    const int row = RowAt(event->position().toPoint());
    if (!repeating && event->button() == Qt::LeftButton && row != 0) {
        lockedLine_ = row;
        update(list_);
        UcPrinters_Click(row, rows_.Row(row));
        return;
    }
    BorderlessDialog::mouseReleaseEvent(event);
}

void frmHelpChoice::RepeatTick() {
    if (!(heldUp_ ? upActive_ : downActive_)) {
        repeat_->stop();
        return;
    }
    repeat_->start(RepeatInterval);
    PrinterScroll_Click(heldUp_);
}

void frmHelpChoice::CleanControls() {
    header_->Clean();
    cancel_->Clean();
    if (hoverRow_ != 0) {
        hoverRow_ = 0;
        update(list_);
    }
}
