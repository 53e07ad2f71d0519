#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "app/BorderlessDialog.h"
#include "exercises/mdlExams.h"

class QLabel;
class QTableWidget;
class UcButton;
class UcStdHeader;

// The learner's stored exam results, read only: one line per exam with the points of the three scored
// papers and the date the exam was completed. "Close", the title bar's close mark and Escape close it.
class frmExamResults : public BorderlessDialog {
    Q_OBJECT

public:
    frmExamResults(QWidget* parent, const QString& Learner, const QList<ExamResult>& Results);

    // The column headings and the texts of one line: the exam, the points of papers 1, 3 and 4 ("-" while
    // not scored) and the completion date ("not yet" while the exam is not complete).
    static QStringList Headings();
    static QStringList LineOf(const ExamResult& Result);

    UcStdHeader* Header() const { return header_; }
    QLabel* Heading() const { return heading_; }
    QTableWidget* Lines() const { return lines_; }
    UcButton* cmdClose() const { return close_; }

protected:
    void CleanControls() override;

private:
    UcStdHeader* header_;
    QLabel* heading_;
    QTableWidget* lines_;
    UcButton* close_;
};
