/*
 * Builds the dictionary entry panel from a word list and three info boxes, passes the host's
 * property reads and writes to the part that holds them, and re-emits the word list's five signals
 * as its own. Indexed box properties go through Box, which sends 0 to the translation box and
 * every other index to TextBox, where only 1 and 2 are valid. LayOut places the parts at the tops
 * EntryPanelLayout gives for IntVersion. It runs in the constructor, on each IntVersion write and
 * in ShowLayout.
 */
#include "controls/UcGanzesc.h"

#include "controls/ControlFactory.h"
#include "controls/Palette.h"
#include "controls/UcFeldObenc.h"
#include "controls/UcInfoc.h"
#include "controls/UcInfod.h"
#include "controls/models/EntryPanelLayout.h"
#include "platform/AppError.h"
#include "platform/Colour.h"
#include "platform/ErrorNumbers.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

const ControlRegistration<UcGanzesc> UcGanzescRegistration("UcGanzesc");

} // namespace

// The parts are created with the panel as their Qt parent, so the panel owns and deletes them; the
// background starts white.
UcGanzesc::UcGanzesc(QWidget* parent)
    : ControlBase(parent),
      wordList_(new UcFeldObenc(this)),
      translation_(new UcInfod(this)),
      definition_(new UcInfoc(this)),
      example_(new UcInfoc(this)),
      background_(Palette::White) {
    FixSize(QSize(EntryPanelLayout::Width, EntryPanelLayout::Height));
    // These connect signal to signal: each word list signal is re-emitted by the panel with its
    // arguments unchanged.
    connect(wordList_, &UcFeldObenc::ClickPlay, this, &UcGanzesc::ClickPlay);
    connect(wordList_, &UcFeldObenc::ClickBar, this, &UcGanzesc::ClickBar);
    connect(wordList_, &UcFeldObenc::ClickSpeaker, this, &UcGanzesc::ClickSpeaker);
    connect(wordList_, &UcFeldObenc::Click, this, &UcGanzesc::Click);
    connect(wordList_, &UcFeldObenc::FillInAdditionalDetails, this, &UcGanzesc::FillInAdditionalDetails);
    LayOut();
}

void UcGanzesc::setIntVersion(bool IntVersion) {
    intVersion_ = IntVersion;
    LayOut();
}

bool UcGanzesc::UpActive() { return wordList_->UpActive(); }
void UcGanzesc::setUpActive(bool UpActive) { wordList_->setUpActive(UpActive); }
bool UcGanzesc::DownActive() { return wordList_->DownActive(); }
void UcGanzesc::setDownActive(bool DownActive) { wordList_->setDownActive(DownActive); }

void UcGanzesc::setGreek(bool Greek) {
    greek_ = Greek;
    translation_->SetGreek(Greek);
}

// Box(3), for example, passes to TextBox, which throws GeneralFailure with SubscriptOutOfRange
// before any box is touched.
InfoBox* UcGanzesc::Box(short Index) const {
    if (Index == 0) {
        return translation_;
    }
    return TextBox(Index);
}

UcInfoc* UcGanzesc::TextBox(short Index) const {
    switch (Index) {
    case 1:
        return definition_;
    case 2:
        return example_;
    default:
        throw platform::GeneralFailure(platform::Err::SubscriptOutOfRange, QStringLiteral("UcGanzesc"));
    }
}

QString UcGanzesc::Infotitel(short Index) const { return Box(Index)->Infotitel(); }
void UcGanzesc::setInfotitel(short Index, const QString& Infotitel) { Box(Index)->setInfotitel(Infotitel); }
QString UcGanzesc::Info(short Index) const { return Box(Index)->Info(); }

// Box throws first for a bad index, so nothing is written. For 1 or 2, the text box's font goes
// back to Verdana after the text is set.
void UcGanzesc::setInfo(short Index, const QString& Info) {
    Box(Index)->setInfo(Info);
    if (Index != 0) {
        TextBox(Index)->ResizeField();
    }
}

// The value just read is written straight back, so a read has whatever effect setWort has on the
// list.
QString UcGanzesc::Wort(short Index) {
    const QString Wort = wordList_->Wort(Index);
    wordList_->setWort(Index, Wort);
    return Wort;
}

void UcGanzesc::setWort(short Index, const QString& Wort) { wordList_->setWort(Index, Wort); }
QString UcGanzesc::Eigenschaft(short Index) const { return wordList_->Eigenschaft(Index); }
void UcGanzesc::setEigenschaft(short Index, const QString& Eigenschaft) {
    wordList_->setEigenschaft(Index, Eigenschaft);
}
QString UcGanzesc::TitelObenLinks() const { return wordList_->TitelObenLinks(); }
void UcGanzesc::setTitelObenLinks(const QString& TitelObenLinks) { wordList_->setTitelObenLinks(TitelObenLinks); }

void UcGanzesc::Clean() {
    wordList_->Clean();
    wordList_->clearField();
}

// Only the translation box's visibility changes with the mode; its title and text stay as they
// were.
void UcGanzesc::LayOut() {
    const EntryPanelLayout::Tops tops = EntryPanelLayout::For(intVersion_);
    wordList_->move(0, 0);
    translation_->move(0, tops.translation);
    translation_->setVisible(tops.translationShown);
    definition_->move(0, tops.definition);
    example_->move(0, tops.example);
}

void UcGanzesc::ShowLayout() {
    LayOut();
    // Each ShowLayout switches the background from the constructor's white to light grey and asks
    // for a repaint.
    background_ = Palette::LightGrey;
    update();
}

void UcGanzesc::mouseMoveEvent(QMouseEvent* event) {
    Clean();
    event->accept();
}

void UcGanzesc::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), platform::BgrColor(background_));
}
