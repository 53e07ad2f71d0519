#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Run-time creation of the library's controls by class name, as "tvObjDemo.UcButton" (the library's
// name, a dot and the class; letter case is ignored). Each control registers itself in its own source file
// with a ControlRegistration.
namespace ControlFactory {

using Creator = QWidget* (*)(QWidget* parent);

inline constexpr auto LibraryName = "tvObjDemo";

void Register(const QString& className, Creator create);

bool Knows(const QString& progId);

// The progId of every registered control, in lower case and in alphabetical order.
QStringList Names();

// A new control of the class named by progId, owned by parent. An unknown name raises AppError 711
// "Invalid class string".
QWidget* Create(const QString& progId, QWidget* parent = nullptr);

} // namespace ControlFactory

template <class Control>
struct ControlRegistration {
    explicit ControlRegistration(const char* className) {
        ControlFactory::Register(QString::fromLatin1(className),
                                 [](QWidget* parent) -> QWidget* { return new Control(parent); });
    }
};
