#pragma once

#include "controls/ControlBase.h"

#include <QString>

#include <optional>

// A navy square with a navy cross when Value is 1 (any other number is drawn unchecked) and a caption to
// its right; 24 px high, as wide as its caption. A click anywhere toggles Value and raises Click; Tab
// reaches the box, which then shows an orange frame, and space toggles it as a click does.
class UcCheckBox : public ControlBase {
    Q_OBJECT

public:
    explicit UcCheckBox(QWidget* parent = nullptr);

    short Value() const { return value_; }
    void setValue(short Value);

    // Stored only: a locked box still toggles.
    bool Locked() const { return locked_; }
    void setLocked(bool Locked) { locked_ = Locked; }

    QString Caption() const { return caption_.value_or(QString()); }
    void setCaption(const QString& Caption);

    void ResizeWidth();
    void SetWidth(float lclWidth);
    void Highlight() {}
    void Clean();

    bool CrossShown() const { return crossShown_; }

    // The keyboard's click: toggles Value and raises Click as a click does.
    void Press();

signals:
    void Click();

protected:
    void ShowLayout() override;
    void Clicked(QPoint pressPos, QPoint releasePos) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString ShownCaption() const;

    short value_ = 0;
    bool locked_ = false;
    std::optional<QString> caption_;
    int captionWidth_ = 0;
    bool crossShown_ = false;
};
