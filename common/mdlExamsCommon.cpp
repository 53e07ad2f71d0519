#include "common/mdlExamsCommon.h"

#include <iterator>

namespace mdlExamsCommon {

namespace {

struct ExamPaper {
    const char* name;
    qint16 parts;
};

constexpr ExamPaper kPapers[] = {
    {"Reading", 4}, {"Writing", 2}, {"Use of English", 5}, {"Listening", 4}, {"Speaking", 4},
};
constexpr int kPaperCount = static_cast<int>(std::size(kPapers));

const ExamPaper* Paper(int PaperNr) {
    return (PaperNr >= 1 && PaperNr <= kPaperCount) ? &kPapers[PaperNr - 1] : nullptr;
}

} // namespace

QString PaperName(int PaperNr) {
    const ExamPaper* paper = Paper(PaperNr);
    return paper ? QString::fromLatin1(paper->name) : QString();
}

qint16 PaperNumber(const QString& Name) {
    for (int nr = 1; nr <= kPaperCount; ++nr) {
        if (Name.compare(QLatin1String(kPapers[nr - 1].name), Qt::CaseInsensitive) == 0) return static_cast<qint16>(nr);
    }
    return 0;
}

qint16 PaperPartCount(int PaperNr) {
    const ExamPaper* paper = Paper(PaperNr);
    return paper ? paper->parts : qint16(0);
}

} // namespace mdlExamsCommon
