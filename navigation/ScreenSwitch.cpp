#include "navigation/ScreenSwitch.h"

#include <QHash>
#include <QVariant>
#include <QWidget>

#include "app/Forms.h"
#include "app/mdlCommon.h"
#include "common/DoEvents.h"
#include "common/mdlError.h"
#include "controls/TolvaneMenu.h"
#include "navigation/ExerciseScreen.h"
#include "navigation/MenuExamMode.h"
#include "navigation/ScreenEvents.h"
#include "navigation/frmMain.h"

namespace mdlMenu {

namespace {

constexpr LayoutChoice One = LayoutChoice::None;
constexpr LayoutChoice ByListening = LayoutChoice::Listening;
constexpr LayoutChoice ByFlag = LayoutChoice::Flag;

QHash<QString, ScreenFactory>& factories() {
    static QHash<QString, ScreenFactory> registered;
    return registered;
}

// Whether a paper ran when the switch loaded the window: a screen builds its items for that, practice cells
// and marks or none. A window the switch did not load carries no mark.
constexpr char kLoadedInExam[] = "loadedInExam";

ExerciseScreen* openScreen(const QString& name) {
    if (name.isEmpty()) return nullptr;
    return dynamic_cast<ExerciseScreen*>(Forms::Find(name));
}

// Whether the open screen was built for another mode than Exam: a paper's part must not open on a practice
// screen, nor a practice exercise on a paper's.
bool BuiltForOtherMode(ExerciseScreen& screen, bool exam) {
    const QVariant loadedInExam = screen.Window()->property(kLoadedInExam);
    return loadedInExam.isValid() && loadedInExam.toBool() != exam;
}

// A screen of that name that is already open and built for this mode, or a new one. One built for the other
// mode goes: at once, or, when it is the caller, at the end of the switch as any caller does.
ExerciseScreen* loadScreen(const QString& name, bool exam, const ExerciseScreen* caller) {
    if (ExerciseScreen* open = openScreen(name)) {
        if (!BuiltForOtherMode(*open, exam)) return open;
        if (open != caller) Forms::Unload(open->Window());
    }
    const auto found = factories().constFind(name);
    if (found == factories().constEnd()) mdlCommon::RaiseError("displayForm", "No screen to load : " + name);
    ExerciseScreen* screen = found.value()();
    screen->Window()->setObjectName(name);
    screen->Window()->setProperty(kLoadedInExam, exam);
    Forms::Add(screen->Window());
    return screen;
}

void unload(ExerciseScreen* screen) { Forms::Unload(screen->Window()); }

// The detail of a failed switch: the screen and the exercise it was to present.
QString switchDetail(const QString& target, const QString& exName) {
    return mdlError::FormDetail(target) + QStringLiteral("\r\nExercise name     : ") + exName;
}

} // namespace

const std::array<LayoutForm, 38> LayoutFormTable = {{
    {"2SingleLine", ByListening, "", ""},
    {"3LineCond", One, "", ""},
    {"3RowTable", One, "", ""},
    {"AddLetter", One, "", ""},
    {"BetterWord", One, "", ""},
    {"Composition", One, "", ""},
    {"dDrillAA", ByListening, "frmHalfSound", ""},
    {"dNat", ByListening, "", "frmNationalities"},
    {"errorCorrection", One, "frmErrorCorrection", ""},
    {"gapFillingAZ", One, "", ""},
    {"letterWP", One, "", ""},
    {"LittleQuiz", One, "", ""},
    {"Long1Line", One, "", ""},
    {"multiCloze", One, "frmMultiCloze", ""},
    {"Multiple Choice", One, "frmMultipleChoice", ""},
    {"openCloze", One, "", ""},
    {"puzzle", One, "frmWordPuzzle", ""},
    {"puzzleLarge", One, "frmWordPuzzleLarge", ""},
    {"puzzleLong", One, "", ""},
    {"readMulti", One, "", ""},
    {"readMulti2", One, "frmReadingMulti2", ""},
    {"RightWrong", One, "", ""},
    {"sentences", One, "frmGrammar", ""},
    {"sentenceTransformation", ByFlag, "", ""},
    {"shortDrill", ByListening, "", "frmShortDrill"},
    {"Countdown", One, "frmCountdown", ""},
    {"SingleLineAdd", One, "", ""},
    {"sMultiChoice", One, "", ""},
    {"sMultiMatch", One, "", ""},
    {"TrueFalse", One, "", ""},
    {"wAssoc", ByListening, "frmSndWordAssociation", ""},
    {"wAssocG", One, "frmNationalities", ""},
    {"word", One, "", ""},
    {"words", One, "", ""},
    {"wordTransformation", One, "", ""},
    {"wTransEx", One, "", ""},
    {"FindLetter", One, "frmFindLetter", ""},
    {"Nationalities", One, "frmNationalities", ""},
}};

QString FindLayoutForm(const QString& Layout, bool IsListening, bool Flag) {
    for (const LayoutForm& row : LayoutFormTable) {
        if (Layout != QLatin1String(row.Layout)) continue;
        switch (row.By) {
        case LayoutChoice::None:
            return QLatin1String(row.Screen);
        case LayoutChoice::Listening:
            return QLatin1String(IsListening ? row.Screen : row.OtherScreen);
        case LayoutChoice::Flag:
            return QLatin1String(Flag ? row.Screen : row.OtherScreen);
        }
    }
    mdlCommon::RaiseError("FindLayoutForm", "Unkown layout : " + Layout);
}

bool IsScreenAvailable(const QString& Name) {
    return !Name.isEmpty() && (factories().contains(Name) || openScreen(Name));
}

ScreenFactory RegisterScreen(const QString& Name, ScreenFactory Factory) {
    ScreenFactory before = factories().value(Name);
    if (Factory) {
        factories().insert(Name, std::move(Factory));
    } else {
        factories().remove(Name);
    }
    return before;
}

ExerciseScreen* displayForm(ExerciseScreen* Caller, const QString& Target, const QString& ExName,
                            const QString& Section, const QString& SpecialString,
                            const std::optional<ExerciseRow>& Row) {
    ExerciseScreen* handed = nullptr;
    mdlError::Guarded("displayForm", switchDetail(Target, ExName), [&] {
        mdlCommon::Assert(Caller && !(ExName.isEmpty() && Section.isEmpty()),
                          "Sorry could not load exercise, insufficient parameters");
        const ExamMode exam = CurrentExamMode();
        ExerciseScreen* target = loadScreen(Target, exam.IsActive, Caller);

        if (TolvaneMenu* bar = target->Menu()) bar->SetExamMode(exam.IsActive, exam.StartTime, exam.TimeLimit);

        target->Window()->show();
        // A click the learner made while the target loaded runs now. One that left either screen for a screen
        // of its own chose again, and that choice stands: this switch builds and fills nothing more.
        const ScreenInUse leaving(Caller->Window()), shown(target->Window());
        DoEvents();
        if (!leaving.Kept()) {
            // The screen of that choice may be this target, reused; any other takes the target's place.
            if (shown.Kept() && shown.Window() != Forms::Front()) Forms::Unload(shown.Window());
            return;
        }
        if (!shown.Kept()) return unload(Caller);

        // The switch goes on with SetData; a screen whose controls failed is reported, not shown half-built
        // without a word.
        try {
            target->LoadControls();
        } catch (...) {
            mdlError::ReportError("displayForm", switchDetail(Target, ExName));
        }

        target->SetData(ExName, Section, SpecialString, Row);
        handed = target;

        if (target != Caller) unload(Caller);
    });
    return handed;
}

QWidget* ReturnToMainScreen(QWidget* Leaving) {
    QWidget* main = Forms::Find("frmMain");
    if (!main) {
        auto* loaded = new frmMain();
        loaded->setAttribute(Qt::WA_DeleteOnClose);
        loaded->Load();
        main = loaded;
    }
    main->showFullScreen();
    if (Leaving && Leaving != main) Forms::Unload(Leaving);
    return main;
}

} // namespace mdlMenu
