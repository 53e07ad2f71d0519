#pragma once

#include <functional>

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include "navigation/MenuEntryList.h"

class ExerciseScreen;
class QWidget;
class frmMenuWidth;

// A click on a row of a menu layer: opening the next layer for a row with children, and the action of a
// leaf. Which list a row opens and what a leaf does are decided by the pure rules below (ChooseSubmenu,
// ChooseLeafAction); MenuClick applies them to a screen's menu frame.
namespace mdlMenu {

// --- Which list a row with children opens -------------------------------------------------------------

struct FixedEntry {
    QString Caption;
    int HasSubmenu = 0;
};

// The menu frame as the clicked row sees it (after the clicked layer's child was hidden).
struct SubmenuContext {
    QString Caption;    // the clicked row's caption as shown
    QString ParentPath; // ParentMenu of the clicked layer
    QString Layer0Path; // ParentMenu of layer 0 (the top-bar index)
    QString Layer1Path; // ParentMenu of layer 1
    bool Layer1Shown = false;
    int LocalIndex = 0;
    QString CurrentUser;
};

struct SubmenuSource {
    enum Kind {
        FixedList,   // Fixed, as it stands
        Entries,     // GetMenuEntries(Param, EntryKind)
        UnitEntries, // GetMenuEntries(GetField(UnitSql, "UnitID", ForceSingle, UnitParams), EntryKind)
        UserEntries, // GetMenuEntries("user", "") and the current user's own entry
        NotActive,   // no layer opens; the user is told the function is not active yet
        NoList,      // a rule matched but builds no list: the click fails
    };
    Kind kind = NoList;
    QList<FixedEntry> Fixed;
    QVariant Param;
    QString EntryKind;
    QString UnitSql;
    QVariantList UnitParams;
    bool ForceSingle = true;
};

SubmenuSource ChooseSubmenu(const SubmenuContext& context);

// The entry list of a source (reads the database). NoList and NotActive raise AppError.
MenuEntryList BuildSubmenuEntries(const SubmenuSource& source, const QString& CurrentUser);

// A fixed list as the panels take it.
MenuEntryList ToEntryList(const QList<FixedEntry>& entries);

// The caption of the current user's entry at the end of the "user" list.
QString CurrentUserCaption(const QString& CurrentUser);

// --- What a leaf does ---------------------------------------------------------------------------------

enum class LeafKind {
    Nothing,
    OpenDemoExercise, // catalogue row of DemoExercises named Button; Theme, IsListening
    OpenExercise,     // row of Exercises named Button (practice, paper and word-game leaves); IsListening
    HelpTopic,        // fixed help topic: Text (its caption), HelpID
    HelpDocument,     // a topic of the help menus (an Exercises row of theme "Help")
    SoundProperties,
    PrintSettings,
    NotAvailable, // the platform box naming Text
    NewUser,
    SwitchUser,
    ModifySettings,
    DeleteUser,
    ChangePassword,
    Exit,
    Dictionary,
    Translation,
    VocabularyPrint,
    ExamPaper, // a part of an exam paper, or closing the running paper
    ExamResults,
    Crossword,
};

struct LeafAction {
    LeafKind Kind = LeafKind::Nothing;
    QString Text;  // the caption the leaf acts on, or the function named as not available
    QString Title; // VocabularyPrint: the dialog's title
    int HelpID = 0;
    QString Theme;
    bool IsListening = false; // the third word of the path is "listening"
};

// What a leaf does whose window belongs to a subsystem above the menus (printing, exam papers and results):
// the screen the menu was used from and the leaf's action.
using LeafHandler = std::function<void(ExerciseScreen& Screen, const LeafAction& Action)>;

// Makes the leaves of Kind run Handler and returns the handler it replaces; an empty handler removes it. A
// leaf of a kind without a handler tells that its function is not available.
LeafHandler RegisterLeafHandler(LeafKind Kind, LeafHandler Handler);

// Path: the lower-cased menu path split at ":"; Button: the clicked caption as shown.
LeafAction ChooseLeafAction(const QStringList& Path, const QString& Button, int LocalIndex);

// The content table of a catalogue theme as the menu path names it ("" for an unknown one).
QString ThemeOfPath(const QString& PathTheme);

// --- The click and the commands -----------------------------------------------------------------------

// The one handler of a click on row LocalIndex of layer Index (0 to 2) of Screen's menu frame. posTop is
// the row's offset in its layer in twips; posLeft is not used. Failures are reported, never raised.
void MenuClick(ExerciseScreen* Screen, int Index, int LocalIndex, const QString& Button, bool Active, float posLeft,
               float posTop);

// "newUser": the new-user dialog, modal. "exit": unloads every open window, first to last, then closes
// the database and ends the process. Any other command does nothing.
void RunCommand(const QString& Command, const QString& Unused = {});

// The width in twips of the panel that shows a flat caption/has-submenu list: its widest caption measured
// in Verdana 10, plus 25 pixels, and never wider than a panel grows (MenuPanelModel::PanelWidth). A caption
// that cannot be measured is passed over.
float GetMenuWidth(ExerciseScreen* Screen, const QVariantList& Items);

// Width of Text in twips in Verdana 10 on Form (whose font it sets); 0 for "" and on failure.
float GetTextWidth(frmMenuWidth* Form, const QString& Text);

// Tells the user, in the platform's box, that the function named Caption is not available.
void ShowFunctionNotAvailable(const QString& Caption);

// Tells the user, in the message box over Owner, that the program has no screen yet for exercises of the
// type Layout, so Exercise cannot be opened.
void ShowExerciseTypeNotAvailable(QWidget* Owner, const QString& Exercise, const QString& Layout);

} // namespace mdlMenu
