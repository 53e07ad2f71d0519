/*
 * Lays out UcLetter cells, UcSearchHeader bars and UcSearchAZ bars down the page, keeping a
 * running top coordinate that the heading, header and letters helpers advance. States that need
 * the page shown, such as focus, typing, pointer moves and clicks, are queued in looks_. Make
 * makes the page the active window before running those closures.
 */
#include "LetterControlsPage.h"

#include "GalleryHelpers.h"

#include "controls/LabelText.h"
#include "controls/UcLetter.h"
#include "controls/UcSearchAZ.h"
#include "controls/UcSearchHeader.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

using namespace gallery;

// Each heading moves top down by this height plus 2, that is 18 px.
constexpr int LetterHeadingHeight = 16;

// Pointer targets in pixels inside the bars. CaptionOf(n) steps 49 px from x = 628, so button 2 is
// at 726. LetterCell(n) is the centre of a 22-px cell, so cell 12 is at 275.
QPoint CaptionOf(int button) { return QPoint(628 + 49 * button, 9); }
const QPoint Magnifier(593, 9);
QPoint LetterCell(int cell) { return QPoint(22 * cell + 11, 12); }

} // namespace

LetterControlsPage::LetterControlsPage(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    int top = Margin;
    const auto heading = [this, &top](const QString& text) {
        auto* label = new QLabel(text, this);
        label->setFont(VerdanaFont(8));
        label->setTextFormat(Qt::PlainText);
        label->move(Margin, top);
        top += LetterHeadingHeight + 2;
    };

    heading(QStringLiteral(
        "UcLetter: empty; a typed; M given and focused; E given, closed; w typed; the word H _ U S E with one gap"));
    // Cells share one row, so cell does not advance top. The five word cells sit 17 px apart, from
    // 140 to 208.
    const auto cell = [this, &top](int left) {
        auto* box = new UcLetter(this);
        box->move(Margin + left, top);
        return box;
    };
    cell(0);
    UcLetter* typed = cell(25);
    UcLetter* focused = cell(50);
    UcLetter* closed = cell(75);
    UcLetter* wide = cell(100);
    std::vector<UcLetter*> word;
    for (int i = 0; i < 5; ++i) {
        word.push_back(cell(140 + 17 * i));
    }
    // typed and wide each get focus first, so Type reaches them through QApplication::focusWidget.
    // focused takes focus last, so the M cell keeps it when the look ends.
    looks_.push_back([typed, focused, closed, wide, word] {
        typed->setFocus();
        Type(QApplication::focusWidget(), QStringLiteral("a"));
        closed->Clean();
        closed->setLetter(QStringLiteral("E"));
        closed->setEnable(false);
        wide->setFocus();
        Type(QApplication::focusWidget(), QStringLiteral("w"));
        const QString pattern = QStringLiteral("H_USE");
        for (int i = 0; i < pattern.size(); ++i) {
            word[i]->Clean();
            // Only the '_' cell stays empty and enabled, as the gap in H _ U S E.
            if (pattern[i] != QLatin1Char('_')) {
                word[i]->setLetter(pattern.mid(i, 1));
                word[i]->setEnable(false);
            }
        }
        focused->setLetter(QStringLiteral("M"));
        focused->setFocus();
    });
    // Moves past the 20-px-high row of cells plus a margin.
    top += 20 + Margin;

    const auto header = [this, &top, &heading](const QString& text) {
        heading(text);
        auto* bar = new UcSearchHeader(this);
        bar->move(Margin, top);
        top += 20 + Margin;
        return bar;
    };
    header(QStringLiteral("UcSearchHeader: after set-up"));
    UcSearchHeader* dictionary =
        header(QStringLiteral("The dictionary's flags (help and mail off), \"print\" hovered, a word typed"));
    UcSearchHeader* magnifier = header(QStringLiteral("\"clear\" hovered, then the magnifier hovered"));
    UcSearchHeader* markup = header(QStringLiteral("Text with markup shown as typed; \"mail\" hovered"));
    looks_.push_back([dictionary, magnifier, markup] {
        dictionary->setEnableMail(false);
        dictionary->setEnableClear(false);
        dictionary->setEnablePrint(true);
        Type(dictionary->findChild<QLineEdit*>(), QStringLiteral("house"));
        PointerMove(dictionary, CaptionOf(2));
        PointerMove(magnifier, CaptionOf(0));
        PointerMove(magnifier, Magnifier);
        markup->setMiddleText(QStringLiteral("<b>bold</b> & <i>italic</i>"));
        PointerMove(markup, CaptionOf(3));
    });

    const auto letters = [this, &top, &heading](const QString& text) {
        heading(text);
        auto* bar = new UcSearchAZ(this);
        bar->move(Margin, top);
        top += 24 + Margin;
        return bar;
    };
    letters(QStringLiteral("UcSearchAZ: after set-up, \"a\" locked"));
    UcSearchAZ* hovered = letters(QStringLiteral("\"m\" clicked, then the pointer over \"k\""));
    UcSearchAZ* disabled = letters(QStringLiteral("Disabled"));
    UcSearchAZ* none = letters(QStringLiteral("cleanLocked(-1): no letter locked"));
    looks_.push_back([hovered, disabled, none] {
        // Sends a press and a release at cell 12 with mapped global positions, making a full
        // click. The pointer then rests on cell 10.
        QMouseEvent press(QEvent::MouseButtonPress, LetterCell(12), hovered->mapToGlobal(LetterCell(12)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(hovered, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, LetterCell(12), hovered->mapToGlobal(LetterCell(12)),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(hovered, &release);
        PointerMove(hovered, LetterCell(10));
        disabled->setDisabled(true);
        // -1 leaves no letter locked, as the heading describes.
        none->cleanLocked(-1);
    });

    // Width is the 798-px bars plus margins. Height is wherever the running top ended.
    resize(798 + 2 * Margin, top);
}

GalleryPage LetterControlsPage::Make() {
    auto* page = new LetterControlsPage;
    return {page, [page] {
                // The page is activated before its looks run, so the setFocus calls make cells the
                // application's focus widget, which Type depends on.
                QApplication::setActiveWindow(page);
                page->ApplyLooks();
            }};
}

void LetterControlsPage::ApplyLooks() {
    for (const auto& look : looks_) {
        look();
    }
}
