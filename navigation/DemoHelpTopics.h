#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "controls/models/MenuEntryList.h"

// The help topics of the "demo helps" menu and the help document each opens, in one table: the topics
// list and the sub-topics of its "Adverbs / Adjectives" entry.
// mdlMenu keeps the name its callers know; it spans navigation/ and the record lookups of app/RecordLookup.h.
namespace mdlMenu {

enum class DemoHelpList { Topics, AdverbTopics };

struct DemoHelpTopic {
    QString Caption;
    bool HasSubmenu = false;
    short HelpID = 0; // 0: the row opens a list, no document
};

// The rows of list, in order.
std::vector<MenuEntry> DemoHelpEntries(DemoHelpList List);

// The topic at row LocalIndex of list; none past its end.
std::optional<DemoHelpTopic> DemoHelpTopicAt(DemoHelpList List, int LocalIndex);

} // namespace mdlMenu
