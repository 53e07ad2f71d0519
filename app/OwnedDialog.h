#pragma once

#include <QPointer>

#include <utility>

// A modal dialog whose owner may be deleted while it runs (a timer unloads the screen meanwhile): the
// dialog is the owner's child and goes with it, so the handle watches it and deletes it only while it
// still exists. Every modal dialog with an owner is run through one of these.
template <class Dialog>
class OwnedDialog {
public:
    template <class... Args>
    explicit OwnedDialog(Args&&... args) : dialog_(new Dialog(std::forward<Args>(args)...)) {}
    ~OwnedDialog() { delete dialog_.data(); }
    OwnedDialog(const OwnedDialog&) = delete;
    OwnedDialog& operator=(const OwnedDialog&) = delete;

    Dialog* operator->() const { return dialog_.data(); }
    // False once the dialog is gone with its owner.
    explicit operator bool() const { return !dialog_.isNull(); }

    // Runs the dialog modally; answers whether it still exists afterwards.
    bool exec() {
        dialog_->exec();
        return !dialog_.isNull();
    }

private:
    QPointer<Dialog> dialog_;
};
