#pragma once

#include "app/BorderlessDialog.h"

#include <QRect>

#include <array>

class QLabel;
class UcButton;
class UcCheckBox;
class UcStdHeader;
class UcVolume;

// The modal dialog of the sound levels: the system (speakers) volume and the wave-output volume, each a
// slider in a navy frame under its caption, and "OK". The sliders write the mixer while their knobs move,
// so the dialog stores nothing: "OK", the close mark and Escape all just close it, and the levels set stay.
// On a computer without a sound output device it tells the user at load and never shows.
class frmSoundProperties : public BorderlessDialog {
    Q_OBJECT

public:
    explicit frmSoundProperties(QWidget* parent = nullptr);

    UcStdHeader* Header() const { return header_; }
    UcVolume* UcSysVol() const { return sysVol_; }
    UcVolume* UcWaveVol() const { return waveVol_; }
    UcCheckBox* chkSystemMute() const { return systemMute_; }
    UcButton* cmdButton(int index) const { return buttons_.at(std::size_t(index)); }
    QLabel* lblLabel(int index) const { return labels_.at(std::size_t(index)); }
    QRect shpSystem() const { return shpSystem_; }
    QRect shpWave() const { return shpWave_; }

    // Whether the load found no sound device and closed the dialog.
    bool Unloaded() const { return unloaded_; }

    // A dialog closed at load neither shows nor waits.
    int exec() override;
    void setVisible(bool visible) override;

protected:
    void CleanControls() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Form_Load();
    QLabel* AddCaption(int index, const QString& text, const QRect& frame, UcVolume* slider);

    UcStdHeader* header_;
    UcVolume* sysVol_;
    UcVolume* waveVol_;
    UcCheckBox* systemMute_;
    std::array<UcButton*, 1> buttons_{};
    std::array<QLabel*, 2> labels_{};
    QRect shpSystem_;
    QRect shpWave_;
    bool unloaded_ = false;
};
