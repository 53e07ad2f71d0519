#pragma once

#include <QString>
#include <QStringList>

// What a click on a menu leaf does: a pure rule over the leaf's menu path.
// mdlMenu keeps the name its callers know; it spans navigation/ and the record lookups of app/RecordLookup.h.
namespace mdlMenu {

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

// Path: the lower-cased menu path split at ":"; Button: the clicked caption as shown.
LeafAction ChooseLeafAction(const QStringList& Path, const QString& Button, int LocalIndex);

} // namespace mdlMenu
