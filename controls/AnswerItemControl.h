#pragma once

#include "controls/AnswerItemContract.h"
#include "controls/ControlBase.h"

#include <QString>

// An answer item control: a control on the answer item contract that keeps what a screen stores on it,
// whether the item has been scored and the screen's key of its content row, and whether it is a worked
// example. Each item kind says how it takes the focus and how it becomes an example.
class AnswerItemControl : public ControlBase, public AnswerItem {
    Q_OBJECT

public:
    bool Counted() const override { return counted_; }
    void setCounted(bool Counted) override { counted_ = Counted; }
    bool Shown() const override { return isVisible(); }
    bool IsExample() const override { return isExample_; }

    // The screen's key of the content row; stored only.
    QString Reference() const { return reference_; }
    void setReference(const QString& Reference) { reference_ = Reference; }

protected:
    using ControlBase::ControlBase;

    void setIsExample(bool IsExample) { isExample_ = IsExample; }

private:
    bool counted_ = false;
    bool isExample_ = false;
    QString reference_;
};
