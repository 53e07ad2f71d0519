#pragma once

#include <QString>

#include <array>
#include <utility>

// What the dictionary word list shows, without any widget: nine rows of a headword and a word type, of
// which rows 0 to 6 are on screen, and the looks of its play, speaker and arrow pictures.
//
// A row is highlighted (orange headword, word type shown) while it is the selected row or carries the
// pointer's highlight; a row without a headword (blanks only) takes neither. The pointer's highlight stays
// until the pointer passes over the list's background or reaches another row (clearField), and never
// leaves the selected row. The selection moves by a click on a row and to row 0 whenever the host writes
// row 0's headword; the play picture reports the selected row unless the host names another (activeWord).
//
// An arrow shows its normal or its disabled picture as the host's flag says, or its hover picture while
// the pointer is on it; a disabled arrow takes no hover look and raises nothing.
class WordListModel {
public:
    static constexpr int RowCount = 9;
    static constexpr int ShownRows = 7;

    enum class Look { Normal, Hover, Disabled };

    // Row texts, rows 0 to 8; another row raises AppError (subscript out of range). Writing row 0's
    // headword selects row 0.
    QString Wort(int row) const { return words_[Checked(row)]; }
    void setWort(int row, const QString& Wort);
    QString Eigenschaft(int row) const { return types_[Checked(row)]; }
    void setEigenschaft(int row, const QString& Eigenschaft) { types_[Checked(row)] = Eigenschaft; }
    bool Highlighted(int row) const { return highlighted_[Checked(row)]; }
    // Whether the row holds a headword (anything but blanks).
    bool HasWord(int row) const;

    bool isSet() const { return isSet_; }
    short selectedRow() const { return selectedRow_; }
    short hoverRow() const { return hoverRow_; }
    // The row the play picture reports; a row outside 0 to 8 raises AppError (subscript out of range).
    short activeWord() const { return activeWord_; }
    void setactiveWord(short activeWord) { activeWord_ = short(Checked(activeWord)); }

    // Each show: rows at rest with row 0 selected, pictures in their resting looks.
    void SetUp();
    // The pointer on a row with a headword: it is highlighted and the pointer's highlight leaves the row
    // it was on. A row without one changes nothing.
    void PointerOnRow(int row);
    // Drops the pointer's highlight unless it is on the selected row; SetVal keeps isSet True afterwards.
    void clearField(bool SetVal = false);
    // A clicked row with a headword becomes the selected row; the host was told first.
    void SelectRow(int row);

    // The shown rows' headwords and word types, by which an entry is found again after the host moved the
    // list.
    using Rows = std::array<std::pair<QString, QString>, ShownRows>;
    Rows Shown() const;
    // How many rows the entries moved since Before: the smallest shift, the entries going up the rows
    // (Down: the list stepped on) or down them, under which every row both show holds the same entry; 0
    // when none does.
    int Moved(const Rows& Before, bool Down) const;

    bool Active(bool up) const { return arrow(up).active; }
    // Stores the flag and shows the arrow's normal (True) or disabled picture.
    void setActive(bool up, bool Active);
    // Shows the arrow's picture for its flag again, which drops a hover look.
    void ApplyActive(bool up) { setActive(up, Active(up)); }
    Look ArrowLook(bool up) const { return arrow(up).look; }
    bool ArrowDisabled(bool up) const { return ArrowLook(up) == Look::Disabled; }
    // The pointer on an arrow: the arrow takes its hover look unless disabled; the other shows its flag.
    void PointerOnArrow(bool up);

    Look PlayLook() const { return play_; }
    Look SpeakerLook() const { return speaker_; }
    // The pointer on the play picture (True) or the speaker picture: it takes the hover look, the other
    // its normal one.
    void PointerOnSound(bool play);

    // Every picture back to its resting look.
    void Clean();

private:
    static int Checked(int row);

    struct Arrow {
        bool active = false;
        Look look = Look::Normal;
    };
    Arrow& arrow(bool up) { return arrows_[up ? 0 : 1]; }
    const Arrow& arrow(bool up) const { return arrows_[up ? 0 : 1]; }
    void SelectFirstRow();

    std::array<QString, RowCount> words_;
    std::array<QString, RowCount> types_;
    std::array<bool, RowCount> highlighted_{};
    bool isSet_ = false;
    short selectedRow_ = 0;
    short hoverRow_ = 0;
    short activeWord_ = 0;
    std::array<Arrow, 2> arrows_{};
    Look play_ = Look::Normal;
    Look speaker_ = Look::Normal;
};
