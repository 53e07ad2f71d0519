#pragma once

#include <QLabel>
#include <QStringList>
#include <QTimer>
#include <QVariantList>
#include <QWidget>

#include "controls/TolvaneMenu.h"
#include "controls/UcMenuTolvane.h"
#include "navigation/ExerciseScreen.h"

namespace navtest {

// A full-screen screen with nothing but the menu frame: the bar one pixel into the 800 x 600 design
// area at the window's corner, the white work area and three hidden menu layers. It is shown at once.
// With a log it writes down each exercise it is asked to present as "screen: exercise | theme".
class FrameScreen : public QWidget, public ExerciseScreen {
public:
    explicit FrameScreen(QStringList* presented = nullptr) : presented_(presented) {
        setObjectName("frmFake");
        resize(800, 600);
        bar_ = new TolvaneMenu(this);
        bar_->Move(15, 15);
        background_ = new QLabel(this);
        background_->setGeometry(1, 1, 798, 598);
        background_->lower();
        for (int i = 0; i < 3; ++i) layers_[i] = new UcMenuTolvane(this);
        timer_ = new QTimer(this);
        show();
        clearMenu();
    }
    QWidget* Window() override { return this; }
    TolvaneMenu* Menu() override { return bar_; }
    UcMenuTolvane* mnTV(int Index) override { return Index >= 0 && Index < 3 ? layers_[Index] : nullptr; }
    QLabel* lblSpecialBG() override { return background_; }
    QTimer* tmrClear() override { return timer_; }
    void clearMenu() override {
        ++clearMenuCalls;
        for (UcMenuTolvane* layer : layers_) layer->hide();
    }
    // A handed catalogue row is written down after the exercise, as "row <theme> <unit>.<exercise> <layout>".
    void SetData(const QString& ExName, const QString& Section, const QString& /*SpecialString*/,
                 const std::optional<ExerciseRow>& Row) override {
        if (!presented_) return;
        QString entry = objectName() + ": " + ExName + " | " + Section;
        if (Row)
            entry +=
                QString(" | row %1 %2.%3 %4").arg(Row->Theme).arg(Row->UnitID).arg(Row->ExerciseID).arg(Row->Layout);
        presented_->append(entry);
    }

    // Layer 0 of top button Index, filled with the given captions (all with children).
    UcMenuTolvane* OpenLayer0(int Index, const QStringList& captions) {
        MenuEntryList entries;
        for (const QString& caption : captions) entries.Append({caption, true});
        UcMenuTolvane* layer = layers_[0];
        layer->setMenuLayer(0);
        layer->SetEntries(entries);
        layer->Move((Index * 117 + 1) * 15, 51 * 15);
        layer->setParentMenu(QString::number(Index));
        layer->show();
        return layer;
    }

    int clearMenuCalls = 0;

private:
    QStringList* presented_;
    TolvaneMenu* bar_;
    QLabel* background_;
    UcMenuTolvane* layers_[3];
    QTimer* timer_;
};

} // namespace navtest
