#pragma once

#include "controls/ControlBase.h"
#include "controls/models/FastScrollModel.h"
#include "controls/models/WordListModel.h"

#include <QString>

#include <optional>

class QTimer;

// The word list at the top of the dictionary entry panel, 586 x 168 px whatever the host asks: a title
// bar with the list's title, a play and a speaker picture, seven rows of a headword with its word type
// (shown for highlighted rows only), and an up and a down arrow in a narrow right column. The list holds
// no dictionary data: the host fills the rows and says which arrows can be used; the list highlights,
// selects and reports. Holding an arrow pages again and again at rising speed, and the details are asked
// for once the arrow is let go (FastScrollModel). Texts are plain (markup shows as typed) and cut at
// their label's edges. Each show puts the rows at rest with row 0 selected. By keys: Up and Down choose the
// row above or below as a click on it does, paging the list by its arrow past the first or the last row;
// Return chooses the selected row again. The focus is framed round the words.
class UcFeldObenc : public ControlBase {
    Q_OBJECT

public:
    explicit UcFeldObenc(QWidget* parent = nullptr);

    // The row the play picture reports: the selected row, unless the host names another (0 to 8).
    short activeWord() const { return model_.activeWord(); }
    void setactiveWord(short activeWord) { model_.setactiveWord(activeWord); }

    // Kept for the host only.
    QString SoundFile() const { return soundFile_; }
    void setSoundFile(const QString& SoundFile) { soundFile_ = SoundFile; }

    // Reading shows the arrow's picture for the flag again, which drops a hover look left on it.
    bool DownActive();
    // True shows the down arrow's normal picture, False its disabled one.
    void setDownActive(bool DownActive);
    bool UpActive();
    void setUpActive(bool UpActive);

    // Headwords and word types of rows 0 to 8 (Wort0 to Wort8, Eigenschaft0 to Eigenschaft8); rows 7 and 8
    // are never shown. Writing row 0's headword selects row 0. Another index raises AppError.
    QString Wort(short Index) const { return model_.Wort(Index); }
    void setWort(short Index, const QString& Wort);
    QString Eigenschaft(short Index) const { return model_.Eigenschaft(Index); }
    void setEigenschaft(short Index, const QString& Eigenschaft);
    QString TitelObenLinks() const { return titelObenLinks_; }
    void setTitelObenLinks(const QString& TitelObenLinks);

    // Drops the pointer's highlight from a row other than the selected one; SetVal leaves isSet True.
    void clearField(bool SetVal = false);
    // The sound and arrow pictures back to their resting looks.
    void Clean();

    // What the list shows and how far a hold has gone, for inspection.
    const WordListModel& Model() const { return model_; }
    const FastScrollModel& FastScroll() const { return fastScroll_; }
    // Where the elements are, in pixels of the list.
    static QRect WordRect(int row);
    static QRect TypeRect(int row);
    static QRect ArrowRect(bool up);
    static QRect PlayRect();
    static QRect SpeakerRect();
    static QRect TitleRect();

signals:
    // The play picture was clicked: the headword of row Position (activeWord), possibly empty.
    void ClickPlay(const QString& Word, short Position);
    // The speaker picture was clicked; UpDown is always True.
    void ClickSpeaker(bool UpDown);
    // Page once: UpDown True for the up arrow; FastScroll True for a step of a held arrow, False for a click.
    void ClickBar(bool UpDown, bool FastScroll);
    // A row with a headword was clicked: its headword as written, its row (0 to 6) and its word type.
    void Click(const QString& Word, short Position, const QString& WordType);
    // A held arrow was let go: the host shows the details of the first row now.
    void FillInAdditionalDetails();

protected:
    void ShowLayout() override;
    void Clicked(QPoint pressPos, QPoint releasePos) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Element {
        enum Kind {
            Surface,
            Title,
            TitleCell,
            SoundCell,
            RightTitleCell,
            WordColumn,
            TypeColumn,
            ArrowColumn,
            Word,
            Type,
            Play,
            Speaker,
            Up,
            Down
        };
        Kind kind = Surface;
        int row = -1;
        bool operator==(const Element&) const = default;
        bool IsArrow() const { return kind == Up || kind == Down; }
    };

    Element ElementAt(QPoint pos) const;
    void PointerOn(Element element);
    void FastScrollTick();
    // The host told of the row's headword, and the row selected; a row without a headword changes nothing.
    void ChooseRow(int row);
    // The row above or below the selected one chosen, the list paged when that row is not shown.
    void StepByKey(bool down);

    WordListModel model_;
    FastScrollModel fastScroll_;
    QString soundFile_;
    QString titelObenLinks_;
    // The element the first button went down on gets the pointer until every button is up.
    std::optional<Element> pressed_;
    bool pressedOnDisabledArrow_ = false;
    QTimer* tmrFastScroll_ = nullptr;
};
