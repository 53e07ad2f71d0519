/*
 * Shows the full-screen settings dialog for the dictionary translation exercise: a centred panel
 * with a choice between all words and words beginning with a letter, and one check box per word
 * type plus a select-all box. The option handlers keep the choices consistent: select-all and the
 * type boxes exclude each other, and only letter mode enables the letter bar. Start turns the
 * choices into a TranslationQuery::Choice and an SQL statement, loads and starts the exercise
 * screen, then unloads the other visible windows. Cancel returns to the main screen. Handlers run
 * under mdlError guards so a failure is reported rather than passed on.
 */
#include "exercises/frmDicoSettingsTransl.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "app/Forms.h"
#include "common/mdlError.h"
#include "controls/Palette.h"
#include "controls/TolvaneMenu.h"
#include "controls/UcButton.h"
#include "controls/UcCheckBox.h"
#include "controls/UcRadioButton.h"
#include "controls/UcSearchAZ.h"
#include "controls/UcStdHeader.h"
#include "exercises/TranslationExercise.h"
#include "exercises/frmDicoTransEx.h"
#include "navigation/ScreenSwitch.h"
#include "platform/Colour.h"

namespace {

constexpr int kPanelWidth = 660;
constexpr int kPanelHeight = 288;
constexpr double kColumnLeft = 43.5; // centres the letter bar in the panel
constexpr int kSettingsFrameLeft = 29;
constexpr int kFrameWidth = 602;
constexpr int kRowHeight = 24;
constexpr int kColumnPitch = 191;
// The select-all box takes the index after the last word type, so types_ holds one box per type
// plus this one.
constexpr int kSelectAll = int(TranslationQuery::WordTypes.size());
constexpr const char* kName = "frmDicoSettingsTransl";
// The steps a failure report names: the option handlers have one, the start of the exercise its fourth.
constexpr int kOptionStep = 1;
constexpr int kStartStep = 4;

QString Dotted(const char* handler) { return QStringLiteral("Tolvane.frmDicoSettingsTransl.") + handler; }

} // namespace

frmDicoSettingsTransl::frmDicoSettingsTransl(QWidget* parent)
    : BorderlessDialog(parent, kName),
      header_(new UcStdHeader(this)),
      letters_(new UcSearchAZ(this)),
      save_(new UcButton(this)),
      cancel_(new UcButton(this)) {
    setModal(false);
    setWindowTitle("Tolvane-Translation settings");
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the dialog falls back to a 1024 by 768 area.
    setGeometry(screen ? screen->geometry() : QRect(0, 0, 1024, 768));
    setMouseTracking(true);
    const QRect panel = Panel();
    const double x0 = panel.left();
    const double y0 = panel.top();
    const double xc = x0 + kColumnLeft;

    header_->setObjectName("UcHeader");
    header_->Move(TwipsX(x0 + 1), TwipsY(y0 + 1));
    header_->setWidth(TwipsX(kPanelWidth));
    header_->setCaption("Settings for dictionary/translation exercises");
    connect(header_, &UcStdHeader::CancelClick, this, &frmDicoSettingsTransl::reject);

    const char* modeCaptions[] = {"Check me on all words", "Check me on words beginning with:"};
    for (int i = 0; i < 2; ++i) {
        auto* option = new UcRadioButton(this);
        option->setObjectName(QStringLiteral("UcRadioLetter%1").arg(i));
        option->Move(TwipsX(xc), TwipsY(y0 + 54 + 30 * i));
        option->setCaption(modeCaptions[i]);
        connect(option, &RadioOption::Click, this, [this, i](const QString&) { UcRadioLetter_Click(i); });
        // The panel's title names the choice; Tab reaches the options, the arrows move among them.
        option->setGroupLabel(header_);
        option->setFocusPolicy(Qt::TabFocus);
        letterModes_[std::size_t(i)] = option;
    }
    // The all-words option starts chosen, matching letterMode_ 0 set at the end.
    letterModes_[0]->setLocked(true);

    letters_->setObjectName("UcBuchstabe");
    letters_->Move(TwipsX(xc), TwipsY(y0 + 114));
    letters_->setDisabled(true);
    connect(letters_, &UcSearchAZ::Selection, this, [this](const QString& SelectedLetters) {
        // Only the first selected letter counts, in lower case.
        if (!SelectedLetters.isEmpty()) startLetter_ = SelectedLetters.at(0).toLower();
    });
    // The letter frame encloses both options and the letter bar: from 48 to 144 below the panel
    // top, i.e. the bar at 114 plus a row and a 6-pixel margin.
    letterFrame_ = QRect(int(x0) + kSettingsFrameLeft, int(y0) + 48, kFrameWidth, 114 + kRowHeight + 6 - 48);
    // The type frame starts 12 pixels below the letter frame and has room for three rows of boxes
    // with 6-pixel margins.
    typeFrame_ = QRect(letterFrame_.left(), letterFrame_.bottom() + 1 + 12, kFrameWidth, 6 + 3 * kRowHeight + 6);

    for (int box = 0; box <= kSelectAll; ++box) {
        auto* check = new UcCheckBox(this);
        check->setObjectName(QStringLiteral("chkType%1").arg(box));
        // Boxes run three to a row: box 4 goes in column 1 of row 1, at xc + 191 and 30 pixels
        // below the frame's top.
        check->Move(TwipsX(xc + kColumnPitch * (box % 3)), TwipsY(typeFrame_.top() + 6 + kRowHeight * (box / 3)));
        check->setCaption(box == kSelectAll
                              ? QString::fromLatin1(TranslationQuery::SelectAllCaption)
                              : QString::fromLatin1(TranslationQuery::WordTypes[std::size_t(box)].Caption));
        check->show();
        connect(check, &UcCheckBox::Click, this, [this, box] { chkType_Click(box); });
        types_[std::size_t(box)] = check;
    }
    // Every type starts chosen through the select-all box.
    types_[kSelectAll]->setValue(1);

    save_->setObjectName("cmdSave");
    cancel_->setObjectName("cmdCancel");
    save_->Move(TwipsX(x0 + 58), TwipsY(y0 + 258));
    cancel_->Move(TwipsX(x0 + kPanelWidth - 58 - cancel_->width()), TwipsY(y0 + 258));
    for (auto [button, caption] : {std::pair{save_, "Start"}, std::pair{cancel_, "Cancel"}}) {
        button->setCaption(caption);
        button->setEnabled(true);
        button->setStatus(UcButton::Look::Standard);
    }
    connect(save_, &UcButton::ClickButton, this, &frmDicoSettingsTransl::cmdSave_ClickButton);
    connect(cancel_, &UcButton::ClickButton, this, &frmDicoSettingsTransl::reject);
    letterMode_ = 0;
}

frmDicoSettingsTransl* frmDicoSettingsTransl::Open() {
    auto* dialog = new frmDicoSettingsTransl();
    Forms::Add(dialog);
    dialog->show();
    return dialog;
}

QRect frmDicoSettingsTransl::Panel() const {
    return QRect((width() - kPanelWidth) / 2, (height() - kPanelHeight) / 2, kPanelWidth, kPanelHeight);
}

TranslationQuery::Choice frmDicoSettingsTransl::CurrentChoice() const {
    TranslationQuery::Choice choice;
    choice.SelectAll = types_[kSelectAll]->Value() == 1;
    for (std::size_t i = 0; i < choice.Types.size(); ++i) choice.Types[i] = types_[i]->Value() == 1;
    // The letter goes into the choice in either mode; ByLetter tells whether it applies.
    choice.ByLetter = letterMode_ == 1;
    choice.Letter = startLetter_;
    return choice;
}

void frmDicoSettingsTransl::chkType_Click(int Index) {
    mdlError::Guarded(Dotted("chkType_Click"), mdlError::LineDetail(kOptionStep), [&] {
        // Select-all clears every type box, and any type box clears select-all.
        if (Index == kSelectAll) {
            for (int i = 0; i < kSelectAll; ++i) types_[std::size_t(i)]->setValue(0);
        } else {
            types_[kSelectAll]->setValue(0);
        }
    });
}

void frmDicoSettingsTransl::UcRadioLetter_Click(int Index) {
    mdlError::Guarded(Dotted("UcRadioLetter_Click"), mdlError::LineDetail(kOptionStep), [&] {
        // Clicking the option already chosen changes nothing.
        if (Index == letterMode_) return;
        UcRadioButton* previous = letterModes_[std::size_t(letterMode_)];
        previous->setLocked(false);
        previous->Clean();
        letterMode_ = Index;
        letterModes_[std::size_t(Index)]->setLocked(true);
        if (Index == 1) {
            letters_->setDisabled(false);
            // Entering letter mode starts from the letter a until the bar gives another.
            startLetter_ = u'a';
        } else {
            letters_->setDisabled(true);
        }
    });
}

void frmDicoSettingsTransl::cmdSave_ClickButton() {
    frmDicoTransEx* screen = nullptr;
    // Guarded returns false when the start failed, and screen may then point to a half-made
    // screen.
    const bool started = mdlError::Guarded(Dotted("cmdSave_ClickButton"), mdlError::LineDetail(kStartStep), [&] {
        screen = new frmDicoTransEx();
        screen->Load();
        screen->setSQL(TranslationQuery::BuildStatement(CurrentChoice()));
        // With the DicoTrans kind this starts the screen and unloads this dialog.
        TranslationExercise::ShowTranslationExercise(this, "DicoTrans", *screen);
    });
    if (!started) {
        // The dialog stays open; the half-made screen goes.
        if (screen) Forms::Unload(screen);
        return;
    }
    const QList<QWidget*> open = Forms::All();
    // The list is taken after the start and walked from its end; the new screen, this dialog and
    // hidden windows are left alone, every other window is unloaded.
    for (auto it = open.crbegin(); it != open.crend(); ++it) {
        QWidget* window = *it;
        if (window == screen || window == this || window->isHidden()) continue;
        Forms::Unload(window);
    }
}

void frmDicoSettingsTransl::reject() {
    // Each step runs apart, so a failed return to the main screen still lets the dialog unload.
    mdlError::IgnoringFailure([this] { mdlMenu::ReturnToMainScreen(this); });
    mdlError::IgnoringFailure([this] { Forms::Unload(this); });
}

void frmDicoSettingsTransl::CleanControls() {
    // Each control is cleaned on its own, so one failure does not stop the rest.
    mdlError::IgnoringFailure([this] { header_->Clean(); });
    mdlError::IgnoringFailure([this] { save_->Clean(); });
    mdlError::IgnoringFailure([this] { cancel_->Clean(); });
    mdlError::IgnoringFailure([this] { letters_->Clean(); });
}

void frmDicoSettingsTransl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), platform::BgrColor(Palette::ScreenBack));
    // The panel is drawn one pixel down and right, where the header was moved.
    const QRect panel = Panel().translated(1, 1);
    painter.fillRect(panel, platform::BgrColor(Palette::LightGrey));
    painter.setPen(platform::BgrColor(Palette::Navy));
    // Shrinking by one keeps each outline inside its frame's rectangle.
    painter.drawRect(letterFrame_.adjusted(0, 0, -1, -1));
    painter.drawRect(typeFrame_.adjusted(0, 0, -1, -1));
}

namespace TranslationExercise {

void ShowTranslationExercise(QWidget* Owner, const QString& Kind, frmDicoTransEx& Screen) {
    // Any other kind neither starts the screen nor closes the owner.
    if (Kind != QLatin1String("DicoTrans")) return;
    Screen.Start();
    if (Owner) Forms::Unload(Owner);
}

// The dialog has no parent; the Forms registry keeps it.
void OpenSettings() { frmDicoSettingsTransl::Open(); }

} // namespace TranslationExercise
