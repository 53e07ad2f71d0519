#include "navigation/MenuExamMode.h"

#include <utility>

namespace mdlMenu {

namespace {

// Set before main, from the exam model's own start, so it is made before any code runs.
constinit ExamModeReader gExamModeReader = nullptr;

} // namespace

ExamModeReader SetExamModeReader(ExamModeReader Reader) { return std::exchange(gExamModeReader, Reader); }

ExamMode CurrentExamMode() { return gExamModeReader ? gExamModeReader() : ExamMode{}; }

} // namespace mdlMenu
