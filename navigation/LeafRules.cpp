/*
 * Maps a chosen menu leaf to a LeafAction. The leaf is given as its path of captions, compared
 * against lower-case texts, along with the button caption and the leaf's row in its list. The demo
 * menus are matched first by the second path element. Otherwise the top button named by the first
 * element picks the branch, and the second and third elements pick the leaf. Any combination not
 * matched gives Nothing or NotAvailable.
 */
#include "navigation/LeafRules.h"

#include <optional>

#include "controls/TopButtons.h"
#include "navigation/DemoHelpTopics.h"
#include "navigation/MenuPath.h"
#include "navigation/VocabularyPrintTitles.h"

namespace mdlMenu {

LeafAction ChooseLeafAction(const QStringList& Path, const QString& Button, int LocalIndex) {
    // value() yields "" past the end of the path, so a short path compares its missing elements as
    // "".
    const QString p0 = Path.value(0), p1 = Path.value(1), p2 = Path.value(2);
    auto act = [](LeafKind kind, const QString& text = {}) {
        LeafAction action;
        action.Kind = kind;
        action.Text = text;
        return action;
    };

    // Matched before the top button is read, so this holds under any first element.
    if (p1 == "demo exercises") {
        LeafAction action = act(LeafKind::OpenDemoExercise, Button);
        action.Theme = ThemeOfPath(p2);
        action.IsListening = p2 == "listening";
        return action;
    }
    if (p1 == "demo helps") {
        const auto list = p2 == "adverbs / adjectives" ? DemoHelpList::AdverbTopics : DemoHelpList::Topics;
        const std::optional<DemoHelpTopic> topic = DemoHelpTopicAt(list, LocalIndex);
        // For example, under Topics index 0 is "Adverbs / Adjectives" with HelpID 0, which gives
        // Nothing; under AdverbTopics index 1 gives document 168.
        if (!topic || topic->HelpID == 0) return act(LeafKind::Nothing);
        LeafAction action = act(LeafKind::HelpTopic, topic->Caption);
        action.HelpID = topic->HelpID;
        return action;
    }
    const std::optional<short> button = TopButtonOfPath(p0);
    if (button == TopButtons::ProductName) {
        if (p1 == "settings") {
            if (p2 == "sound properties") return act(LeafKind::SoundProperties, Button);
            if (p2 == "printer properties") return act(LeafKind::PrintSettings, Button);
            // An unknown setting is reported by its own caption.
            return act(LeafKind::NotAvailable, p2);
        }
        if (p1 == "user") {
            if (p2 == "new user") return act(LeafKind::NewUser);
            if (p2 == "switch user") return act(LeafKind::SwitchUser, Button);
            if (p2 == "current user") {
                // The leaf is the last element: a name that holds ":" adds elements before it.
                const QString leaf = Path.last();
                if (leaf == "modify settings") return act(LeafKind::ModifySettings);
                if (leaf == "delete user") return act(LeafKind::DeleteUser);
                if (leaf == "change password") return act(LeafKind::ChangePassword);
                return act(LeafKind::NotAvailable, leaf);
            }
            // Any other user entry does nothing.
            return act(LeafKind::Nothing);
        }
        if (p1 == "exit") return act(LeafKind::Exit);
        if (p1 == "grammar help" || p1 == "vocabulary help" || p1 == "writing help" || p1 == "examination help") {
            // All four help entries open a document named by the button caption.
            return act(LeafKind::HelpDocument, Button);
        }
        if (p1 == "exam results") return act(LeafKind::ExamResults, Button);
        return act(LeafKind::NotAvailable, p1);
    }
    // The screen of an exercise's layout may depend on whether the path names the listening exercises.
    auto exercise = [&] {
        LeafAction action = act(LeafKind::OpenExercise, Button);
        action.IsListening = p2 == "listening";
        return action;
    };
    if (button == TopButtons::Practice || button == TopButtons::Papers) return exercise();
    if (button == TopButtons::Exam) return act(LeafKind::ExamPaper, Button);
    if (button == TopButtons::Dictionary) {
        if (p1 == "dictionary") return act(LeafKind::Dictionary, Button);
        // Translation is the only exercise here that does anything.
        if (p1 == "exercises") return p2 == "translation" ? act(LeafKind::Translation, Button) : act(LeafKind::Nothing);
        if (p1 == "print-out") {
            LeafAction action = act(LeafKind::VocabularyPrint, Button);
            // "learning cards" gives the Cards title; any other print-out button gives the List
            // title.
            action.Title = QString::fromLatin1(Button == "learning cards" ? VocabularyPrintTitles::Cards
                                                                          : VocabularyPrintTitles::List);
            return action;
        }
        return act(LeafKind::Nothing);
    }
    if (button == TopButtons::PuzzlesAndGames) {
        if (p1 == "word games") return exercise();
        // Any other puzzle entry falls through to Nothing.
        if (p1 == "crosswords") return act(LeafKind::Crossword, Button);
    }
    // Reached when the path names no known top button.
    return act(LeafKind::Nothing);
}

} // namespace mdlMenu
