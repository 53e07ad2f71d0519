#pragma once

#include "controls/ControlBase.h"

#include <QString>

class InfoBox;
class UcFeldObenc;
class UcInfoc;
class UcInfod;

// The dictionary entry panel, 586 x 409 px whatever the host asks: the word list (UcFeldObenc) at the top
// and below it the translation box (UcInfod), the definition box and the example box (UcInfoc). The host
// reaches the parts only through the panel: it writes the texts, which the panel hands to the part that
// shows them, and it gets the word list's events as the panel's own, with the same arguments. In the
// English-only mode (IntVersion) the translation box is hidden and the other two boxes move up; the
// translation is kept and readable all the same. Only the translation can be drawn in the Greek
// character set. The pointer on the panel's own background does what Clean does.
class UcGanzesc : public ControlBase {
    Q_OBJECT

public:
    explicit UcGanzesc(QWidget* parent = nullptr);

    // True: the English-only mode; the boxes are laid out again at once.
    bool IntVersion() const { return intVersion_; }
    void setIntVersion(bool IntVersion);

    // The word list's arrows; reading shows the arrow's picture for its flag again (see UcFeldObenc).
    bool UpActive();
    void setUpActive(bool UpActive);
    bool DownActive();
    void setDownActive(bool DownActive);

    // The sound key of the shown entry; kept for the host only.
    QString SoundFile() const { return soundFile_; }
    void setSoundFile(const QString& SoundFile) { soundFile_ = SoundFile; }

    // True draws the translation in the Greek character set; the other boxes and every title keep the
    // standard set.
    bool Greek() const { return greek_; }
    void setGreek(bool Greek);

    // Titles and texts of the boxes (Infotitel0 to Infotitel2, Info0 to Info2): 0 the translation,
    // 1 the definition, 2 the example. Another index raises AppError (subscript out of range).
    QString Infotitel(short Index) const;
    void setInfotitel(short Index, const QString& Infotitel);
    QString Info(short Index) const;
    void setInfo(short Index, const QString& Info);

    // The word list's rows 0 to 8 (Wort0 to Wort8, Eigenschaft0 to Eigenschaft8) and title. Reading a
    // headword writes it to the list again, so that reading Wort0 puts the selection back on row 0.
    QString Wort(short Index);
    void setWort(short Index, const QString& Wort);
    QString Eigenschaft(short Index) const;
    void setEigenschaft(short Index, const QString& Eigenschaft);
    QString TitelObenLinks() const;
    void setTitelObenLinks(const QString& TitelObenLinks);

    // The word list's pictures back to rest and the pointer's highlight off its rows (but the selected one).
    void Clean();

    // The parts, for inspection.
    UcFeldObenc* WordList() const { return wordList_; }
    UcInfod* TranslationBox() const { return translation_; }
    // Index 1: the definition box, 2: the example box; another index raises AppError.
    UcInfoc* TextBox(short Index) const;

signals:
    void ClickPlay(const QString& Word, short Position);
    void ClickBar(bool UpDown, bool FastScroll);
    void ClickSpeaker(bool UpDown);
    void Click(const QString& BWord, short Position, const QString& WordType);
    void FillInAdditionalDetails();

protected:
    void ShowLayout() override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    InfoBox* Box(short Index) const;
    void LayOut();

    UcFeldObenc* wordList_;
    UcInfod* translation_;
    UcInfoc* definition_;
    UcInfoc* example_;
    QString soundFile_;
    bool greek_ = false;
    bool intVersion_ = false;
    long background_;
};
