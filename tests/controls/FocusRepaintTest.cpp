#include "controls/ControlFactory.h"
#include "controls/LinkStop.h"
#include "support/ScopedDialogSeams.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Counts the paint events of the widget it watches.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget* watched) { watched->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
};

// Whether control paints itself anew as the focus comes to it and as it goes, on a shown window that holds
// another stop for the focus to go to: the frame a focused control draws must come and go with the focus.
QString RepaintFaults(QWidget& window, QWidget* control, QWidget* elsewhere) {
    QString faults;
    elsewhere->setFocus();
    QApplication::processEvents();
    PaintCount paints(control);
    control->setFocus(Qt::TabFocusReason);
    if (!control->hasFocus()) return QStringLiteral("takes no focus");
    if (!QTest::qWaitFor([&] { return paints.count > 0; })) faults += QStringLiteral("not painted on focus in; ");
    paints.count = 0;
    elsewhere->setFocus(Qt::TabFocusReason);
    if (!QTest::qWaitFor([&] { return paints.count > 0; })) faults += QStringLiteral("not painted on focus out");
    window.setFocus();
    return faults;
}

} // namespace

// Every control of the library that Tab reaches frames itself while it has the focus, so each must repaint
// as the focus comes and goes; Qt's own boxes inside them paint their focus themselves.
TEST(FocusRepaintTest, EveryControlTabReachesRepaintsAsTheFocusComesAndGoes) {
    platform::ScopedDialogSeams seams;
    QWidget window;
    window.resize(900, 700);
    auto* elsewhere = new QLineEdit(&window);
    elsewhere->move(0, 650);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    int checked = 0;
    for (const QString& name : ControlFactory::Names()) {
        QWidget* control = ControlFactory::Create(name, &window);
        control->show();
        QList<QWidget*> stops = control->findChildren<QWidget*>();
        stops << control;
        for (QWidget* stop : stops) {
            if (!(stop->focusPolicy() & Qt::TabFocus) || stop->focusProxy() || !stop->isVisible() ||
                !stop->isEnabled() || QByteArray(stop->metaObject()->className()).startsWith('Q')) {
                continue;
            }
            ++checked;
            EXPECT_EQ(RepaintFaults(window, stop, elsewhere), QString())
                << name.toStdString() << " " << stop->metaObject()->className();
        }
        delete control;
    }
    auto* link = new LinkStop(&window);
    link->Cover(QRect(10, 10, 60, 14));
    link->show();
    ++checked;
    EXPECT_EQ(RepaintFaults(window, link, elsewhere), QString()) << "LinkStop";
    EXPECT_GT(checked, 8) << "the controls Tab reaches";
}
