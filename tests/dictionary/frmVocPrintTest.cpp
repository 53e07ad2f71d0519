/*
 * Tests the vocabulary print settings dialog against a 70-word dictionary. The dialog's title
 * chooses learning cards or a vocabulary list. Each test opens a dialog, sets the page limit, word
 * types or start letter, and clicks save. It then counts the pages of every PDF written to a
 * scoped documents folder and reads the message boxes and error reports caught by the dialog
 * seams. The fixture clears the stored print settings before and after each test, so every dialog
 * opens with its defaults.
 */
#include "dictionary/frmVocPrint.h"

#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "PrintJobTestSupport.h"
#include "app/mdlGlobalConst.h"
#include "controls/UcButton.h"
#include "controls/UcCheckBox.h"
#include "controls/UcRadioButton.h"
#include "controls/UcSearchAZ.h"
#include "controls/UcStdHeader.h"
#include "controls/UcText.h"
#include "dictionary/PrinterList.h"
#include "platform/Settings.h"
#include "support/ProgramFixture.h"
#include "support/ScopedDialogSeams.h"
#include "support/ScopedPrinterList.h"

namespace {

// With this title the dialog prints cards: each save writes two PDFs, the fronts before the
// reverses, and both have the same page count.
constexpr const char* kCards = "Tolvane - Learning Cards - Print settings";
// With this title each save writes a single PDF holding the list.
constexpr const char* kList = "Tolvane - Vocabulary List - Print settings";
// The CR LF ending is part of the text, so a comparison without it fails.
const QString kPrinting = QStringLiteral("Tolvane - Printing ...\r\n");

// 36 words beginning with b or B, 34 others; one without a French translation. Every fifth word is an
// adjective (14 of them, 7 beginning with b or B), the others are nouns.
QString VocPrintContentSql() {
    // The schema comes first, so the inserts below have their tables.
    QString sql = testsupport::ContentSchema();
    for (int i = 1; i <= 70; ++i) {
        // Odd numbers give a lower-case b and even numbers a capital, so 1 gives "bird1", 2 gives
        // "Bird2", and 37 gives "word37".
        const QString word =
            i <= 36 ? QStringLiteral("%1ird%2").arg(i % 2 ? 'b' : 'B').arg(i) : QStringLiteral("word%1").arg(i);
        // The fourth argument is spliced in unquoted, so row 5 stores a real SQL NULL, while every
        // other row stores the quoted text.
        sql += QStringLiteral("INSERT INTO Dictionary (ID, ENGLISH, TYPE, GERMAN, FRENCH, GREEK) "
                              "VALUES (%1, '%2', '%3', 'Wort', %4, 'λέξη');\n")
                   .arg(i)
                   .arg(word)
                   .arg(i % 5 == 0 ? QStringLiteral("adjective") : QStringLiteral("noun"))
                   .arg(i == 5 ? QStringLiteral("NULL") : QStringLiteral("'mot'"));
    }
    return sql;
}

// Returns -1 when the file cannot be read, so an unreadable PDF shows up as -1 in the vector a
// test compares.
int VocPrintPdfPages(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QByteArray pdf = file.readAll();
    // Requiring a newline, CR or space after "/Type /Page" counts only page objects and leaves out
    // "/Type /Pages".
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "));
}

// The members are built in the order they are declared. The content database comes first, so the
// other members and the dialog see it.
class VocPrintDialog : public ::testing::Test {
protected:
    // The ASSERT stops the test at once if the stored print settings cannot be removed, so no test
    // runs on leftovers from an earlier one.
    void SetUp() override { ASSERT_TRUE(platform::DeleteSetting("Kelmor", "TolvaneDemo\\printing")); }
    void TearDown() override {
        // Loops that delete the dialog themselves also set it to null. Deleting null does nothing,
        // so it is never freed twice.
        delete dialog;
        platform::DeleteSetting("Kelmor", "TolvaneDemo\\printing");
    }

    // Replaces the pointer without freeing the old dialog, so a caller that opens another one in a
    // loop must delete and null the first.
    frmVocPrint& Open(const char* title) {
        dialog = new frmVocPrint();
        dialog->setTitle(title);
        return *dialog;
    }
    // The texts of every message box requested through the seams so far, oldest first.
    QStringList Messages() const {
        QStringList texts;
        for (const auto& request : seams.MessageBoxes()) texts << request.message;
        return texts;
    }
    // The pages of each PDF written so far, in the order of their names; then forgets them.
    std::vector<int> TakePrinted() {
        std::vector<int> pages;
        for (const QString& file : documents.Files()) {
            pages.push_back(VocPrintPdfPages(documents.Path() + "/" + file));
            // Each PDF is removed once it is counted, so the next call sees only files written
            // after this one.
            QFile::remove(documents.Path() + "/" + file);
        }
        return pages;
    }

    testsupport::ProgramFixture fx{VocPrintContentSql()};
    // With this printer list in place, the printouts land as PDF files in the documents folder,
    // where TakePrinted reads them.
    mdlPrint::ScopedPrinterList noPrinter{{{}, {}}};
    printtest::ScopedDocumentsFolder documents;
    platform::ScopedDialogSeams seams;
    frmVocPrint* dialog = nullptr;
};

TEST_F(VocPrintDialog, OpensWithAllWordsSelectAllAndOnePage) {
    frmVocPrint& d = Open(kCards);
    EXPECT_EQ(d.Title(), kCards);
    EXPECT_EQ(d.UcHeader()->Caption(), kCards);
    EXPECT_EQ(d.windowTitle(), "Tolvane-Vocabulary printing");
    // The width follows the letter control: 87 pixels more than it.
    EXPECT_EQ(d.width(), d.UcBuchstabe()->width() + 87);
    EXPECT_EQ(d.height(), 350);
    // In mode 0 every word is taken: radio 0 is locked and the letter control stays disabled.
    EXPECT_EQ(d.LetterMode(), 0);
    EXPECT_TRUE(d.UcRadioLetter(0)->Locked());
    EXPECT_FALSE(d.UcRadioLetter(1)->Locked());
    EXPECT_TRUE(d.UcBuchstabe()->Disabled());
    EXPECT_EQ(d.txtPages()->Text(), "1");
    EXPECT_EQ(d.txtPages()->Caption(), "How many pages should be printed at the most?");
    // No part of the program keeps a rating of words: the box says so and takes no clicks.
    EXPECT_EQ(d.chkRating()->Caption(), "Select by your personal rating: not available, no ratings are kept");
    EXPECT_FALSE(d.chkRating()->isEnabled());
    const char* captions[] = {"abbreviations", "adjectives", "adverbs", "nouns",     "phrasal verbs",
                              "prepositions",  "pronouns",   "verbs",   "select all"};
    // Box 8, "select all", is the only box ticked when the dialog opens.
    for (int box = 0; box < 9; ++box) {
        EXPECT_EQ(d.chkType(box)->Caption(), captions[box]);
        EXPECT_EQ(d.chkType(box)->Value(), box == 8 ? 1 : 0);
    }
    // Every control inside the window; the two buttons on one line at its foot.
    for (QWidget* child : d.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A child's geometry is in the dialog's coordinates, the same frame as rect(), so
        // containment means the child lies fully inside the window.
        EXPECT_TRUE(d.rect().contains(child->geometry())) << child->objectName().toStdString();
    }
    EXPECT_EQ(d.cmdSave()->x(), 58);
    EXPECT_EQ(d.cmdSave()->y(), d.cmdCancel()->y());
    // The buttons' bottom edge sits 6 pixels above the 350-pixel height.
    EXPECT_EQ(d.cmdSave()->y() + d.cmdSave()->height(), 350 - 6);
    // Cancel keeps the same 58-pixel margin from the right edge that save keeps from the left.
    EXPECT_EQ(d.cmdCancel()->x() + d.cmdCancel()->width(), d.width() - 58);
}

TEST_F(VocPrintDialog, CardsPassAtMostTheirPagesAndTheListEveryWord) {
    struct Case {
        const char* title;
        const char* pages;
        std::vector<int> printed; // pages of each PDF, front before reverse
    } cases[] = {
        {kCards, "2", {2, 2}}, {kCards, "3", {3, 3}}, {kCards, "9", {4, 4}}, {kList, "1", {1}}, {kList, "9", {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.title) + " " + c.pages);
        frmVocPrint& d = Open(c.title);
        d.txtPages()->setText(c.pages);
        d.cmdSave_ClickButton();
        EXPECT_EQ(TakePrinted(), c.printed);
        ASSERT_FALSE(Messages().isEmpty());
        EXPECT_EQ(Messages().back(), kPrinting);
        // The printing message is owned by the dialog itself.
        EXPECT_EQ(seams.MessageBoxes().back().owner, &d);
        EXPECT_TRUE(seams.ErrorReports().isEmpty());
        // Freed and nulled before the next case, so Open does not leak and TearDown does not free
        // it again.
        delete dialog;
        dialog = nullptr;
    }
}

TEST_F(VocPrintDialog, TheLetterNarrowsTheWordsOnlyInLetterMode) {
    frmVocPrint& d = Open(kList);
    d.txtPages()->setText("9");
    d.UcRadioLetter_Click(1);
    EXPECT_FALSE(d.UcBuchstabe()->Disabled());
    // Letter mode with no letter chosen still takes all 70 words: 3 list pages.
    d.cmdSave_ClickButton(); // no letter yet: every word
    EXPECT_EQ(TakePrinted(), std::vector<int>{3});

    emit d.UcBuchstabe()->Selection("B");
    // The selection "B" is kept in lower case and matches both bird and Bird words.
    EXPECT_EQ(d.StartLetter(), "b");
    d.cmdSave_ClickButton(); // the 36 words with b or B
    // The 36 b and B words fit on 2 list pages.
    EXPECT_EQ(TakePrinted(), std::vector<int>{2});

    d.UcRadioLetter_Click(0);
    EXPECT_TRUE(d.UcBuchstabe()->Disabled());
    // A second click on radio 0 leaves the mode at 0.
    d.UcRadioLetter_Click(0);
    EXPECT_EQ(d.LetterMode(), 0);
    d.cmdSave_ClickButton();
    EXPECT_EQ(TakePrinted(), std::vector<int>{3});

    d.UcRadioLetter_Click(1);
    // Going back to letter mode keeps the letter chosen before.
    EXPECT_EQ(d.StartLetter(), "b");
    // No word begins with z, so the selection is empty. No PDF is written, and one message box
    // with an empty title says so.
    emit d.UcBuchstabe()->Selection("z");
    const int before = int(Messages().size());
    d.cmdSave_ClickButton();
    EXPECT_TRUE(TakePrinted().empty());
    ASSERT_EQ(Messages().size(), before + 1);
    EXPECT_EQ(Messages().back(), "Your selection does not contain any entries");
    EXPECT_TRUE(seams.MessageBoxes().back().title.isEmpty());
}

// The word types ticked narrow the words printed, as the translation exercise's settings select by type;
// "select all", or no single type, prints every type.
TEST_F(VocPrintDialog, TheWordTypesTickedNarrowTheWordsPrinted) {
    struct Case {
        std::vector<int> ticked; // boxes ticked after the opening, in order
        bool byLetterB;
        // Cards with a limit of "9": 14 adjectives and 7 b adjectives each fit one page a side, 56
        // nouns need 3, and all 70 words need 4.
        std::vector<int> printed; // cards: pages of the front and of the reverse
    } cases[] = {
        {{}, false, {4, 4}},     // select all: 70 words
        {{1}, false, {1, 1}},    // adjectives: 14 words
        {{1}, true, {1, 1}},     // adjectives with b: 7 words
        {{3}, false, {3, 3}},    // nouns: 56 words
        {{1, 3}, false, {4, 4}}, // adjectives and nouns
        {{1, 8}, false, {4, 4}}, // select all ticked again
        {{1, 1}, false, {4, 4}}, // adjectives ticked and unticked: no single type
        {{7}, false, {}},        // verbs: none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.ticked) + (c.byLetterB ? " with b" : ""));
        frmVocPrint& d = Open(kCards);
        d.txtPages()->setText("9");
        for (const int box : c.ticked) {
            // The value is flipped before the click handler runs, in the same order as a user's
            // click.
            d.chkType(box)->setValue(d.chkType(box)->Value() == 1 ? 0 : 1);
            d.chkType_Click(box);
        }
        if (c.byLetterB) {
            d.UcRadioLetter_Click(1);
            emit d.UcBuchstabe()->Selection("b");
        }
        d.cmdSave_ClickButton();
        EXPECT_EQ(TakePrinted(), c.printed);
        ASSERT_FALSE(Messages().isEmpty());
        EXPECT_EQ(Messages().back(),
                  c.printed.empty() ? QStringLiteral("Your selection does not contain any entries") : kPrinting);
        delete dialog;
        dialog = nullptr;
    }
}

// Each case expects exactly one error report that names the save handler and a line marker, and it
// expects no PDF and no message box.
TEST_F(VocPrintDialog, FailuresAreReportedByTheirStepAndNothingIsPrinted) {
    struct Case {
        const char* title;
        const char* pages;
        const char* language;
        const char* line;
    } cases[] = {
        {kCards, "many", "GERMAN", "Line: 144"},
        {kList, "many", "GERMAN", "Line: 186"},
        {kCards, "99999", "FRENCH", "Line: 144"},
        {kList, "1", "INTVER", "Line: 124"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The dictionary language is global state, and each case sets it before the dialog opens.
        mdlGlobalConst::gDicoLanguage = c.language;
        // A seam made inside the loop starts empty, so each case's reports and boxes are counted
        // on their own.
        platform::ScopedDialogSeams local;
        frmVocPrint& d = Open(c.title);
        d.txtPages()->setText(c.pages);
        d.cmdSave_ClickButton();
        EXPECT_TRUE(TakePrinted().empty());
        ASSERT_EQ(local.ErrorReports().size(), 1);
        EXPECT_TRUE(local.ErrorReports()[0].contains("Tolvane.frmVocPrint.cmdSave_ClickButton"));
        EXPECT_TRUE(local.ErrorReports()[0].contains(c.line)) << local.ErrorReports()[0].toStdString();
        EXPECT_TRUE(local.MessageBoxes().empty());
        delete dialog;
        dialog = nullptr;
    }
}

TEST_F(VocPrintDialog, AFailedPrintIsNotCalledPrinting) {
    // A file is written at the documents folder's path, so the printout cannot be put there. One
    // box then begins "The document was not printed" instead of the printing message.
    QFile blocker(documents.Path());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    for (const char* title : {kList, kCards}) {
        platform::ScopedDialogSeams local;
        frmVocPrint& d = Open(title);
        d.cmdSave_ClickButton();
        ASSERT_EQ(local.MessageBoxes().size(), 1u);
        EXPECT_TRUE(local.MessageBoxes()[0].message.startsWith("The document was not printed"));
        delete dialog;
        dialog = nullptr;
    }
}

TEST_F(VocPrintDialog, EveryDictionaryLanguageWithAColumnPrints) {
    for (const char* language : {"FRENCH", "GREEK", "GERMAN (HUMAN)"}) {
        SCOPED_TRACE(language);
        mdlGlobalConst::gDicoLanguage = language;
        frmVocPrint& d = Open(kList);
        d.cmdSave_ClickButton();
        // With the default limit of one page, each of these languages gives a one-page list.
        EXPECT_EQ(TakePrinted(), std::vector<int>{1});
        EXPECT_EQ(Messages().back(), kPrinting);
        delete dialog;
        dialog = nullptr;
    }
}

TEST_F(VocPrintDialog, AfterAPrintoutTheNextEnterDoesNotPrintAgain) {
    const struct {
        const char* title;
        std::vector<int> printed;
    } cases[] = {{kList, {1}}, {kCards, {1, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        frmVocPrint& d = Open(c.title);
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        d.cmdSave()->setFocus();
        // Return on the focused save button prints through the keyboard path, not through a direct
        // call.
        QTest::keyClick(d.focusWidget(), Qt::Key_Return);
        EXPECT_EQ(TakePrinted(), c.printed);
        ASSERT_FALSE(Messages().isEmpty());
        EXPECT_EQ(Messages().back(), kPrinting);

        // The learner presses Enter once more, as for the message just closed.
        EXPECT_NE(d.focusWidget(), d.cmdSave());
        QTest::keyClick(d.focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(TakePrinted().empty()) << "printed again";
        EXPECT_TRUE(d.isVisible()) << "the dialog stays open for another printout";
        // The focus moves to the page count's text box with its text selected, so typing replaces
        // the old count.
        EXPECT_EQ(d.focusWidget(), d.txtPages()->TextBox());
        EXPECT_EQ(d.txtPages()->TextBox()->selectedText(), "1") << "a new page count replaces the old";
        delete dialog;
        dialog = nullptr;
    }
}

TEST_F(VocPrintDialog, EscapeAndCancelCloseWithoutPrinting) {
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        frmVocPrint& d = Open(kCards);
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        // Way 0 presses Escape, way 1 clicks Cancel and way 2 clicks the header's cancel. Each
        // must hide the dialog as Rejected, with no file and no message.
        if (way == 0) {
            d.cmdSave()->setFocus();
            QTest::keyClick(&d, Qt::Key_Escape);
        } else if (way == 1) {
            emit d.cmdCancel()->ClickButton();
        } else {
            emit d.UcHeader()->CancelClick();
        }
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.result(), QDialog::Rejected);
        EXPECT_TRUE(documents.Files().isEmpty());
        EXPECT_TRUE(Messages().isEmpty());
        delete dialog;
        dialog = nullptr;
    }
}

} // namespace
