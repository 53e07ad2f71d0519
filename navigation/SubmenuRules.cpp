#include "navigation/SubmenuRules.h"

#include <QStringList>

#include <cstddef>

#include "controls/TopButtons.h"
#include "navigation/DemoHelpTopics.h"
#include "navigation/MenuPath.h"
#include "platform/Themes.h"

namespace mdlMenu {

namespace {

// The papers of the papers menu, in the order of its rows.
const QStringList kPapers = {"Reading", "Writing", "Use Of English", "Listening", "Speaking"};

SubmenuSource Entries(const QVariant& param, const QString& kind = {}) {
    SubmenuSource source;
    source.kind = SubmenuSource::Entries;
    source.Param = param;
    source.EntryKind = kind;
    return source;
}

SubmenuSource UnitEntries(const QString& sql, const QVariantList& params, const QString& kind,
                          bool forceSingle = true) {
    SubmenuSource source;
    source.kind = SubmenuSource::UnitEntries;
    source.UnitSql = sql;
    source.UnitParams = params;
    source.EntryKind = kind;
    source.ForceSingle = forceSingle;
    return source;
}

SubmenuSource Fixed(const std::vector<MenuEntry>& entries) {
    SubmenuSource source;
    source.kind = SubmenuSource::FixedList;
    source.Fixed = entries;
    return source;
}

SubmenuSource Simple(SubmenuSource::Kind kind) {
    SubmenuSource source;
    source.kind = kind;
    return source;
}

// The rule of rules whose path is path; nullptr when none is.
template <class Rule, std::size_t N>
const Rule* RuleOfPath(const Rule (&rules)[N], const QString& path) {
    for (const Rule& rule : rules) {
        if (path == QLatin1String(rule.path)) return &rule;
    }
    return nullptr;
}

// Where the units of a menu of practice or papers come from: one theme's units by the clicked caption.
struct ThemeUnitRule {
    const char* path;
    const char* theme;             // of the units
    const char* kind;              // of their list
    bool apostropheByLike = false; // a caption with an apostrophe is matched with LIKE, as the catalogue does
    bool forceSingle = true;
};

SubmenuSource ThemeUnits(const ThemeUnitRule& rule, const QString& caption) {
    const bool like = rule.apostropheByLike && caption.contains('\'');
    const QString sql = QStringLiteral("SELECT * FROM Units WHERE Theme = '%1' AND Description_1 %2 ?;")
                            .arg(QLatin1String(rule.theme), like ? "LIKE" : "=");
    return UnitEntries(sql, {caption}, QString::fromLatin1(rule.kind), rule.forceSingle);
}

// The units of a practice menu of top button 1, by the path of the clicked layer.
SubmenuSource PracticeUnits(const SubmenuContext& c) {
    static const ThemeUnitRule rules[] = {
        {"1:grammar", "Grammar", "grammar", false, false}, {"1:vocabulary", "Vocabulary", "vocabulary", true, false},
        {"1:multiple choice", "mixed exercises", "mex"},   {"1:drills", "Listening", "drills"},
        {"1:listening drills", "Listening", "drills"},
    };
    // The vocabulary menu's one listening unit.
    static const ThemeUnitRule wordAssociation = {"1:vocabulary", "Listening", "vocabulary", false, false};
    const ThemeUnitRule* rule = RuleOfPath(rules, c.ParentPath);
    if (rule == nullptr) return Simple(SubmenuSource::NoList);
    if (c.ParentPath == QLatin1String(wordAssociation.path) && c.Caption == "Word Association") rule = &wordAssociation;
    return ThemeUnits(*rule, c.Caption);
}

// The units of a paper of top button 2, by the path of layer 1.
SubmenuSource PaperUnits(const SubmenuContext& c) {
    static const ThemeUnitRule rules[] = {
        {"2:paper 4 listening", "Listening", "list"},
        {"2:paper 3 use of english", "Use Of English", "uoe"},
        {"2:paper 2 writing", "Composition", "writingEx"},
        {"2:paper 1 reading", "Reading", "read", true},
    };
    const ThemeUnitRule* rule = RuleOfPath(rules, c.Layer1Path);
    return rule == nullptr ? Simple(SubmenuSource::NoList) : ThemeUnits(*rule, c.Caption);
}

// The topics of a help unit, by the path of the clicked layer; nothing when the path is none of them.
std::optional<SubmenuSource> HelpUnitTopics(const SubmenuContext& c) {
    struct HelpRule {
        const char* path;
        const char* unitIds; // the condition on the help units' UnitID, in SQL
        const char* kind;    // of their list
    };
    // The grammar topics are searched below 50, wider than the grammar help list (below 40): no help unit
    // lies between, so a click finds only the units its list shows.
    static const HelpRule rules[] = {
        {"0:grammar help", "UnitID < 50", "grammarHelpSubmenu"},
        {"0:vocabulary help", "UnitID >= 50 AND UnitID < 100", "grammarHelpSubmenu"},
        {"0:examination help", "UnitID >= 150", "examHelpSubmenu"},
        {"0:writing help", "UnitID >= 100 AND UnitID < 150", "writingHelpSubmenu"},
    };
    const HelpRule* rule = RuleOfPath(rules, c.ParentPath);
    if (rule == nullptr) return std::nullopt;
    const QString sql = QStringLiteral("SELECT UnitID FROM Units WHERE Theme = 'Help' AND %1 AND Description_1 = ?;")
                            .arg(QLatin1String(rule->unitIds));
    return UnitEntries(sql, {c.Caption}, QString::fromLatin1(rule->kind));
}

// The lists named by the caption alone (some only under one parent).
SubmenuSource ByCaption(const SubmenuContext& c) {
    struct CaptionRule {
        const char* caption;
        const char* list;
        std::optional<short> parent = std::nullopt; // the top menu the row must be in; none: under any parent
    };
    static const CaptionRule rules[] = {
        {"writing help", "writingHelp"},
        {"grammar help", "grammarHelp"},
        {"vocabulary help", "vocabularyHelp"},
        {"examination help", "examinationHelp"},
        {"listening drills", "ldrills"},
        {"drills", "drills"},
        {"grammar", "grammar"},
        {"vocabulary", "vocab"},
        {"mixed exercises", "useofenglish"},
        {"word games", "wgames"},
        {"switch user", "switch user"},
        {"exercises", "exercisesDico", TopButtons::Dictionary},
        {"settings", "mainSettings", TopButtons::ProductName},
        {"exam results", "examResults", TopButtons::ProductName},
        {"print-out", "exercisesPrint", TopButtons::Dictionary},
        {"exam properties", "examSettings"},
        {"crosswords", "crosswords"},
    };
    const QString& caption = c.Caption;
    if (caption == "demo exercises") return Entries("0:11", "demoExercises");
    if (caption == "multiple choice") {
        return UnitEntries("SELECT * FROM Units WHERE Theme = 'mixed exercises';", {}, "mex");
    }
    if (caption == "user") return Simple(SubmenuSource::UserEntries);
    if (caption == CurrentUserCaption(c.CurrentUser)) {
        return Fixed({{"modify settings", false}, {"change password", false}, {"delete user", false}});
    }
    for (const CaptionRule& rule : rules) {
        if (caption != QLatin1String(rule.caption)) continue;
        if (rule.parent && TopButtonOfPath(c.ParentPath) != rule.parent) return Simple(SubmenuSource::NoList);
        return Entries(QString::fromLatin1(rule.list));
    }
    return Simple(SubmenuSource::NotActive);
}

} // namespace

SubmenuSource ChooseSubmenu(const SubmenuContext& c) {
    const QString& caption = c.Caption;
    if (caption == "demo helps" && TopButtonOfPath(c.ParentPath) == TopButtons::ProductName)
        return Fixed(DemoHelpEntries(DemoHelpList::Topics));
    if (c.ParentPath == "0:demo helps" && caption == "Adverbs / Adjectives") {
        return Fixed(DemoHelpEntries(DemoHelpList::AdverbTopics));
    }
    if (c.ParentPath == "0:demo exercises") {
        const QString theme = ThemeOfPath(caption);
        return Entries(theme.isEmpty() ? caption : theme, "demEX2");
    }
    if (c.TopButton == TopButtons::Practice && c.Layer1Shown) return PracticeUnits(c);
    if (c.TopButton == TopButtons::Papers) {
        if (!c.Layer1Shown) {
            const QString paper = kPapers.value(c.LocalIndex);
            const QString theme = paper == "Writing" ? QStringLiteral("Composition") : paper;
            return UnitEntries("SELECT * FROM Units WHERE Theme = ?;", {theme}, paper);
        }
        return PaperUnits(c);
    }
    if (c.TopButton == TopButtons::PuzzlesAndGames && c.Layer1Shown) {
        if (c.Layer1Path != "5:word games") return Simple(SubmenuSource::NoList);
        return UnitEntries("SELECT * FROM Units WHERE Theme = '" + Themes::WordGames + "' AND Description_1 = ?;",
                           {caption}, "wordgames");
    }
    if (c.TopButton == TopButtons::Exam) {
        if (!c.Layer1Shown) return Entries("pexam");
        return Entries(caption + c.Layer1Path.right(1), "pexam");
    }
    if (c.Layer1Shown) {
        if (auto topics = HelpUnitTopics(c)) return *topics;
    }
    return ByCaption(c);
}

} // namespace mdlMenu
