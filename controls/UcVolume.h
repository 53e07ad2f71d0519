#pragma once

#include "controls/ControlBase.h"
#include "controls/models/VolumeSliderModel.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class cMCI_Adv;

// The vertical volume slider, 20 x 94 px: an oval knob on an oval track, dragged up for louder. It is bound
// to one line of the audio mixer: the speakers when TypeOfVolume is "sys" (exactly), the wave output for
// any other text. Each show takes a new multimedia object, reads the line's range and level and places the
// knob; each drag step writes the new level at once. The level is read only at show.
//
// A line whose range makes no step (50 or less, no volume control, or no mixer at all) shows 0 and the
// knob cannot be dragged. Hiding the slider ends a drag and lets the multimedia object go.
//
// Tab reaches the slider, which then shows an orange frame; its keys (VolumeSliderModel::KeyValue) slide the
// knob as a drag does.
class UcVolume : public ControlBase {
    Q_OBJECT

public:
    // Where a slider gets its multimedia object at show.
    using MultimediaSource = std::function<std::shared_ptr<cMCI_Adv>()>;

    explicit UcVolume(QWidget* parent = nullptr);
    ~UcVolume() override;

    // Stored and returned; the drawing does not use them.
    QVariant SliderColor() const { return sliderColor_; }
    void setSliderColor(const QVariant& SliderColor) { sliderColor_ = SliderColor; }
    QVariant LINECOLOR() const { return lineColor_; }
    void setLINECOLOR(const QVariant& LINECOLOR) { lineColor_ = LINECOLOR; }
    long BorderColor() const { return borderColor_; }
    void setBorderColor(long BorderColor) { borderColor_ = BorderColor; }

    // An empty type reads as "sys".
    QString TypeOfVolume() const;
    void setTypeOfVolume(const QString& TypeOfVolume) { typeOfVolume_ = TypeOfVolume; }

    // Places the knob and raises ProgressChange; the mixer is not touched.
    short Value() const;
    void setValue(short Value);

    // A Max of 0 (or never set) reads as 100. A bound that would cross the other is refused in the
    // platform's box ("Max>Min", "Min>Max") and the old one kept.
    short Max() const;
    void setMax(short Max);
    short Min() const { return min_; }
    void setMin(short Min);

    // Moves the knob to value as a drag step does: ProgressChange with the progress figure and then the
    // value, and the level written to the line; nothing on a line without a step.
    void Slide(int value);

    // The knob back to its resting colour; ends a drag.
    void Clean();

    // Replaces the default source (a new multimedia object for each show).
    void setMultimediaSource(MultimediaSource Source) { source_ = std::move(Source); }
    // One object for sliders shown together, so that a mixer that cannot be opened is told about once:
    // made at the first request and handed out again while a slider holds it.
    static MultimediaSource SharedMultimedia();

    // The line's range as read at the last show.
    const VolumeSliderModel::MixerScale& Scale() const { return scale_; }
    // The knob's top edge in twips from the control's top.
    int KnobTop() const { return knobTop_; }
    bool KnobHighlighted() const { return knobOrange_; }
    bool Dragging() const { return dragging_; }

signals:
    // With the progress figure on every assignment to Value, and with the new value after each drag step.
    void ProgressChange(int Progress);
    // On every press; CtrlClicked: the press was on the knob. Button 1 left, 2 right, 4 middle; Shift 1
    // shift, 2 control, 4 alt.
    void Click(bool CtrlClicked, int Button, int Shift);

protected:
    void ShowLayout() override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool IsSystem() const { return TypeOfVolume() == QLatin1String("sys"); }
    // Strictly inside the knob, in twips.
    bool OnKnob(QPoint twips) const;
    void setKnobOrange(bool orange);

    QVariant sliderColor_;
    QVariant lineColor_;
    long borderColor_ = 0;
    QString typeOfVolume_;
    short max_ = 0;
    short min_ = 0;
    int knobTop_ = 10 * VolumeSliderModel::Tpp;
    bool hover_ = false;
    bool dragging_ = false;
    bool knobOrange_ = false;

    MultimediaSource source_;
    std::shared_ptr<cMCI_Adv> mci_;
    VolumeSliderModel::MixerScale scale_;
};
