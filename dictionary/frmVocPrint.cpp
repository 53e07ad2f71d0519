/*
 * Builds the vocabulary printing dialog and prints from it. The learner chooses all words or only
 * those beginning with one letter, the word types to include and a page limit. Print then selects
 * the matching dictionary rows and sends them out either as a word list or as learning cards.
 * letterMode_ and startLetter_ carry the letter choice from the option and letter-bar handlers to
 * cmdSave_ClickButton, which reads the type boxes and the page field directly. Which printout is
 * made depends on the header's caption, which setTitle sets.
 */
#include "dictionary/frmVocPrint.h"

#include <QPainter>

#include "app/DictionaryWordTypes.h"
#include "app/mdlCommon.h"
#include "app/mdlDictionary.h"
#include "app/mdlGlobalConst.h"
#include "common/mdlError.h"
#include "controls/Palette.h"
#include "controls/UcButton.h"
#include "controls/UcCheckBox.h"
#include "controls/UcRadioButton.h"
#include "controls/UcSearchAZ.h"
#include "controls/UcStdHeader.h"
#include "controls/UcText.h"
#include "dictionary/DictionarySearch.h"
#include "dictionary/PrintDocuments.h"
#include "dictionary/VocPrintSelection.h"
#include "platform/AppError.h"
#include "platform/Colour.h"
#include "platform/Database.h"

namespace {

constexpr const char* kName = "frmVocPrint";
constexpr int kExtraWidth = 87;
// Truncated to 350 pixels when the dialog is sized.
constexpr double kHeight = 350.4;
constexpr int kFrameLeft = 29;
constexpr int kGap = 6;
constexpr int kRowHeight = 24;
// The word-type boxes, then "select all".
constexpr int kSelectAll = int(DictionaryWordTypes::WordTypes.size());
constexpr int kButtonLeft = 58;
// No part of the program keeps a rating of words: the box is shown, and says that it selects nothing.
const char* const kRatingCaption = "Select by your personal rating: not available, no ratings are kept";

// The steps of Print, as its failure report numbers them: the number tells how far printing got.
constexpr int kStepOpen = 124;
constexpr int kStepCardPages = 144;
constexpr int kStepListPrint = 186;
constexpr int kStepCardsPrint = 184;

} // namespace

frmVocPrint::frmVocPrint(QWidget* parent)
    : BorderlessDialog(parent, kName),
      header_(new UcStdHeader(this)),
      letters_(new UcSearchAZ(this)),
      rating_(new UcCheckBox(this)),
      pages_(new UcText(this)),
      save_(new UcButton(this)),
      cancel_(new UcButton(this)) {
    mdlError::GuardedLoad(kName, [this] {
        setWindowTitle(QStringLiteral("Tolvane-Vocabulary printing"));
        // The dialog is the letter bar's width plus 87 pixels. leftEdge centres the bar, and each
        // control column below starts at that edge.
        const int width = letters_->width() + kExtraWidth;
        const int height = int(kHeight);
        resize(width, height);
        const double leftEdge = (width - letters_->width()) / 2.0;

        header_->setObjectName("UcHeader");
        header_->Move(TwipsX(1), TwipsY(1));
        // Inside the navy frame, which the title bar would otherwise cover on the right.
        header_->setWidth(TwipsX(width - 2));
        connect(header_, &UcStdHeader::CancelClick, this, &QDialog::reject);

        const char* modeCaptions[] = {"Print out all words", "Print out words beginning with:"};
        // The two options are stacked from y 54, each placed its own height plus 6 pixels below
        // the one before. After the loop, top lies below the second option, which is where the
        // letter bar goes.
        int top = 54;
        for (int i = 0; i < 2; ++i) {
            auto* option = new UcRadioButton(this);
            option->setObjectName(QStringLiteral("UcRadioLetter%1").arg(i));
            option->setCaption(modeCaptions[i]);
            option->Move(TwipsX(leftEdge), TwipsY(top));
            connect(option, &RadioOption::Click, this, [this, i](const QString&) { UcRadioLetter_Click(i); });
            // The title bar names the choice; Tab reaches the options, the arrows move among them.
            option->setGroupLabel(header_);
            option->setFocusPolicy(Qt::TabFocus);
            letterModes_[std::size_t(i)] = option;
            top += option->height() + kGap;
        }
        // The dialog opens on "all words": the first option is marked and the letter bar is
        // disabled.
        letterModes_[0]->setLocked(true);

        letters_->setObjectName("UcBuchstabe");
        letters_->Move(TwipsX(leftEdge), TwipsY(top));
        letters_->setDisabled(true);
        connect(letters_, &UcSearchAZ::Selection, this,
                [this](const QString& SelectedLetters) { startLetter_ = SelectedLetters.left(1).toLower(); });
        const int frameWidth = width - 2 * kFrameLeft;
        // The navy frame starts at y 48, above the first option, and ends one gap below the letter
        // bar.
        letterFrame_ = QRect(kFrameLeft, 48, frameWidth, top + letters_->height() + kGap - 48);

        const int typeTop = letterFrame_.bottom() + 1 + 12;
        // One box is made for each word type, then the select-all box at index kSelectAll. They go
        // three to a row, a third of the letter bar's width apart and 24 pixels per row; for
        // example, box 4 is in column 1 of row 1.
        for (int box = 0; box <= kSelectAll; ++box) {
            auto* check = new UcCheckBox(this);
            check->setObjectName(QStringLiteral("chkType%1").arg(box));
            check->setCaption(QString::fromLatin1(box == kSelectAll
                                                      ? DictionaryWordTypes::SelectAllCaption
                                                      : DictionaryWordTypes::WordTypes[std::size_t(box)].Caption));
            check->Move(TwipsX(leftEdge + (box % 3) * letters_->width() / 3.0),
                        TwipsY(typeTop + kGap + (box / 3) * kRowHeight));
            connect(check, &UcCheckBox::Click, this, [this, box] { chkType_Click(box); });
            types_[std::size_t(box)] = check;
        }
        // The select-all box has the highest index, so it sits in the last row. The type frame
        // ends one gap below it.
        const int typeBottom = types_[kSelectAll]->y() + types_[kSelectAll]->height() + kGap;
        typeFrame_ = QRect(kFrameLeft, typeTop, frameWidth, typeBottom - typeTop);

        rating_->setObjectName("chkRating");
        rating_->setCaption(kRatingCaption);
        rating_->setEnabled(false);
        rating_->Move(TwipsX(leftEdge), TwipsY(typeFrame_.bottom() + 1 + 12));

        pages_->setObjectName("txtPages");
        pages_->setCaption("How many pages should be printed at the most?");
        pages_->Rearange();
        pages_->setText("1");
        pages_->Move(TwipsX(leftEdge), TwipsY(rating_->y() + rating_->height() + 12));

        save_->setObjectName("cmdSave");
        cancel_->setObjectName("cmdCancel");
        for (auto [button, caption] : {std::pair{save_, "Print"}, std::pair{cancel_, "Cancel"}}) {
            button->setCaption(caption);
            button->setEnabled(true);
            button->setStatus(UcButton::Look::Standard);
        }
        const int buttonTop = height - kGap - save_->height();
        save_->Move(TwipsX(kButtonLeft), TwipsY(buttonTop));
        cancel_->Move(TwipsX(kButtonLeft + save_->width() + (width - 2 * kButtonLeft - 2 * cancel_->width())),
                      TwipsY(buttonTop));
        connect(save_, &UcButton::ClickButton, this, &frmVocPrint::cmdSave_ClickButton);
        connect(cancel_, &UcButton::ClickButton, this, &QDialog::reject);
        // The dialog opens with select-all ticked.
        types_[kSelectAll]->setValue(1);
    });
}

void frmVocPrint::setTitle(const QString& Title) {
    mdlError::IgnoringFailure([&] { header_->setCaption(Title); });
}

QString frmVocPrint::Title() const { return header_->Caption(); }

void frmVocPrint::UcRadioLetter_Click(int Index) {
    mdlError::IgnoringFailure([&] {
        // Clicking the option already chosen changes nothing. Otherwise the previous option is
        // unmarked, the new one is marked, and the letter bar is enabled only for "beginning
        // with".
        if (Index == letterMode_) return;
        UcRadioButton* previous = letterModes_[std::size_t(letterMode_)];
        previous->setLocked(false);
        previous->Clean();
        letterMode_ = Index;
        letterModes_[std::size_t(Index)]->setLocked(true);
        letters_->setDisabled(Index != 1);
    });
}

void frmVocPrint::chkType_Click(int Index) {
    mdlError::IgnoringFailure([&] {
        // A click on any single type box clears select-all, whether the box was ticked or
        // unticked. A click on select-all itself leaves the type boxes as they are.
        if (Index != kSelectAll) types_[kSelectAll]->setValue(0);
    });
}

void frmVocPrint::cmdSave_ClickButton() {
    // step follows the work through the try block, so a failure report tells how far printing got.
    // Step 100 covers reading the language and the column.
    int step = 100;
    try {
        const QString language = mdlDictionary::GetDicoLanguage();
        const QString column = VocPrintSelection::TranslationColumn(language);
        const bool byLetter = letterMode_ == 1;
        // From here on, a failure is reported as step 124. An empty column for the dictionary
        // language throws, and the catch reports it under that step.
        step = kStepOpen;
        if (column.isEmpty()) {
            throw platform::AppError(platform::Err::ItemNotFound, "DAO.Database",
                                     QStringLiteral("Item not found in this collection."));
        }
        DictionaryWordTypes::Ticked ticked{};
        // A box counts as ticked only when its value is exactly 1.
        for (std::size_t box = 0; box < ticked.size(); ++box) ticked[box] = types_[box]->Value() == 1;
        const QStringList types = DictionaryWordTypes::ChosenTypes(types_[kSelectAll]->Value() == 1, ticked);
        QVariantList params;
        // The parameters must follow the placeholders of the statement built from byLetter and the
        // type count: the letter pattern comes first when there is one, then one parameter for
        // each type.
        if (byLetter) params.append(DictionarySearch::PrefixPattern(startLetter_));
        for (const QString& type : types) params.append(type);
        platform::Recordset rows = mdlGlobalConst::gDatabase->OpenRecordset(
            VocPrintSelection::Statement(column, byLetter, types.size()), params);
        // An empty selection tells the learner and prints nothing; the dialog stays open.
        if (rows.RecordCount() == 0) {
            mdlCommon::ShowMessage(this, QStringLiteral("Your selection does not contain any entries"));
            return;
        }
        const bool cards = VocPrintSelection::IsCardsTitle(Title());
        long count = rows.RecordCount();
        if (cards) {
            step = kStepCardPages;
            // For cards, the row count is cut to what WordsToPass allows under the page limit read
            // from the page field.
            count = VocPrintSelection::WordsToPass(count, true, VocPrintSelection::PagesValue(pages_->Text()));
        }
        save_->setStatus(UcButton::Look::Standard);
        // The column text without its first and last character is the name that BuildList reads
        // from the rows.
        QString columnName = column.mid(1, column.size() - 2);
        const mdlPrint::PrintWordList list = VocPrintSelection::BuildList(rows, count, columnName);
        step = cards ? kStepCardsPrint : kStepListPrint;
        // The same page limit is passed to either printout.
        const short maximum = VocPrintSelection::PagesValue(pages_->Text());
        const bool printed =
            cards ? mdlPrint::printLearningCards(list, maximum) : mdlPrint::printVocabLists(list, maximum);
        if (printed) {
            mdlCommon::ShowMessage(this, QStringLiteral("Tolvane - Printing ...\r\n"));
            // The dialog stays open for another printout; the keyboard leaves Print, so that an Enter meant
            // for the message does not print the document again.
            pages_->setSpecialFocus();
        }
    } catch (...) {
        // Every exception ends here, including the one for an empty column, and is reported with
        // the last step reached.
        mdlError::ReportError(QStringLiteral("Tolvane.frmVocPrint.cmdSave_ClickButton"), mdlError::LineDetail(step));
    }
}

void frmVocPrint::CleanControls() {
    // Each Clean is guarded on its own, so a failure in one does not stop the others from running.
    mdlError::IgnoringFailure([this] { header_->Clean(); });
    mdlError::IgnoringFailure([this] { save_->Clean(); });
    mdlError::IgnoringFailure([this] { cancel_->Clean(); });
    mdlError::IgnoringFailure([this] { letters_->Clean(); });
}

void frmVocPrint::paintEvent(QPaintEvent* event) {
    BorderlessDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(platform::BgrColor(Palette::Navy));
    // Each rectangle is shrunk by one so its outline stays within the frame, since drawRect with a
    // one-pixel pen covers width plus one.
    painter.drawRect(letterFrame_.adjusted(0, 0, -1, -1));
    painter.drawRect(typeFrame_.adjusted(0, 0, -1, -1));
}
