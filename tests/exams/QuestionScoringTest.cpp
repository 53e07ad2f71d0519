#include "exams/clsQuestion.h"

#include "platform/AppError.h"
#include "platform/ErrorNumbers.h"

#include <gtest/gtest.h>

namespace {

struct Part {
    qint32 paper, part;
};

TEST(QuestionScoring, AReadingLineEarnsItsPointOnlyWithOneLetter) {
    // The parts answered on one-letter lines: a right letter earns the point; an answer of more than one
    // character earns nothing, whichever of its letters is right, so no hedge pays.
    const struct {
        QString solution, answer;
        int points;
    } cases[] = {
        {"D", "D", 1},     {"D", "d", 1},  {"D", "A,D", 0}, {"D", "D,A", 0},  {"D", "AD", 0},  {"D", "A D", 0},
        {"D", "", 0},      {"D", "D.", 0}, {"D", "A", 0},   {"B;E", "E", 1},  {"B;E", "B", 1}, {"B;E", "E,B", 0},
        {"B;E", "B;E", 0}, {"3", "D", 1},  {"3", "DA", 0},  {"3", "ABCD", 0},
    };
    for (const Part key : {Part{1, 1}, Part{1, 3}, Part{1, 4}}) {
        for (const auto& c : cases) {
            clsQuestion question;
            question.InitQuestion(1, c.solution);
            question.setUserAnswer(c.answer);
            question.Check(key.paper, key.part);
            EXPECT_EQ(question.Points(), c.points) << key.paper << "-" << key.part << ": '" << c.answer.toStdString()
                                                   << "' against '" << c.solution.toStdString() << "'";
        }
    }
}

TEST(QuestionScoring, PointsByTheRuleOfThePaperPart) {
    const struct {
        Part key;
        QString solution, answer;
        int points;
        QString half = {};
    } cases[] = {
        // Letter answers: A is option 0; blanks and letter case count as in the comparison.
        {{1, 1}, "0", "A", 1},
        {{1, 1}, "0", "a", 1},
        {{1, 1}, "1", "B", 1},
        {{1, 1}, "1", " B", 1},
        {{1, 1}, "1", "\u00a0B ", 1},
        {{1, 1}, "1", " C", 0},
        {{1, 1}, "0", "", 0},
        {{1, 1}, "0", "   ", 0},
        {{1, 3}, "3", "D", 1},
        {{1, 3}, "3", "C", 0},
        // A stored letter is compared with the letter typed, as the answer line itself compares them.
        {{1, 1}, "B", "B", 1},
        {{1, 1}, "B", "A", 0},
        {{1, 1}, "b", "B", 1},
        {{1, 1}, "B", "", 0},
        {{1, 3}, "C", "C", 1},
        {{1, 3}, "C", "D", 0},
        // Number answers.
        {{3, 1}, "2", "2", 1},
        {{3, 1}, "2", " 2.0", 1},
        {{3, 1}, "2", "3", 0},
        {{3, 1}, "0", "-1", 0},
        {{3, 1}, "0", "", 0},
        {{1, 2}, "0", "  ", 0},
        {{1, 2}, "", "0", 0},
        {{1, 2}, " ", "2", 0},
        {{1, 2}, "1.5e1", "15", 1},
        // Text answers.
        {{3, 2}, "went; has gone", "Has gone.", 1},
        {{3, 5}, "went", "gone", 0},
        {{3, 5}, "went;", "", 0},
        // "-" and an empty box say that no word is needed, as on the answer items.
        {{3, 2}, "0", "-", 1},
        {{3, 5}, "0; the", "", 0},
        {{3, 5}, "went", "-", 0},
        {{3, 3}, "0", "-", 2},
        {{3, 3}, "went", "-", 1, "0"},
        // Full and half solutions.
        {{3, 3}, "went", "went", 2, "gone"},
        {{3, 3}, "went", "gone", 1, "gone"},
        {{3, 3}, "went", "", 0, "gone"},
        {{3, 3}, "went", "went", 2, ""},
        {{3, 3}, "went", "gone", 0, ""},
        {{3, 3}, "went", "", 0, ""},
        {{3, 3}, "went", "", 0, " "},
        // Error lines: "-" stands for "0".
        {{3, 4}, "0", "-", 1},
        {{3, 4}, "0", "0", 1},
        {{3, 4}, "0", " -", 1},
        {{3, 4}, "0", "- ", 1},
        {{3, 4}, "0", " - ", 1},
        {{3, 4}, "0", "-\u00a0", 1},
        {{3, 4}, "0", "\u00a0", 0},
        {{3, 4}, "0", "", 0},
        {{3, 4}, "the", "the", 1},
        {{3, 4}, "the", "-", 0},
        {{3, 4}, "", "", 0},
        {{3, 4}, "  ", "-", 0},
        // Parts without a rule.
        {{2, 1}, "B", "B", 0},
        {{4, 1}, "0", "A", 0},
        {{5, 3}, "went", "went", 0},
        {{1, 5}, "0", "A", 0},
        {{3, 6}, "went", "went", 0},
        {{-1, 1}, "0", "A", 0},
    };
    for (const auto& c : cases) {
        clsQuestion question;
        question.InitQuestion(1, c.solution, c.half);
        question.setUserAnswer(c.answer);
        question.Check(c.key.paper, c.key.part);
        EXPECT_EQ(question.Points(), c.points) << c.key.paper << "-" << c.key.part << ": '" << c.answer.toStdString()
                                               << "' against '" << c.solution.toStdString() << "'";
        question.Check(c.key.paper, c.key.part);
        EXPECT_EQ(question.Points(), c.points) << "checked twice";
    }
}

// The listening paper's parts show on screens of either answer kind: each question is scored by the rule
// of its kind, as the multiple-choice and text parts of the other papers are.
TEST(QuestionScoring, ListeningPartsAreScoredByHowTheirQuestionsAreAnswered) {
    using Kind = clsQuestion::AnswerKind;
    const struct {
        Part key;
        Kind kind;
        QString solution, answer;
        int points;
    } cases[] = {
        {{4, 1}, Kind::OptionNumber, "2", "2", 1},
        {{4, 2}, Kind::OptionNumber, "0", "0", 1},
        {{4, 3}, Kind::OptionNumber, "2", "1", 0},
        {{4, 4}, Kind::OptionNumber, "0", "-1", 0},
        {{4, 4}, Kind::OptionNumber, "0", "", 0},
        {{4, 1}, Kind::Text, "went; has gone", "Has gone.", 1},
        {{4, 2}, Kind::Text, "didn't watch", "did not watch", 1},
        {{4, 3}, Kind::Text, "went", "gone", 0},
        {{4, 4}, Kind::Text, "went", "", 0},
        {{4, 1}, Kind::Text, "2", "2.0", 0},
        // A part the paper does not have, and the papers without a score, stay without a rule.
        {{4, 5}, Kind::OptionNumber, "2", "2", 0},
        {{4, 5}, Kind::Text, "went", "went", 0},
        {{2, 1}, Kind::OptionNumber, "1", "1", 0},
        {{5, 2}, Kind::Text, "went", "went", 0},
        // The other papers keep the rule of their part, whatever the kind.
        {{3, 1}, Kind::Text, "2", "2.0", 1},
        {{3, 2}, Kind::OptionNumber, "went", "went", 1},
    };
    for (const auto& c : cases) {
        clsQuestion question;
        question.InitQuestion(1, c.solution);
        question.setKind(c.kind);
        question.setUserAnswer(c.answer);
        question.Check(c.key.paper, c.key.part);
        EXPECT_EQ(question.Points(), c.points) << c.key.paper << "-" << c.key.part << ": '" << c.answer.toStdString()
                                               << "' against '" << c.solution.toStdString() << "'";
    }
    clsQuestion fresh;
    EXPECT_EQ(fresh.Kind(), Kind::Text) << "a question is typed unless its screen says otherwise";
}

TEST(QuestionScoring, AnExampleNeverScores) {
    clsQuestion question;
    question.InitQuestion(0, "0");
    question.setUserAnswer("A");
    question.Check(1, 1);
    ASSERT_EQ(question.Points(), 1);

    question.setIsExample(true);
    EXPECT_EQ(question.Points(), 0) << "reading ignores the stored points";
    question.setPoints(7);
    EXPECT_EQ(question.Points(), 0);
    question.Check(1, 1);
    EXPECT_EQ(question.Points(), 0);

    question.setIsExample(false);
    EXPECT_EQ(question.Points(), 0) << "Check stored 0 for the example";
}

TEST(QuestionScoring, InitializedOnceOnly) {
    clsQuestion question;
    EXPECT_FALSE(question.IsInitialized());
    EXPECT_EQ(question.QuestionNr(), 0);
    EXPECT_EQ(question.Solution(), "");
    EXPECT_EQ(question.Points(), 0);
    question.setUserAnswer("went");
    question.setIsExample(true);

    question.InitQuestion(4, "went; has gone", "gone");
    EXPECT_TRUE(question.IsInitialized());
    EXPECT_EQ(question.QuestionNr(), 4);
    EXPECT_EQ(question.Solution(), "went; has gone");
    EXPECT_EQ(question.HalfSolution(), "gone");
    EXPECT_EQ(question.UserAnswer(), "went") << "the answer is not touched";
    EXPECT_TRUE(question.IsExample());

    try {
        question.InitQuestion(5, "other", "");
        FAIL() << "a second InitQuestion must raise";
    } catch (const platform::AppError& e) {
        EXPECT_EQ(e.Number(), platform::ObjectErrorBase + 1);
        EXPECT_EQ(e.Source(), "Assert : Assertion error");
        EXPECT_EQ(e.Description(), "clsQuestion : object must not be initialized twice");
    }
    EXPECT_EQ(question.QuestionNr(), 4);
    EXPECT_EQ(question.Solution(), "went; has gone");
    EXPECT_EQ(question.HalfSolution(), "gone");
}

} // namespace
