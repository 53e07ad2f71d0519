/*
 * Checks frmNewUser, the dialog that adds a learner account. The tests cover its column layout and
 * the validation Save applies: empty required fields, a name already taken, a colon, more than 40
 * characters, and a store that fails. They also check the stored language preference, and that
 * Enter, Cancel and the header's close mark store nothing. Each test gets a fresh ProgramFixture
 * database, recording dialog seams that capture message boxes instead of showing them, and a
 * dialog shown and made active in SetUp. Outcomes are read back from the Users table and from the
 * recorded requests.
 */
#include "app/frmNewUser.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "controls/UcButton.h"
#include "controls/UcRadioButton.h"
#include "controls/UcStdHeader.h"
#include "controls/UcTextField.h"
#include "support/ProgramFixture.h"
#include "support/ScopedDialogSeams.h"

namespace {

// The content schema the fixture builds: a single Menu table.
const char* kNewUserDialogContent = "CREATE TABLE Menu (ID INTEGER PRIMARY KEY);";
const QString kCorrect = "Please correct the highlighted fields";

// Indices into txtUserProperties, in the order the layout test checks from top to bottom.
enum Field { UserName, Password, FirstName, LastName };

// Whether the caption of a text field is drawn in orange (the highlight) rather than navy.
bool CaptionIsOrange(UcTextField* field) {
    // Only the top 20 px of the field are grabbed, the strip where the caption is drawn. The loop
    // counts pixels falling in an orange range and in a navy range.
    const QImage shot = field->grab(QRect(0, 0, field->width(), 20)).toImage();
    int orange = 0;
    int navy = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (c.red() > 200 && c.green() > 120 && c.green() < 210 && c.blue() < 90) ++orange;
            if (c.red() < 60 && c.green() < 80 && c.blue() > 60 && c.blue() < 140) ++navy;
        }
    }
    // A caption is in one colour or the other, never a mix, and it must be drawn at all.
    EXPECT_TRUE(orange == 0 || navy == 0) << "a caption in one colour";
    EXPECT_GT(orange + navy, 0) << "a caption is drawn";
    return orange > 0;
}

class NewUserDialog : public ::testing::Test {
protected:
    // Members are built in declaration order, so the fixture database and the recording seams
    // exist before the dialog is constructed, and they outlive it.
    testsupport::ProgramFixture fx{kNewUserDialogContent};
    platform::ScopedDialogSeams seams;
    frmNewUser dialog;

    void SetUp() override {
        // The dialog is shown and made the active window so that the focus checks see real
        // keyboard focus.
        dialog.show();
        QApplication::setActiveWindow(&dialog);
    }

    UcTextField* Field(int index) const { return dialog.txtUserProperties(index); }
    void Fill(const QString& name, const QString& password, const QString& first, const QString& last) {
        Field(UserName)->setText(name);
        Field(Password)->setText(password);
        Field(FirstName)->setText(first);
        Field(LastName)->setText(last);
    }
    // The click lands at (40, 12), inside the Save button.
    void Save() { QTest::mouseClick(dialog.cmdSave(), Qt::LeftButton, {}, QPoint(40, 12)); }
    // Besides collecting the texts, every recorded box is checked to be owned by the dialog,
    // untitled and OK-only.
    QStringList Messages() const {
        QStringList texts;
        for (const auto& request : seams.MessageBoxes()) {
            EXPECT_EQ(request.owner, &dialog);
            EXPECT_TRUE(request.title.isEmpty());
            EXPECT_FALSE(request.yes || request.no || request.cancel) << "one OK button";
            texts << request.message;
        }
        return texts;
    }
    platform::Recordset Row(const QString& name) {
        return fx.Db().OpenRecordset("SELECT * FROM Users WHERE Username = ?", {name});
    }
};

} // namespace

TEST_F(NewUserDialog, LayoutOfTheColumn) {
    EXPECT_EQ(dialog.windowTitle(), "Tolvane - New user");
    EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(dialog.UcHeader()->Caption(), "Add a new User...");
    EXPECT_EQ(dialog.UcHeader()->geometry(), QRect(1, 1, 346, 23));

    const struct {
        const char* caption;
        int top;
        bool password;
    } fields[] = {{"Username", 43, false},
                  {"Password", 91, true},
                  {"First Name", 139, false},
                  {"Last Name/ Family Name", 187, false}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Field(i)->Caption(), fields[i].caption);
        EXPECT_EQ(Field(i)->geometry(), QRect(58, fields[i].top, 232, 41)) << i;
        EXPECT_EQ(Field(i)->Password(), fields[i].password) << i;
    }
    EXPECT_EQ(Field(Password)->TextBox()->echoMode(), QLineEdit::Password);

    const QStringList captions{"German", "French",  "Portuguese",           "Italian",
                               "Greek",  "Spanish", "International Version"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(dialog.UcLang(i)->Caption(), captions[i]);
        // Two columns, at x 66 and 203, with rows 30 px apart from y 260. For example, index 5 is
        // at (203, 320) and index 6 at (66, 350).
        EXPECT_EQ(dialog.UcLang(i)->pos(), QPoint(i % 2 == 0 ? 66 : 203, 260 + 30 * (i / 2))) << i;
    }
    const auto* heading = dialog.findChild<QLabel*>("lblLang");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->text(), "Your preferred language");
    EXPECT_EQ(heading->geometry(), QRect(58, 236, 232, 33));

    EXPECT_EQ(dialog.cmdSave()->Caption(), "Save");
    EXPECT_EQ(dialog.cmdSave()->pos(), QPoint(58, 387));
    EXPECT_EQ(dialog.cmdCancel()->Caption(), "Cancel");
    // Cancel mirrors Save's 58 px margin from the right: 348 − 58 − 87 = 203.
    EXPECT_EQ(dialog.cmdCancel()->pos(), QPoint(348 - 58 - 87, 387));
    EXPECT_EQ(dialog.size(), QSize(348, 387 + 24 + 24));

    EXPECT_EQ(dialog.focusWidget(), Field(UserName)->TextBox()) << "the focus starts in the user name";
    EXPECT_EQ(dialog.SelectedLanguage(), "German");
    EXPECT_TRUE(dialog.UcLang(0)->DotShown());
    // Building and showing the dialog raised no error report.
    EXPECT_TRUE(seams.ErrorReports().isEmpty());
}

TEST_F(NewUserDialog, EmptyRequiredFieldsAreHighlightedAndTheFocusGoesToTheTopmost) {
    Save();
    EXPECT_TRUE(CaptionIsOrange(Field(UserName)));
    // The password is optional, so it is not highlighted when left empty.
    EXPECT_FALSE(CaptionIsOrange(Field(Password)));
    EXPECT_TRUE(CaptionIsOrange(Field(FirstName)));
    EXPECT_TRUE(CaptionIsOrange(Field(LastName)));
    EXPECT_EQ(dialog.focusWidget(), Field(UserName)->TextBox());
    EXPECT_EQ(Messages(), QStringList{kCorrect});
    EXPECT_TRUE(dialog.isVisible());
    // The Users table already holds one row before any save, and the failed save adds none.
    EXPECT_EQ(fx.Db().OpenRecordset("SELECT * FROM Users").RecordCount(), 1) << "only the reserved account";

    // Corrected fields lose their highlight; blanks count as filled; the focus goes to the one left.
    Field(UserName)->setText("mara");
    // A lone space counts as filled for the last name.
    Field(LastName)->setText(" ");
    Save();
    EXPECT_FALSE(CaptionIsOrange(Field(UserName)));
    EXPECT_TRUE(CaptionIsOrange(Field(FirstName)));
    EXPECT_FALSE(CaptionIsOrange(Field(LastName)));
    EXPECT_EQ(dialog.focusWidget(), Field(FirstName)->TextBox());
    // The recorded messages pile up over the test, so the second Save adds a second entry.
    EXPECT_EQ(Messages(), (QStringList{kCorrect, kCorrect}));
}

TEST_F(NewUserDialog, AFilledDialogStoresTheUserWithAnEmptyPasswordAndGerman) {
    Fill("mara", "", "Mara", "Lindqvist");
    Save();
    EXPECT_EQ(Messages(), QStringList{"Saved user : mara"});
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    platform::Recordset row = Row("mara");
    ASSERT_EQ(row.RecordCount(), 1);
    // An empty password is stored as "none", and the default German choice is stored as "GERMAN
    // (HUMAN)".
    EXPECT_EQ(row.Fields("Password").ToString(), "none");
    EXPECT_EQ(row.Fields("FirstName").ToString(), "Mara");
    EXPECT_EQ(row.Fields("LastName").ToString(), "Lindqvist");
    EXPECT_EQ(row.Fields("DicoPref").ToString(), "GERMAN (HUMAN)");
}

TEST_F(NewUserDialog, TheChosenLanguageIsHandedOverAndReclickingTheSelectedOneChangesNothing) {
    // Clicking the language already chosen keeps it chosen and leaves it locked.
    QTest::mouseClick(dialog.UcLang(0), Qt::LeftButton, {}, QPoint(8, 12));
    EXPECT_EQ(dialog.SelectedLanguage(), "German");
    EXPECT_TRUE(dialog.UcLang(0)->Locked());

    // Choosing another language unlocks the old one, moves the dot, and leaves every other option
    // unlocked.
    QTest::mouseClick(dialog.UcLang(6), Qt::LeftButton, {}, QPoint(30, 10));
    EXPECT_EQ(dialog.SelectedLanguage(), "International Version");
    EXPECT_FALSE(dialog.UcLang(0)->Locked());
    EXPECT_FALSE(dialog.UcLang(0)->DotShown());
    EXPECT_TRUE(dialog.UcLang(6)->DotShown());
    for (int i = 1; i < 6; ++i) EXPECT_FALSE(dialog.UcLang(i)->Locked()) << i;

    Fill("kostas", "", "Kostas", "Pappas");
    Save();
    // International Version is stored as "INTVER".
    EXPECT_EQ(Row("kostas").Fields("DicoPref").ToString(), "INTVER");
}

TEST_F(NewUserDialog, ARefusedNameIsShownAndSelected) {
    // A row taken in advance, with no first name, to test whether Save overwrites it.
    fx.Db().Execute("INSERT INTO Users (Username, Password) VALUES ('mara', 'none')");
    Fill("mara", "", "Mara", "Other");
    Save();
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages().front(), "A user with this name already exists.");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(CaptionIsOrange(Field(UserName)));
    EXPECT_FALSE(CaptionIsOrange(Field(LastName)));
    EXPECT_EQ(dialog.focusWidget(), Field(UserName)->TextBox());
    // The whole name is selected so that typing replaces it.
    EXPECT_EQ(Field(UserName)->TextBox()->selectedText(), "mara");
    EXPECT_EQ(Row("mara").Fields("FirstName").ToString(), "") << "the existing account is left alone";
}

TEST_F(NewUserDialog, ANameIsSavedWithoutTheBlanksAroundIt) {
    // The blanks around the name are trimmed, and the name is stored and reported without them.
    Fill("  mara ", "", "Mara", "Lindqvist");
    Save();
    EXPECT_EQ(Messages(), QStringList{"Saved user : mara"});
    EXPECT_EQ(Row("mara").RecordCount(), 1);
}

TEST_F(NewUserDialog, ANameWithAColonIsRefusedAndSelected) {
    Fill("mara:1", "", "Mara", "Lindqvist");
    Save();
    EXPECT_EQ(Messages(), QStringList{"A user name cannot contain a colon (:)."});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(CaptionIsOrange(Field(UserName)));
    EXPECT_EQ(Field(UserName)->TextBox()->selectedText(), "mara:1");
}

TEST_F(NewUserDialog, ANameLongerThanTheMenusShowIsRefusedAndSelected) {
    // A 41-character name, one past the limit.
    const QString name = QString(41, u'm');
    Fill(name, "", "Mara", "Lindqvist");
    Save();
    EXPECT_EQ(Messages(), QStringList{"A user name can have at most 40 characters."});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(CaptionIsOrange(Field(UserName)));
    EXPECT_EQ(Field(UserName)->TextBox()->selectedText(), name);
    EXPECT_EQ(fx.Db().OpenRecordset("SELECT * FROM Users WHERE length(Username) > 40").RecordCount(), 0);
}

TEST_F(NewUserDialog, AFailedStoreHighlightsNothing) {
    // The store fails for no cause of the file, as a fault of the program's own statement would.
    fx.Db().ExecuteScript("CREATE TEMP TABLE Refused (Why TEXT NOT NULL); CREATE TEMP TRIGGER RefuseInsert BEFORE "
                          "INSERT ON learners.Users BEGIN INSERT INTO Refused VALUES (NULL); END;");
    Fill("mara", "", "Mara", "Lindqvist");
    // The focus is moved away first, so a selection in the name field could only come from the
    // dialog.
    Field(FirstName)->setFocus();
    Save();
    EXPECT_EQ(Messages(), QStringList{"The new user could not be saved."});
    EXPECT_TRUE(dialog.isVisible());
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(CaptionIsOrange(Field(i))) << i;
    EXPECT_EQ(Field(UserName)->TextBox()->selectedText(), "") << "the name is not marked as wrong";
    EXPECT_EQ(Field(UserName)->Text(), "mara");
}

TEST_F(NewUserDialog, EnterInAFieldDoesNothing) {
    Fill("mara", "", "Mara", "Lindqvist");
    // Return in each of the four fields must neither save nor raise a message.
    for (int i = 0; i < 4; ++i) QTest::keyClick(Field(i)->TextBox(), Qt::Key_Return);
    EXPECT_TRUE(seams.MessageBoxes().empty());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Row("mara").RecordCount(), 0);
}

TEST_F(NewUserDialog, CancelAndTheCloseMarkStoreNothing) {
    Fill("mara", "", "Mara", "Lindqvist");
    QTest::mouseClick(dialog.cmdCancel(), Qt::LeftButton, {}, QPoint(40, 12));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);

    // A second dialog is needed for the close-mark path, since Cancel already closed the first.
    frmNewUser again;
    again.show();
    again.txtUserProperties(UserName)->setText("mara");
    UcStdHeader* bar = again.UcHeader();
    // The close mark sits 11 px in from the header's right edge and 11 px down from its top.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 11, 11));
    EXPECT_FALSE(again.isVisible());
    EXPECT_EQ(Row("mara").RecordCount(), 0);
    EXPECT_TRUE(seams.MessageBoxes().empty());
}
