/*
 * Checks that DoEvents runs posted events and can still be used after a handler throws. The first
 * User event makes the receiver throw out of DoEvents, and a second posted event is still
 * delivered by the next call.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <stdexcept>

#include "common/DoEvents.h"

namespace {

// Counts the events it is given; throws from the first one while told to.
class Receiver : public QObject {
public:
    bool throwing = false;
    int received = 0;

protected:
    bool event(QEvent* e) override {
        // Only User events are counted; every other event goes to QObject, so the object still
        // handles them as usual.
        if (e->type() != QEvent::User) return QObject::event(e);
        ++received;
        if (throwing) {
            throwing = false;
            throw std::runtime_error("handler failed");
        }
        return true;
    }
};

TEST(DoEvents, RunsPendingEventsAgainAfterAHandlerThrew) {
    Receiver receiver;
    receiver.throwing = true;
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    EXPECT_THROW(DoEvents(), std::runtime_error);
    ASSERT_EQ(receiver.received, 1);

    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    DoEvents();
    EXPECT_EQ(receiver.received, 2) << "the pump stays usable after a handler threw out of it";
}

} // namespace
