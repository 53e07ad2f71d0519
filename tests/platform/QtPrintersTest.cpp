// A failing comparison of Qt values names them as text, so that the message says what differed.
#include <QByteArray>
#include <QColor>
#include <QDate>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TableRows.h"

namespace {

// One row: the text gtest printed for a Qt value and the text it must be.
struct Shown {
    std::string printed;
    std::string expected;
};

TEST(QtPrinters, ShowEachComparedQtValueAsText) {
    // QByteArray shows a non-printable byte as a \x escape, and QColor shows its alpha, red, green
    // and blue as fractions, so 255 appears as 1.
    const std::vector<Shown> cases{
        {::testing::PrintToString(QString("Caf\u00e9 \"au\" lait")), "\"Caf\u00e9 \\\"au\\\" lait\""},
        {::testing::PrintToString(QStringList{"one", "two"}), "{ \"one\", \"two\" }"},
        {::testing::PrintToString(QChar(u'E')), "'E'"},
        {::testing::PrintToString(QByteArray("ab\x01")), "\"ab\\x01\""},
        {::testing::PrintToString(QVariant(QString("x"))), "QVariant(QString, \"x\")"},
        {::testing::PrintToString(QVariant()), "QVariant(Invalid)"},
        {::testing::PrintToString(QColor(255, 0, 0)), "QColor(ARGB 1, 1, 0, 0)"},
        {::testing::PrintToString(QPoint(3, -4)), "QPoint(3,-4)"},
        {::testing::PrintToString(QSize(10, 20)), "QSize(10, 20)"},
        {::testing::PrintToString(QRect(1, 2, 10, 20)), "QRect(1,2 10x20)"},
        {::testing::PrintToString(QList<QRect>{QRect(0, 0, 1, 1)}), "{ QRect(0,0 1x1) }"},
        {::testing::PrintToString(QDate(2024, 5, 7)), "QDate(\"2024-05-07\")"},
        {::testing::PrintToString(QTime(9, 0)), "QTime(\"09:00:00.000\")"},
    };
    for (const Shown& c : cases) {
        // RowName labels the trace with the row being checked, so a failure says which value was
        // printed wrong.
        SCOPED_TRACE(testsupport::RowName(cases, c));
        EXPECT_EQ(c.printed, c.expected);
    }
}

TEST(QtPrinters, AMismatchMessageShowsBothTexts) {
    // EXPECT_NONFATAL_FAILURE passes only if the inner check fails with a message containing the
    // given text, here the printed right-hand value.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(QString("left"), QString("right")), "\"right\"");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(QStringList{"a"}, QStringList{"b"}), "{ \"b\" }");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(QVariant(1), QVariant(QString("1x"))), "QVariant(QString, \"1x\")");
}

} // namespace
