#include "exercises/frmMultipleChoice.h"
#include "exercises/ItemFrame.h"

#include "app/mdlGlobalConst.h"
#include "controls/DesignArea.h"
#include "controls/TolvaneMenu.h"
#include "controls/Uc4Choice.h"
#include "controls/UcPageControl.h"
#include "exams/ExamState.h"

namespace mcq = MultipleChoiceQuestions;

namespace {

// Where the page frames stand in the design area, and the gap under each item and above the pager.
constexpr int kChoiceFrameTop = 150;
constexpr int kGap = 6;

} // namespace

frmMultipleChoice::frmMultipleChoice() : ExerciseScreenBase({"frmMultipleChoice", "ID: uoem.", true}) {}

void frmMultipleChoice::LayOut() {
    for (std::size_t i = 0; i < mc_.size(); ++i) {
        mc_[i] = new Uc4Choice(this);
    }
    const QSize item = mc_.front()->size();
    const int pitch = item.height() + kGap;

    QList<QWidget*> pages;
    for (std::size_t p = 0; p < frames_.size(); ++p) {
        QWidget* frame = NewItemFrame(this, QStringLiteral("Frame%1").arg(p + 1));
        frame->setGeometry(
            InArea(QRect(DesignArea::ItemFrameLeft, kChoiceFrameTop, item.width(), pitch * mcq::PerPage)));
        frames_[p] = frame;
        pages << frame;
    }

    for (std::size_t i = 0; i < mc_.size(); ++i) {
        Uc4Choice* choice = mc_[i];
        const int number = int(i) + 1;
        const mcq::Place place = mcq::PlaceOf(number);
        choice->setObjectName(QStringLiteral("mc%1").arg(number));
        choice->setParent(Frame(place.Page));
        choice->move(0, pitch * (place.Position - 1));
        choice->setNumber(short(number));
        choice->hide();
        // Options take no keys, so the answered question keeps the focus.
        connect(choice, &Uc4Choice::Solved, this,
                [this, i](bool Success, bool) { CountAnswer(mc_, int(i), Success, false); });
    }

    UcPageControl* pager = AddPages(pages);
    const QRect first = Frame(1)->geometry();
    pager->move(first.left() + item.width() - pager->width(), first.bottom() + 1 + kGap);
    pager->hide();
    // The pointer moving over the window or a page frame (which passes its moves on) drops the pager's hover
    // look.
    setMouseTracking(true);
}

platform::Recordset frmMultipleChoice::InitializeRS() {
    // Multiple-choice practice of Use of English is filed under the units of "mixed exercises": the bar's
    // title names that unit. It is set before the rows are read, as the message about missing rows quotes it.
    if (Theme().compare(QLatin1String("use of english"), Qt::CaseInsensitive) == 0) {
        mdlGlobalConst::EnsureDBOpen();
        const QString unit = ExerciseCatalogue::UnitTitle(*mdlGlobalConst::gDatabase, QStringLiteral("mixed exercises"),
                                                          CatalogueRow().UnitID);
        Menu()->setTitel(unit.trimmed() + " : " + ExName());
    }
    return ExerciseScreenBase::InitializeRS();
}

void frmMultipleChoice::FillInDetails(platform::Recordset& Rows) {
    // Read first: content the screen cannot show fails before any item changes.
    const std::vector<mcq::Question> questions = mcq::Read(Rows, mcq::LayoutOf(Theme()));
    for (QWidget* frame : frames_) frame->hide();
    Page()->hide();

    questionCount_ = int(questions.size());
    const bool examMode = mdlExams::GetExamState().IsActive;
    for (std::size_t i = 0; i < mc_.size(); ++i) {
        Uc4Choice* choice = mc_[i];
        // An item left over from a longer exercise before would still stand on the first pages.
        if (i >= questions.size()) {
            choice->hide();
            continue;
        }
        const mcq::Question& question = questions[i];
        choice->Clean();
        choice->setIsInExamMode(examMode);
        choice->show();
        choice->setQuestion(question.Text);
        choice->setSolution0(question.Options[0]);
        choice->setSolution1(question.Options[1]);
        choice->setSolution2(question.Options[2]);
        choice->setSolution3(question.Options[3]);
        choice->setSolution(question.Solution);
        choice->setReference(question.Reference);
    }
}

void frmMultipleChoice::ShowFirstPage() { ShowFirstOf(mcq::PageCount(questionCount_)); }

QList<ExerciseScreenBase::HelpQuestion> frmMultipleChoice::HelpQuestions() {
    QList<HelpQuestion> questions;
    const int first = mcq::FirstOnPage(Page()->CurrentPage());
    for (int number = first; number < first + mcq::PerPage; ++number) {
        questions.append({"Question " + QString::number(number), mc(number)->Reference()});
    }
    return questions;
}

void frmMultipleChoice::mouseMoveEvent(QMouseEvent* event) {
    if (Page()) Page()->Clean();
    ExerciseScreenBase::mouseMoveEvent(event);
}
