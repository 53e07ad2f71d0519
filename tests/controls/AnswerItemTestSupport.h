#pragma once

// Driving and reading the typed answer items in tests: a shown, active window holding the item, keys
// typed into the item's answer box, clicks on its status cell, and what the status cell shows.
#include "controls/ItemStatusCell.h"
#include "controls/LibraryPictures.h"
#include "controls/Palette.h"

#include "ControlTestSupport.h"

#include <QApplication>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace itemtest {

// The status cell as it should look: its back, and the picture of state at its place (the Open picture is
// drawn, not loaded, so it is not compared here).
inline QImage ExpectedCell(QSize size, int pictureLeft, ItemState state, bool whiteBack) {
    QImage expected(size, QImage::Format_ARGB32_Premultiplied);
    expected.fill(controltest::Bgr(whiteBack ? Palette::White : Palette::BlueGrey));
    QPainter painter(&expected);
    constexpr int Ids[] = {0, 5, 1, 2};
    const QPixmap picture = LibraryPicture(Ids[int(state)], QStringLiteral("SMILIES"));
    painter.drawPixmap(state == ItemState::Wrong ? QPoint(4, 1) : QPoint(pictureLeft, 0), picture);
    return expected;
}

// Whether area holds a dark pixel: navy text on the white boxes, smoothed at its edges.
inline bool ShowsText(const QImage& picture, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c.red() < 128 && c.green() < 128) return true;
        }
    }
    return false;
}

// Whether colour is white or nearly so, as the smoothed edge of a thin white line.
inline bool Whitish(const QColor& colour) { return colour.red() > 200 && colour.green() > 200 && colour.blue() > 200; }

inline bool SameImage(const QImage& a, const QImage& b) {
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

// The arguments of each Solved raised, as (Success, MoveOn) pairs of integers.
inline std::vector<std::pair<int, bool>> Raised(const QSignalSpy& spy) {
    std::vector<std::pair<int, bool>> raised;
    for (const QList<QVariant>& arguments : spy) {
        raised.emplace_back(arguments.at(0).toInt(), arguments.at(1).toBool());
    }
    return raised;
}

using Solved = std::vector<std::pair<int, bool>>;

// A window with the item under test placed in it, shown and active, so that focus changes are real.
template <class Item>
class ItemTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(700, 80);
        item = new Item(&window);
        item->move(10, 10);
        window.show();
        QApplication::setActiveWindow(&window);
    }

    ItemStatusCell* Cell() const { return item->template findChild<ItemStatusCell*>(); }

    void Type(const QString& text) { QTest::keyClicks(item->TextBox(), text); }
    void Enter() { QTest::keyClick(item->TextBox(), Qt::Key_Return); }
    void Answer(const QString& text) {
        Type(text);
        Enter();
    }
    // A click in the middle of the picture the status cell shows.
    void ClickStatus() {
        const QPoint centre = Cell()->Picture() == ItemState::Wrong ? QPoint(13, 11) : QPoint(13, 10);
        QTest::mouseClick(Cell(), Qt::LeftButton, Qt::NoModifier, centre);
    }

    // A wrong answer checked: Solved(0, false), the item Wrong with the Wrong picture, and the answer
    // selected only after the host's handler ran, so that typing replaces it.
    void ExpectWrongSelectedAfterTheHandler(const QSignalSpy& solved, const QString& wrong) {
        bool selectedInHandler = true;
        const QMetaObject::Connection watch = QObject::connect(
            item, &Item::Solved, item, [&] { selectedInHandler = item->TextBox()->hasSelectedText(); });
        Answer(wrong);
        QObject::disconnect(watch);
        EXPECT_EQ(Raised(solved), (Solved{{0, false}}));
        EXPECT_FALSE(selectedInHandler) << "selected after the handler ran";
        EXPECT_EQ(item->TextBox()->selectedText(), wrong);
        EXPECT_EQ(item->State(), ItemState::Wrong);
        EXPECT_TRUE(SameImage(controltest::Picture(Cell()), ExpectedCell(Cell()->size(), 0, ItemState::Wrong, false)));
    }

    // "?" over typed: Solved(0, true) with revealed already in the box, the item Corrected; afterReveal checks
    // the item's own looks. Another text checked then is put back as revealed without a Solved.
    void ExpectRevealThenAQuietPutBack(const QSignalSpy& solved, const QString& typed, const QString& revealed,
                                       const std::function<void()>& afterReveal = {}) {
        QString boxInHandler;
        const QMetaObject::Connection watch =
            QObject::connect(item, &Item::Solved, item, [&] { boxInHandler = item->TextBox()->text(); });
        Type(typed);
        ClickStatus();
        QObject::disconnect(watch);
        EXPECT_EQ(Raised(solved), (Solved{{0, true}}));
        EXPECT_EQ(boxInHandler, revealed) << "the solution is in the box before Solved";
        EXPECT_EQ(item->State(), ItemState::Corrected);
        if (afterReveal) afterReveal();

        item->TextBox()->setText(QStringLiteral("something else"));
        Enter();
        EXPECT_EQ(item->TextBox()->text(), revealed) << "a check puts the solution back";
        EXPECT_EQ(solved.count(), 1) << "quietly";
    }

    QWidget window;
    Item* item = nullptr;
};

} // namespace itemtest
