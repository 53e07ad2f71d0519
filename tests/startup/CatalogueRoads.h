#pragma once

// The papers and the practice layouts of the shipped catalogue, as the content database files them: the
// lists the tests of the roads into the program's screens go over.

#include <QMap>
#include <QString>

#include <algorithm>
#include <optional>

#include "common/mdlExamsCommon.h"
#include "navigation/ExerciseRow.h"
#include "navigation/ScreenSwitch.h"
#include "platform/Database.h"

namespace startuptest {

// A part of a paper as the catalogue files it, with the captions of its leaf in the "Exam" menu.
struct PaperPart {
    qint32 Part = 0;
    QString Exercise;
    QString Caption;
};
struct Paper {
    QString Exam;  // caption of the exam
    QString Title; // caption of the paper
    QList<PaperPart> Parts;
};
// The first practice exercise of a layout that has a screen.
struct Practice {
    QString Layout;
    QString Exercise;
    ExerciseRow Row;
    QString Screen;
};

inline QString MenuCaption(platform::Database& Db, const QString& MenuID, qint32 Key) {
    platform::Recordset rows = Db.OpenRecordset("SELECT Caption FROM Menu WHERE MenuID = ? AND Key = ?", {MenuID, Key});
    return rows.IsEOF() ? QString() : rows.Fields(0).ToString();
}

// Each paper of each exam with its parts, as the catalogue files the exam exercises under the units of the
// paper's parts.
inline QList<Paper> Papers(platform::Database& Db) {
    QMap<QString, Paper> papers;
    platform::Recordset rows =
        Db.OpenRecordset("SELECT CAST(SUBSTR(e.ExamMode, 5) AS INTEGER) AS Exam, e.Theme, u.ExamPart, e.Description_1 "
                         "FROM Exercises e JOIN Units u ON u.Theme = e.Theme AND u.UnitID = e.UnitID "
                         "WHERE e.ExamMode LIKE 'EXAM%' AND u.ExamPart > 0 ORDER BY Exam, e.Theme, u.ExamPart");
    for (; !rows.IsEOF(); rows.MoveNext()) {
        const qint32 exam = rows.Fields("Exam").ToInt();
        const QString theme = rows.Fields("Theme").ToString();
        Paper& paper = papers[QStringLiteral("%1 %2").arg(exam).arg(theme)];
        paper.Exam = MenuCaption(Db, "3", exam);
        for (platform::Recordset titles = Db.OpenRecordset("SELECT Caption FROM Menu WHERE MenuID = '3:1'");
             !titles.IsEOF(); titles.MoveNext()) {
            const QString title = titles.Fields(0).ToString();
            if (mdlExamsCommon::PaperNumber(title) == mdlExamsCommon::PaperNumber(theme)) paper.Title = title;
        }
        const qint32 part = rows.Fields("ExamPart").ToInt();
        paper.Parts.append({part, rows.Fields("Description_1").ToString(), MenuCaption(Db, "3:2", part)});
    }
    return papers.values();
}

// One practice exercise of each layout of the catalogue that a screen of the program shows.
inline QList<Practice> Practices(platform::Database& Db) {
    QList<Practice> practices;
    platform::Recordset rows =
        Db.OpenRecordset("SELECT Layout, Description_1 FROM Exercises WHERE ExamMode NOT LIKE 'EXAM%' AND Layout <> '' "
                         "ORDER BY Theme, UnitID, ExerciseID");
    for (; !rows.IsEOF(); rows.MoveNext()) {
        const QString layout = rows.Fields("Layout").ToString();
        if (std::any_of(practices.cbegin(), practices.cend(), [&](const Practice& p) { return p.Layout == layout; }))
            continue;
        const QString name = rows.Fields("Description_1").ToString();
        const std::optional<ExerciseRow> row = FindExerciseRow(Db, ExerciseTable::Exercises, name);
        if (!row) continue;
        const bool listening = row->Theme.compare("Listening", Qt::CaseInsensitive) == 0;
        const QString screen = mdlMenu::FindLayoutForm(layout, listening, true);
        if (mdlMenu::IsScreenAvailable(screen)) practices.append({layout, name, *row, screen});
    }
    return practices;
}

} // namespace startuptest
