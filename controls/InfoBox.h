#pragma once

#include "controls/ControlBase.h"
#include "controls/models/CharacterSet.h"

#include <QString>
#include <QStringList>

// What the dictionary panel's detail boxes share: a light grey title band over a white text band, in a
// 1-pixel grey frame, 586 pixels wide whatever the host asks. Title and text are plain text (markup shows
// as typed). The text wraps at word breaks within its label and shows as many whole lines as the label
// holds; what does not fit is not shown, and Info still returns the whole text. The boxes raise no events
// and ignore the pointer.
class InfoBox : public ControlBase {
    Q_OBJECT

public:
    QString Infotitel() const { return infotitel_; }
    void setInfotitel(const QString& Infotitel);
    QString Info() const { return info_; }
    void setInfo(const QString& Info);

    // The character set the text is drawn in (CharacterSet::Greek or Ansi); the title keeps the standard set.
    short TextCharset() const { return textCharset_; }

    // Where the title and the text are drawn, in pixels of the box.
    QRect TitleRect() const;
    QRect TextRect() const;
    // The lines of the text the box shows, as drawn.
    QStringList ShownLines() const;

protected:
    struct Geometry {
        int height;
        int titleWidth;
        int textBandHeight;
        int textHeight;
    };

    InfoBox(QWidget* parent, Geometry geometry);

    void setTextCharset(bool greek);

    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Geometry geometry_;
    QString infotitel_;
    QString info_;
    short textCharset_ = CharacterSet::Ansi;
};
