#include "exams/clsQuestion.h"

#include "common/CheckAnswer.h"
#include "common/LetterLine.h"
#include "common/NoWordAnswer.h"
#include "common/TrimBlanks.h"
#include "platform/AppError.h"
#include "platform/Codepage.h"
#include "platform/ErrorNumbers.h"

#include <charconv>
#include <string>

using mdlCommon::TrimBlanks;
using namespace mdlCommonObjects;

namespace {

enum class Rule { None, Letter, Number, Text, TwoLevelText, ErrorLine, ByAnswerKind };

struct KeyRule {
    const char* key;
    Rule rule;
};

// The reading parts answered on one-letter lines (parts 1, 3 and 4) share the letter rule.
constexpr KeyRule kRules[] = {
    {"1-1", Rule::Letter},
    {"1-3", Rule::Letter},
    {"1-4", Rule::Letter},
    {"1-2", Rule::Number},
    {"3-1", Rule::Number},
    {"3-2", Rule::Text},
    {"3-5", Rule::Text},
    {"3-3", Rule::TwoLevelText},
    {"3-4", Rule::ErrorLine},
    // The listening paper's parts may show on any screen that keeps exam answers.
    {"4-1", Rule::ByAnswerKind},
    {"4-2", Rule::ByAnswerKind},
    {"4-3", Rule::ByAnswerKind},
    {"4-4", Rule::ByAnswerKind},
};

// The list separator each text rule states; it takes part in no result.
const QString kTextListSeparator = QStringLiteral(",");
const QString kTwoLevelListSeparator = QStringLiteral("$");

// The key of a paper part: the paper number, "-" and the part number, as in "1-4".
QString PaperPartKey(qint32 PaperNr, qint32 PartNr) { return QStringLiteral("%1-%2").arg(PaperNr).arg(PartNr); }

Rule RuleOf(const QString& key) {
    for (const KeyRule& entry : kRules) {
        if (key == QLatin1String(entry.key)) return entry.rule;
    }
    return Rule::None;
}

// The typed answer is read as the answer items read it, so that the paper scores what the item showed as
// right. A box left empty was never answered: on a paper an item gives "-" for a box the learner checked
// empty, so an answer of no word is never empty here, and blank papers earn nothing.
bool Accepts(const QString& Answer, const QString& Solution, const QString& ListSeparator, const AfterGap& After,
             Wording Words = Wording::Own) {
    if (PreparedAnswer(Answer).isEmpty()) return false;
    return CheckAnswer(NoWordAnswer(Answer), Solution, ListSeparator, kAlternativeSeparator, CompareMode::Lenient,
                       After, Words);
}

qint32 TextPoints(const QString& UserAnswer, const QString& Solution, const AfterGap& After,
                  Wording Words = Wording::Own) {
    return Accepts(UserAnswer, Solution, kTextListSeparator, After, Words) ? 1 : 0;
}

// The value of the number Text begins with: blanks are skipped, an optional sign, digits with an optional
// decimal point and an optional exponent (E or D); reading stops at the first character that cannot
// continue the number. 0 when Text begins with no number, or its number lies beyond a double.
double NumericValue(const QString& Text) {
    std::string s = QString(Text).remove(u' ').toStdString();
    const auto digitsFrom = [&](size_t at) {
        while (at < s.size() && s[at] >= '0' && s[at] <= '9') ++at;
        return at;
    };
    size_t start = 0;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) start = 1;
    size_t end = digitsFrom(start);
    bool digits = end > start;
    if (end < s.size() && s[end] == '.') {
        const size_t fraction = digitsFrom(end + 1);
        digits = digits || fraction > end + 1;
        end = fraction;
    }
    if (!digits) return 0;
    if (end < s.size() && (s[end] == 'E' || s[end] == 'e' || s[end] == 'D' || s[end] == 'd')) {
        size_t power = end + 1;
        if (power < s.size() && (s[power] == '+' || s[power] == '-')) ++power;
        const size_t powerEnd = digitsFrom(power);
        if (powerEnd > power) {
            s[end] = 'e';
            end = powerEnd;
        }
    }
    // from_chars takes no "+" sign.
    const size_t first = s[0] == '+' ? 1 : 0;
    double value = 0;
    std::from_chars(s.data() + first, s.data() + end, value);
    return value;
}

// The letter answer: A chooses option 0, B option 1 and so on, by the Windows-1252 code of the answer's
// first character. A solution stored as the letter itself (as the reading screens' answer lines hold it) is
// compared with the answer as the answer line compares them. An answer of more than one character is no
// answer of a one-letter line and earns nothing, whichever of its letters is right. The answer is read as
// the comparison reads it: blanks around it and letter case do not count.
qint32 LetterPoints(const QString& UserAnswer, const QString& Solution) {
    const QString answer = PreparedAnswer(UserAnswer);
    if (answer.isEmpty() || !FitsLetterLine(answer)) return 0;
    const QString stored = TrimBlanks(Solution);
    if (!stored.isEmpty() && stored.front().isLetter()) return TextPoints(UserAnswer, Solution, AfterGap{});
    const int code = static_cast<unsigned char>(platform::ToCp1252(answer.toUpper()).front());
    return NumericValue(Solution) == code - 'A' ? 1 : 0;
}

// The number of the chosen option against the number of the right one. An empty answer chose nothing,
// so it is not option 0.
qint32 NumberPoints(const QString& UserAnswer, const QString& Solution) {
    if (TrimBlanks(Solution).isEmpty() || PreparedAnswer(UserAnswer).isEmpty()) return 0;
    return NumericValue(UserAnswer) == NumericValue(Solution) ? 1 : 0;
}

} // namespace

void clsQuestion::Check(qint32 aPaperNr, qint32 aPartNr) {
    points_ = 0;
    if (isExample_) return;
    points_ = rulePoints(PaperPartKey(aPaperNr, aPartNr));
}

qint32 clsQuestion::rulePoints(const QString& key) const {
    switch (RuleOf(key)) {
    case Rule::Letter:
        return LetterPoints(userAnswer_, solution_);
    case Rule::Number:
        return NumberPoints(userAnswer_, solution_);
    case Rule::Text:
        return TextPoints(userAnswer_, solution_, after_);
    case Rule::ByAnswerKind:
        return kind_ == AnswerKind::OptionNumber ? NumberPoints(userAnswer_, solution_)
                                                 : TextPoints(userAnswer_, solution_, after_);
    case Rule::TwoLevelText:
        if (Accepts(userAnswer_, solution_, kTwoLevelListSeparator, after_)) return 2;
        return !TrimBlanks(halfSolution_).isEmpty() &&
                       Accepts(userAnswer_, halfSolution_, kTwoLevelListSeparator, after_)
                   ? 1
                   : 0;
    case Rule::ErrorLine:
        // The extra word is named as it stands in its line.
        if (TrimBlanks(solution_).isEmpty()) return 0;
        return TextPoints(userAnswer_, solution_, after_, Wording::AsShown);
    case Rule::None:
        break;
    }
    return 0;
}

qint32 clsQuestion::MostPoints(qint32 aPaperNr, qint32 aPartNr) const {
    if (isExample_) return 0;
    switch (RuleOf(PaperPartKey(aPaperNr, aPartNr))) {
    case Rule::None:
        return 0;
    case Rule::TwoLevelText:
        return 2;
    case Rule::Letter:
    case Rule::Number:
    case Rule::Text:
    case Rule::ErrorLine:
    case Rule::ByAnswerKind:
        break;
    }
    return 1;
}

void clsQuestion::InitQuestion(qint32 aQuestionNr, const QString& aSolution, const QString& aHalfSolution) {
    if (initialized_) {
        throw platform::AppError(platform::Err::ObjectError, QStringLiteral("Assert : Assertion error"),
                                 QStringLiteral("clsQuestion : object must not be initialized twice"));
    }
    questionNr_ = aQuestionNr;
    solution_ = aSolution;
    halfSolution_ = aHalfSolution;
    initialized_ = true;
}
