#pragma once

#include <QString>
#include <QVariant>

class QWidget;

// The one way into help: decides whether a help document (in the help viewer, with or without a link to the
// other topics of its help unit), a short help text (in the short-help dialog) or the notice that no help
// exists is shown, from the catalogue and the content tables. Every window shown here is modal, and each
// call returns once it has been closed. Nothing here catches a failure: a help document that cannot be
// shown, a help number that is not a whole 16-bit number and a HELP_FILE_ONLY flag that reads neither as
// a truth value nor as a number raise AppError to the caller.
namespace mdlHelp {

// What the per-question help of ShowExerciseHelp looks at first.
enum HelpMode : short { ItemHelp = 1, ExerciseHelp = 2 };

// A help number as the help-data library names its documents: a number, or a text holding one with
// blanks around it, whose value is a whole number of the 16-bit range (" 12 " and "12.0" give 12). Anything
// else raises AppError with the source "Tolvane": Type mismatch for Null, "", a text that is no
// number and a number with a fraction ("12.5"), Overflow for a whole number outside -32768..32767.
short ToHelpNumber(const QVariant& value);

// Document HelpID in the viewer without link, over the screen in front (no owner when none is shown).
// Caption has no visible effect.
void ShowHelpByID(const QString& Caption, short HelpID);

// Document HelpID (a help number as ToHelpNumber reads it; "" = none) modally over Owner. When Topics is a
// list (the help unit has two or more topics, as mdlMenu::GetField gives all rows) the viewer links to help
// unit HelpUnit; otherwise no link. No HelpID gives the short-help notice "No help available for the
// topic". A help-data library that cannot be loaded has been reported by the viewer's set-up: nothing more
// is shown and nothing is raised.
void ShowHelp(QWidget* Owner, const QVariant& HelpID, const QString& HelpUnit, const QVariant& Topics);

// The help for item ItemID (an ID of the theme's content table, read in column Column) when Mode is
// ItemHelp and the item has its own help, else the help of the exercise Theme/UnitID/ExerciseID.
void ShowExerciseHelp(QWidget* Owner, const QString& Theme, const QString& UnitID, const QString& ExerciseID,
                      const QString& ItemID, const QString& Column, short Mode);

// "HELP" for the themes Use of English, Listening and Reading (in any case), "HELP_ID" for all others.
QString GetHelpColumn(const QString& Theme);

// The exercise's HELP_FILE_ONLY flag; no row, Null or "" read False.
bool IsHelpFileOnly(const QString& Theme, short UnitID, short ExerciseID);

} // namespace mdlHelp
