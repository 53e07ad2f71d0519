#include "controls/ControlFactory.h"
#include "controls/ItemStatusCell.h"
#include "controls/TypedAnswerItem.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString BoxText(QWidget* box) {
    auto* lines = qobject_cast<QPlainTextEdit*>(box);
    return lines ? lines->toPlainText() : box->property("text").toString();
}

} // namespace

TEST(AnswerItems, AwkwardTextsAndANullSolutionGoThroughTheWholeCycleOfEveryItem) {
    // A tab typed would check the answer: the items' own tests put one into the box.
    const QString awkward = QStringLiteral("<b>isn\u2019t</b> & \"it\" ") + QStringLiteral("x").repeated(1000);
    for (const char* name : {"UCpast", "UcSndNormal", "UCDico", "UcPastLong", "UcSingleLine", "UcPastLong1Line"}) {
        QWidget window;
        window.resize(700, 60);
        auto* item = qobject_cast<TypedAnswerItem*>(
            ControlFactory::Create(QStringLiteral("tvObjDemo.") + QLatin1String(name), &window));
        ASSERT_NE(item, nullptr) << name;
        window.show();
        QApplication::setActiveWindow(&window);
        item->setSolution(QString());
        item->SetFocus();
        QWidget* box = QApplication::focusWidget();
        ASSERT_NE(box, nullptr) << name;
        ASSERT_TRUE(item->isAncestorOf(box)) << name;

        for (const QChar c : awkward) {
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        EXPECT_TRUE(awkward.endsWith(BoxText(box), Qt::CaseInsensitive)) << name << ": typed as plain text";
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(item->State(), ItemState::Wrong) << name;
        QTest::mouseClick(item->findChild<ItemStatusCell*>(), Qt::LeftButton, Qt::NoModifier, QPoint(13, 11));
        EXPECT_EQ(item->State(), ItemState::Corrected) << name;
        EXPECT_EQ(BoxText(box), QString()) << name << ": a Null solution shows as nothing";
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(item->State(), ItemState::Corrected) << name;
    }
}
