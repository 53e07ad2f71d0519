#pragma once

#include "navigation/MenuExamMode.h"

namespace navtest {

// Exam mode as a test sets it: the navigation reads Mode() while this lives, then reads as it did before.
class ScopedExamMode {
public:
    ScopedExamMode() : before_(mdlMenu::SetExamModeReader([] { return mode_; })) {}
    ~ScopedExamMode() {
        mdlMenu::SetExamModeReader(before_);
        mode_ = {};
    }
    ScopedExamMode(const ScopedExamMode&) = delete;
    ScopedExamMode& operator=(const ScopedExamMode&) = delete;

    mdlMenu::ExamMode& Mode() { return mode_; }

private:
    static inline mdlMenu::ExamMode mode_;
    mdlMenu::ExamModeReader before_;
};

} // namespace navtest
