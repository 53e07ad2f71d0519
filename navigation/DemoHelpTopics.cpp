/*
 * Holds the rows of both demo-help lists in one static table. Each function filters that table by
 * list while keeping table order, so a row's position among its own list's rows is the local index
 * that both the menu entries and the topic lookup use. A HelpID of 0 marks the row that opens the
 * adverb sub-list instead of a document.
 */
#include "navigation/DemoHelpTopics.h"

namespace mdlMenu {

namespace {

// One menu row: the list it belongs to, its caption, whether it opens a submenu, and the document
// it opens.
struct TopicRow {
    DemoHelpList List;
    const char* Caption;
    bool HasSubmenu;
    short HelpID;
};

// Short aliases that keep each table row on one line.
constexpr DemoHelpList T = DemoHelpList::Topics;
constexpr DemoHelpList A = DemoHelpList::AdverbTopics;

// clang-format off
constexpr TopicRow kTopicRows[] = {
    {T, "Adverbs / Adjectives", true, 0},
    {T, "Avoid and Prevent", false, 161},
    {T, "Colours", false, 178},
    {T, "Despite", false, 29},
    {T, "During, While and For", false, 182},
    {T, "Neither - Nor", false, 70},
    {T, "Nouns and Adjectives", false, 177},
    {T, "Question Tags", false, 102},
    {T, "Synonyms", false, 171},
    {T, "Verbs, Nouns and Adjectives", false, 179},
    {A, "Adjectives ing - ed", false, 1},
    {A, "Adjectives - Word Order", false, 168},
    {A, "Adverbs and Adjectives", false, 2},
    {A, "Adverbs - Word Order", false, 156},
    {A, "Position of Adverbs", false, 90},
    {A, "So", false, 115},
    {A, "'ing and 'ed", false, 57},
};
// clang-format on

std::vector<DemoHelpTopic> TopicsOf(DemoHelpList list) {
    std::vector<DemoHelpTopic> topics;
    for (const TopicRow& row : kTopicRows) {
        // Rows keep table order, so in AdverbTopics index 0 is "Adjectives ing - ed" and index 6
        // is "'ing and 'ed".
        if (row.List == list) topics.push_back({QString::fromUtf8(row.Caption), row.HasSubmenu, row.HelpID});
    }
    return topics;
}

} // namespace

std::vector<MenuEntry> DemoHelpEntries(DemoHelpList List) {
    std::vector<MenuEntry> entries;
    // Built from the same filtered rows, so menu row i matches DemoHelpTopicAt(List, i).
    for (const DemoHelpTopic& topic : TopicsOf(List)) entries.push_back({topic.Caption, topic.HasSubmenu});
    return entries;
}

std::optional<DemoHelpTopic> DemoHelpTopicAt(DemoHelpList List, int LocalIndex) {
    const std::vector<DemoHelpTopic> topics = TopicsOf(List);
    // Topics has 10 rows, so valid indexes run 0..9; -1 or 10 gives none.
    if (LocalIndex < 0 || LocalIndex >= int(topics.size())) return std::nullopt;
    return topics[LocalIndex];
}

} // namespace mdlMenu
