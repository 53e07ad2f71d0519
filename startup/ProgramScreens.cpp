/*
 * Builds the table of screens that the start registers. Each entry pairs a name with a factory
 * that makes the screen. Four entries (frmGrammar, frmMultiCloze, frmReadingMulti2,
 * frmErrorCorrection) also carry the reader of an exam exercise's questions; the rest keep
 * NamedScreen's default of nullptr. Main walks the list once, handing each factory to the screen
 * switch and each reader, nullptr included, to the exams under the same name.
 */
#include "startup/ProgramScreens.h"

#include "dictionary/frmDictionary.h"
#include "exercises/frmDicoSettingsTransl.h"
#include "exercises/frmErrorCorrection.h"
#include "exercises/frmGrammar.h"
#include "exercises/frmHalfSound.h"
#include "exercises/frmMultiCloze.h"
#include "exercises/frmMultipleChoice.h"
#include "exercises/frmReadingMulti2.h"
#include "exercises/frmSndWordAssociation.h"
#include "exercises/frmWordPuzzleLarge.h"
#include "games/frmCountdown.h"
#include "games/frmFindLetter.h"
#include "games/frmNationalities.h"
#include "games/frmShortDrill.h"
#include "games/frmWordPuzzle.h"

namespace StartUp {

QList<NamedScreen> ProgramScreens() {
    // Each name is the one key for both of an entry's registrations. frmDicoSettingsTransl is made
    // by a plain lambda instead of a Factory template, and frmDictionary's factory comes from its
    // own class.
    return {
        {"frmGrammar", ExerciseScreenBase::Factory<frmGrammar>(), frmGrammar::ReadExamQuestions},
        {"frmDicoSettingsTransl", [] { return new frmDicoSettingsTransl(); }},
        {"frmMultipleChoice", ExerciseScreenBase::Factory<frmMultipleChoice>()},
        {"frmMultiCloze", ExerciseScreenBase::Factory<frmMultiCloze>(), frmMultiCloze::ReadExamQuestions},
        {"frmReadingMulti2", ExerciseScreenBase::Factory<frmReadingMulti2>(), frmReadingMulti2::ReadExamQuestions},
        {"frmHalfSound", ExerciseScreenBase::Factory<frmHalfSound>()},
        {"frmSndWordAssociation", ExerciseScreenBase::Factory<frmSndWordAssociation>()},
        {"frmWordPuzzleLarge", ExerciseScreenBase::Factory<frmWordPuzzleLarge>()},
        {"frmNationalities", ExerciseScreenBase::Factory<frmNationalities>()},
        {"frmWordPuzzle", ExerciseScreenBase::Factory<frmWordPuzzle>()},
        {"frmErrorCorrection", ExerciseScreenBase::Factory<frmErrorCorrection>(),
         frmErrorCorrection::ReadExamQuestions},
        {"frmShortDrill", ExerciseScreenBase::Factory<frmShortDrill>()},
        {"frmFindLetter", ExerciseScreenBase::Factory<frmFindLetter>()},
        {"frmCountdown", ExerciseScreenBase::Factory<frmCountdown>()},
        {"frmDictionary", frmDictionary::Factory<frmDictionary>()},
    };
}

} // namespace StartUp
