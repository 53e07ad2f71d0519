#pragma once

#include <QtGlobal>

#include <optional>

// What the menus and the screen switch read of a running exam paper: whether one runs, its clock and its
// keys in the "Exam" menu. The exam model lies above the navigation and holds the paper; it names the reader
// of its exam mode here. Until it has, no paper runs.
namespace mdlMenu {

struct ExamMode {
    bool IsActive = false;
    // The paper's start on the steady clock, in milliseconds; empty before any paper has run.
    std::optional<qint64> StartTime;
    // The paper's length in seconds.
    qint32 TimeLimit = 0;
    // Key of the running exam among the entries of the exam menu "3".
    qint32 ExamMenuKey = 0;
    // Key of the running paper among the entries of menu "3:1".
    qint32 PaperMenuKey = 0;
};

using ExamModeReader = ExamMode (*)();

// Names how exam mode is read; returns the reader it replaces (none at first).
ExamModeReader SetExamModeReader(ExamModeReader Reader);

// The exam mode as the reader gives it; no paper runs when no reader is named.
ExamMode CurrentExamMode();

} // namespace mdlMenu
