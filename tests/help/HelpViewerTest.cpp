/*
 * Tests the help viewer window against the demo help library, and a second fixture-less case
 * against a missing library. The fixture copies tvHlpDemo.dll into the program fixture's folder,
 * records the tvh* temporary files already present, and then builds the viewer, whose construction
 * loads that library. LoadHelp writes each document to a tvh* temporary file and shows it in the
 * read-only text box. The viewer's destruction removes that file. The tests read error reports and
 * message boxes back from ScopedDialogSeams, and register a topic chooser through a static setter
 * that each test clears before it ends.
 */
#include "help/frmExtendedHelp.h"

#include "app/mdlCommon.h"
#include "controls/LinkStop.h"
#include "controls/Palette.h"
#include "controls/UcButton.h"
#include "controls/UcStdHeader.h"
#include "help/cLibrary.h"
#include "help/mResource.h"
#include "platform/AppError.h"
#include "platform/Colour.h"
#include "support/AccessibleTree.h"
#include "support/HelpDocuments.h"
#include "support/ProgramFixture.h"
#include "support/ScopedDialogSeams.h"
#include "support/TableRows.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Names of the temporary files the viewer writes; comparing this list with before_ shows the
// viewer left none behind.
QStringList HelpTempFiles() { return QDir(mdlCommon::GetTempDir()).entryList({QStringLiteral("tvh*")}, QDir::Files); }

class HelpViewer : public ::testing::Test {
protected:
    void SetUp() override {
        // The copy must exist before the viewer is built, since construction loads the library and
        // reports a missing one (see the fixture-less test below).
        ASSERT_TRUE(QFile::copy(testsupport::ProgramDir() + "/tvHlpDemo.dll", program_.Folder() + "tvHlpDemo.dll"));
        // Taken before the viewer exists, so any tvh file present after the test was made by it.
        before_ = HelpTempFiles();
        viewer_ = std::make_unique<frmExtendedHelp>();
    }

    // Members are destroyed in reverse order, so viewer_ goes first while the fixture folder and
    // the seams still exist.
    testsupport::ProgramFixture program_;
    platform::ScopedDialogSeams seams_;
    QStringList before_;
    // A unique_ptr so a test can reset it and then check what the destructor removed.
    std::unique_ptr<frmExtendedHelp> viewer_;
};

} // namespace

TEST_F(HelpViewer, SetUpLaysOutTheWindowAndLoadsTheLibrary) {
    EXPECT_EQ(viewer_->objectName(), "frmExtendedHelp");
    EXPECT_EQ(viewer_->size(), QSize(700, 500));
    EXPECT_EQ(viewer_->Header()->Caption(), "Help");
    EXPECT_EQ(viewer_->Header()->geometry(), QRect(1, 1, 698, 23));
    EXPECT_EQ(viewer_->Frame1()->geometry(), QRect(29, 52, 642, 376));
    EXPECT_EQ(viewer_->rtf()->geometry(), QRect(3, 3, 636, 370));
    EXPECT_TRUE(viewer_->rtf()->isReadOnly());
    EXPECT_EQ(viewer_->lblMoreHelp()->geometry(), QRect(3, 439, 694, 18));
    EXPECT_TRUE(viewer_->lblMoreHelp()->isHidden());
    EXPECT_EQ(viewer_->cmdButton(0)->Caption(), "OK");
    EXPECT_EQ(viewer_->cmdButton(0)->Status(), UcButton::Look::Standard);
    // The OK button is centred: with a width of 87 its left edge is (700 - 87) / 2 = 306.5, so 306
    // or 307 passes.
    EXPECT_NEAR(viewer_->cmdButton(0)->x(), (700 - 87) / 2.0, 0.5);
    EXPECT_EQ(viewer_->cmdButton(0)->y(), 470);
    // The library is static and shared, so this checks the copy made in SetUp was the one loaded.
    EXPECT_EQ(frmExtendedHelp::HelpLibrary().Filename(), program_.Folder() + "tvHlpDemo.dll");
    EXPECT_NE(frmExtendedHelp::HelpLibrary().hModule(), nullptr);
    EXPECT_EQ(frmExtendedHelp::OpenViewer(), viewer_.get());
    EXPECT_TRUE(seams_.ErrorReports().isEmpty());
}

TEST_F(HelpViewer, EachDocumentReplacesTheFileOfTheOneBefore) {
    // LoadHelp returns the path of the temporary file it wrote for the document.
    const QString first = viewer_->LoadHelp("29");
    EXPECT_TRUE(viewer_->rtf()->toPlainText().startsWith("Despite"));
    // The document opens at its top, not where an earlier one left the cursor.
    EXPECT_EQ(viewer_->rtf()->textCursor().position(), 0);
    EXPECT_EQ(frmExtendedHelp::CurrentHelpFile(), first);
    ASSERT_TRUE(QFile::exists(first));
    EXPECT_TRUE(QFileInfo(first).fileName().startsWith("tvh"));
    // No group or other read or write bit may be set on the file.
    EXPECT_EQ(QFile::permissions(first) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFileDevice::Permissions());

    const QString second = viewer_->LoadHelp("182");
    EXPECT_TRUE(viewer_->rtf()->toPlainText().startsWith("During, While and For"));
    // Loading a second document deletes the first one's file.
    EXPECT_FALSE(QFile::exists(first));
    EXPECT_TRUE(QFile::exists(second));

    viewer_.reset();
    // Destroying the viewer deletes the current file, leaving the temp folder as before.
    EXPECT_FALSE(QFile::exists(second));
    EXPECT_EQ(HelpTempFiles(), before_);
}

TEST_F(HelpViewer, AMissingDocumentKeepsTheDocumentShownAndLeavesNoFile) {
    const QString shown = viewer_->LoadHelp("161");
    const QString text = viewer_->rtf()->toPlainText();
    try {
        // There is no document 9999, so this must raise, and no file for it may remain.
        viewer_->LoadHelp("9999");
        ADD_FAILURE() << "no error raised";
    } catch (const platform::AppError& e) {
        EXPECT_EQ(e.Number(), mResource::ResourceError);
        EXPECT_TRUE(e.Description().startsWith("Specified Resource Not Found."));
    }
    // The failed load leaves both the shown text and the current file name untouched.
    EXPECT_EQ(viewer_->rtf()->toPlainText(), text);
    EXPECT_EQ(frmExtendedHelp::CurrentHelpFile(), shown);
    viewer_.reset();
    EXPECT_EQ(HelpTempFiles(), before_);
}

// Every document the resource script lists, so every one the catalogue names (GrammarContent checks those
// against the script), opens from the built library.
TEST_F(HelpViewer, EveryDocumentOfTheResourceScriptOpensFromTheLibrary) {
    const QList<int> numbers = testsupport::HelpDocuments().keys();
    // Asserted so an empty list cannot make the loop below pass vacuously.
    ASSERT_FALSE(numbers.isEmpty());
    for (const int number : numbers) {
        SCOPED_TRACE(number);
        EXPECT_NO_THROW(viewer_->LoadHelp(QString::number(number)));
        EXPECT_FALSE(viewer_->rtf()->toPlainText().trimmed().isEmpty());
    }
}

TEST_F(HelpViewer, OkItsEnterAndEscapeKeysAndTheClosePictureAllCloseIt) {
    // The window is activated and OK focused before the key press, and the focus is checked so a
    // key sent elsewhere cannot pass silently.
    const auto keyOnOk = [this](Qt::Key key) {
        UcButton* ok = viewer_->cmdButton(0);
        QApplication::setActiveWindow(viewer_.get());
        ok->setFocus();
        EXPECT_TRUE(ok->hasFocus());
        QTest::keyClick(ok, key);
    };
    // Five ways to close: a click on OK, the header's close picture, Return, keypad Enter and
    // Escape on OK.
    const std::function<void()> closers[] = {
        [this] { QTest::mouseClick(viewer_->cmdButton(0), Qt::LeftButton); },
        [this] { emit viewer_->Header()->CancelClick(); },
        [&keyOnOk] { keyOnOk(Qt::Key_Return); },
        [&keyOnOk] { keyOnOk(Qt::Key_Enter); },
        [&keyOnOk] { keyOnOk(Qt::Key_Escape); },
    };
    // Loaded once, so the check after each close also shows reopening keeps the document.
    viewer_->LoadHelp("29");
    for (const auto& close : closers) {
        SCOPED_TRACE(testsupport::RowName(closers, close));
        // The timer fires inside exec's event loop, before this loop moves on to the next row; if
        // the closer failed, reject ends exec so the test cannot hang.
        QTimer::singleShot(0, viewer_.get(), [this, &close] {
            close();
            if (viewer_->isVisible()) {
                ADD_FAILURE() << "the viewer was left open";
                viewer_->reject();
            }
        });
        // Nobody reads the viewer's answer: closing is what counts (Escape closes as Cancel).
        viewer_->exec();
        EXPECT_FALSE(viewer_->isVisible());
        EXPECT_TRUE(viewer_->rtf()->toPlainText().startsWith("Despite"));
    }
}

TEST_F(HelpViewer, TheLinkOpensTheChooserOnlyWithUnitAndNumber) {
    QStringList asked;
    // The chooser is static and captures asked by reference, so it is cleared at the end before
    // asked goes out of scope.
    frmExtendedHelp::SetTopicChooser([&](const QString& unit, const QString& id) { asked << unit + "/" + id; });
    viewer_->ShowMoreHelp("Tenses", "12");
    viewer_->show();
    EXPECT_EQ(viewer_->lblMoreHelp()->text(), "Additional Help on: Tenses");

    QTest::mouseClick(viewer_->lblMoreHelp(), Qt::LeftButton);
    // With no help unit set, a click opens a message box instead of the chooser.
    EXPECT_TRUE(asked.isEmpty());
    ASSERT_EQ(seams_.PlatformMsgBoxes().size(), 1u);
    EXPECT_EQ(seams_.PlatformMsgBoxes()[0].prompt, "Sorry an error occured while loading the possible helpfiles");

    viewer_->setHelpUnit("1");
    QTest::mouseClick(viewer_->lblMoreHelp(), Qt::LeftButton);
    // Once a unit is set, the chooser gets unit and number, and no further box appears.
    EXPECT_EQ(asked, QStringList{"1/12"});
    EXPECT_EQ(seams_.PlatformMsgBoxes().size(), 1u);
    frmExtendedHelp::SetTopicChooser({});
}

// The link by keys and by a screen reader: a stop of Tab between the text and OK, framed while it has the
// focus, which Return, space and a screen reader's press follow as a click does.
TEST_F(HelpViewer, TheLinkIsATabStopThatTheKeysAndAScreenReaderFollowAsAClick) {
    QStringList asked;
    frmExtendedHelp::SetTopicChooser([&](const QString& unit, const QString& id) { asked << unit + "/" + id; });
    viewer_->LoadHelp("29");
    viewer_->setHelpUnit("1");
    viewer_->ShowMoreHelp("Tenses", "12");
    viewer_->show();
    QApplication::setActiveWindow(viewer_.get());
    // The link's stop is a widget of its own, laid over the label, which takes the focus and the
    // keys.
    LinkStop* link = viewer_->MoreHelpStop();
    EXPECT_TRUE(link->geometry().intersects(viewer_->lblMoreHelp()->geometry()));

    // The focus starts in the document text.
    EXPECT_EQ(QApplication::focusWidget(), viewer_->rtf());
    QTest::keyClick(viewer_->rtf(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), link) << "Tab goes from the text to the link";
    // The pixel at the left edge, half-way down, is part of the orange focus frame.
    EXPECT_EQ(link->grab().toImage().pixelColor(0, link->height() / 2), platform::BgrColor(Palette::Orange))
        << "the focus is framed";
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(link);
    EXPECT_EQ(read->role(), QAccessible::Link);
    EXPECT_EQ(read->text(QAccessible::Name), "Additional Help on: Tenses");
    EXPECT_TRUE(accesstest::Has(accesstest::Tree(viewer_.get()), "link: Additional Help on: Tenses"));

    // Five ways to follow the link, each of which must call the chooser once with "1/12".
    const std::function<void()> follows[] = {
        [&] { QTest::mouseClick(viewer_->lblMoreHelp(), Qt::LeftButton); },
        [&] { QTest::keyClick(link, Qt::Key_Return); },
        [&] { QTest::keyClick(link, Qt::Key_Enter); },
        [&] { QTest::keyClick(link, Qt::Key_Space); },
        [&] { read->actionInterface()->doAction(QAccessibleActionInterface::pressAction()); },
    };
    for (const auto& follow : follows) {
        SCOPED_TRACE(testsupport::RowName(follows, follow));
        asked.clear();
        follow();
        EXPECT_EQ(asked, QStringList{"1/12"});
    }
    // asked still holds the one entry from the last row, so its size staying 1 shows the A key
    // called nothing.
    QTest::keyClick(link, Qt::Key_A);
    EXPECT_TRUE(asked.size() == 1) << "other keys follow nothing";
    QTest::keyClick(link, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), viewer_->cmdButton(0)) << "and on to OK";

    viewer_->HideMoreHelp();
    EXPECT_TRUE(link->isHidden()) << "no stop without the link";
    frmExtendedHelp::SetTopicChooser({});
    EXPECT_TRUE(seams_.ErrorReports().isEmpty());
}

// No library is copied in, so construction reports one error, naming Form_Load and the form, and
// leaves the header without its "Help" caption.
TEST(HelpViewerSetUp, AMissingLibraryIsReportedOnceAndLeavesTheCaptionUnset) {
    testsupport::ProgramFixture program;
    platform::ScopedDialogSeams seams;
    frmExtendedHelp viewer;
    ASSERT_EQ(seams.ErrorReports().size(), 1);
    EXPECT_TRUE(seams.ErrorReports()[0].contains("Form_Load"));
    EXPECT_TRUE(seams.ErrorReports()[0].contains("Form name         : frmExtendedHelp"));
    EXPECT_NE(viewer.Header()->Caption(), "Help");
    EXPECT_EQ(frmExtendedHelp::HelpLibrary().hModule(), nullptr);
    // With no module loaded, every document load raises.
    EXPECT_THROW(viewer.LoadHelp("29"), platform::AppError);
}

// A screen reader finds the viewer titled, its header, its OK button and the document's text.
TEST_F(HelpViewer, AScreenReaderReadsTheTitleTheButtonAndTheDocumentsText) {
    viewer_->LoadHelp("29");
    viewer_->show();
    const QStringList tree = accesstest::Tree(viewer_.get());
    EXPECT_TRUE(accesstest::Has(tree, "title bar: Help")) << tree.join("\n").toStdString();
    EXPECT_TRUE(accesstest::Has(tree, "push button: OK")) << tree.join("\n").toStdString();
    EXPECT_TRUE(viewer_->windowTitle().startsWith("Tolvane")) << viewer_->windowTitle().toStdString();
    QString read;
    // The text box's Value is what a screen reader reads as the document.
    accesstest::Walk(viewer_.get(), [&](QAccessibleInterface& node) {
        if (node.object() == viewer_->rtf()) read = node.text(QAccessible::Value);
    });
    EXPECT_TRUE(read.startsWith("Despite")) << read.left(80).toStdString();
}
