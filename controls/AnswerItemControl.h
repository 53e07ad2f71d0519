#pragma once

#include "controls/AnswerItemContract.h"
#include "controls/ControlBase.h"

#include <QString>

// An answer item control: a control on the answer item contract that keeps what a screen stores on it,
// whether the item has been scored and the screen's key of its content row. Each item kind says how it
// takes the focus.
class AnswerItemControl : public ControlBase, public AnswerItem {
    Q_OBJECT

public:
    bool Counted() const override { return counted_; }
    void setCounted(bool Counted) override { counted_ = Counted; }
    bool Shown() const override { return isVisible(); }

    // The screen's key of the content row; stored only.
    QString Reference() const { return reference_; }
    void setReference(const QString& Reference) { reference_ = Reference; }

protected:
    using ControlBase::ControlBase;

private:
    bool counted_ = false;
    QString reference_;
};
