#include "navigation/mdlMenuClick.h"

#include <QLabel>
#include <QPointF>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "app/Forms.h"
#include "app/LearnersFile.h"
#include "app/OwnedDialog.h"
#include "app/frmChangePassword.h"
#include "app/frmModifyUser.h"
#include "app/frmNewUser.h"
#include "app/frmSoundProperties.h"
#include "app/mdlAudio.h"
#include "app/mdlCommon.h"
#include "app/mdlDB.h"
#include "app/mdlGlobalConst.h"
#include "app/mdlUser.h"
#include "common/DoEvents.h"
#include "common/mdlError.h"
#include "controls/MenuPanelModel.h"
#include "controls/TolvaneMenu.h"
#include "controls/UcMenuTolvane.h"
#include "help/mdlHelp.h"
#include "navigation/ExerciseScreen.h"
#include "navigation/ScreenSwitch.h"
#include "navigation/SubmenuPlacement.h"
#include "navigation/frmMenuWidth.h"
#include "navigation/frmPassword.h"
#include "navigation/mdlMenu.h"
#include "platform/AppError.h"
#include "platform/DialogSeams.h"
#include "platform/Settings.h"
#include "platform/Themes.h"
#include "platform/Twips.h"

namespace mdlMenu {

namespace {

using mdlGlobalConst::gCurrentUser;

constexpr float Px = float(platform::TwipsPerPixel);

const QString kNoEntry = QStringLiteral("No entry found");

// The help topics of "demo helps": caption, has-submenu, help document (0: none, the row opens a list).
struct HelpTopicRow {
    const char* Caption;
    int HasSubmenu;
    int HelpID;
};
constexpr HelpTopicRow kTopics[] = {
    {"Adverbs / Adjectives", 1, 0},
    {"Avoid and Prevent", 0, 161},
    {"Colours", 0, 178},
    {"Despite", 0, 29},
    {"During, While and For", 0, 182},
    {"Neither - Nor", 0, 70},
    {"Nouns and Adjectives", 0, 177},
    {"Question Tags", 0, 102},
    {"Synonyms", 0, 171},
    {"Verbs, Nouns and Adjectives", 0, 179},
};
constexpr HelpTopicRow kAdverbTopics[] = {
    {"Adjectives ing - ed", 0, 1},    {"Adjectives - Word Order", 0, 168}, {"Adverbs and Adjectives", 0, 2},
    {"Adverbs - Word Order", 0, 156}, {"Position of Adverbs", 0, 90},      {"So", 0, 115},
    {"'ing and 'ed", 0, 57},
};

template <std::size_t N>
QList<FixedEntry> FixedFrom(const HelpTopicRow (&rows)[N]) {
    QList<FixedEntry> entries;
    for (const HelpTopicRow& row : rows) entries.append({QString::fromUtf8(row.Caption), row.HasSubmenu});
    return entries;
}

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

SubmenuSource Fixed(const QList<FixedEntry>& entries) {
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
        const char* parent; // nullptr: under any parent
    };
    static const CaptionRule rules[] = {
        {"writing help", "writingHelp", nullptr},
        {"grammar help", "grammarHelp", nullptr},
        {"vocabulary help", "vocabularyHelp", nullptr},
        {"examination help", "examinationHelp", nullptr},
        {"listening drills", "ldrills", nullptr},
        {"drills", "drills", nullptr},
        {"grammar", "grammar", nullptr},
        {"vocabulary", "vocab", nullptr},
        {"mixed exercises", "useofenglish", nullptr},
        {"word games", "wgames", nullptr},
        {"switch user", "switch user", nullptr},
        {"exercises", "exercisesDico", "4"},
        {"settings", "mainSettings", "0"},
        {"exam results", "examResults", "0"},
        {"print-out", "exercisesPrint", "4"},
        {"exam properties", "examSettings", nullptr},
        {"crosswords", "crosswords", nullptr},
    };
    const QString& caption = c.Caption;
    if (caption == "demo exercises") return Entries("0:11", "demoExercises");
    if (caption == "multiple choice") {
        return UnitEntries("SELECT * FROM Units WHERE Theme = 'mixed exercises';", {}, "mex");
    }
    if (caption == "user") return Simple(SubmenuSource::UserEntries);
    if (caption == CurrentUserCaption(c.CurrentUser)) {
        return Fixed({{"modify settings", 0}, {"change password", 0}, {"delete user", 0}});
    }
    for (const CaptionRule& rule : rules) {
        if (caption != QLatin1String(rule.caption)) continue;
        if (rule.parent && c.ParentPath != QLatin1String(rule.parent)) return Simple(SubmenuSource::NoList);
        return Entries(QString::fromLatin1(rule.list));
    }
    return Simple(SubmenuSource::NotActive);
}

} // namespace

QString CurrentUserCaption(const QString& CurrentUser) { return "current user: " + CurrentUser; }

QString ThemeOfPath(const QString& PathTheme) {
    static const QList<QPair<QString, QString>> themes = {
        {"word games", Themes::WordGames}, {"use of english", Themes::UseOfEnglish}, {"vocabulary", Themes::Vocabulary},
        {"grammar", Themes::Grammar},      {"listening", Themes::Listening},         {"reading", Themes::Reading},
    };
    for (const auto& [path, theme] : themes) {
        if (PathTheme == path) return theme;
    }
    return {};
}

SubmenuSource ChooseSubmenu(const SubmenuContext& c) {
    const QString& caption = c.Caption;
    if (caption == "demo helps" && c.ParentPath == "0") return Fixed(FixedFrom(kTopics));
    if (c.ParentPath == "0:demo helps" && caption == "Adverbs / Adjectives") return Fixed(FixedFrom(kAdverbTopics));
    if (c.ParentPath == "0:demo exercises") {
        const QString theme = ThemeOfPath(caption);
        return Entries(theme.isEmpty() ? caption : theme, "demEX2");
    }
    if (c.Layer0Path == "1" && c.Layer1Shown) return PracticeUnits(c);
    if (c.Layer0Path == "2") {
        if (!c.Layer1Shown) {
            const QString paper = kPapers.value(c.LocalIndex);
            const QString theme = paper == "Writing" ? QStringLiteral("Composition") : paper;
            return UnitEntries("SELECT * FROM Units WHERE Theme = ?;", {theme}, paper);
        }
        return PaperUnits(c);
    }
    if (c.Layer0Path == "5" && c.Layer1Shown) {
        if (c.Layer1Path != "5:word games") return Simple(SubmenuSource::NoList);
        return UnitEntries("SELECT * FROM Units WHERE Theme = '" + Themes::WordGames + "' AND Description_1 = ?;",
                           {caption}, "wordgames");
    }
    if (c.Layer0Path == "3") {
        if (!c.Layer1Shown) return Entries("pexam");
        return Entries(caption + c.Layer1Path.right(1), "pexam");
    }
    if (c.Layer1Shown) {
        if (auto topics = HelpUnitTopics(c)) return *topics;
    }
    return ByCaption(c);
}

MenuEntryList ToEntryList(const QList<FixedEntry>& entries) {
    MenuEntryList list;
    list.Count = int(entries.size());
    for (const FixedEntry& entry : entries) list.Entries << entry.Caption << entry.HasSubmenu;
    list.Entries << QString();
    return list;
}

MenuEntryList BuildSubmenuEntries(const SubmenuSource& source, const QString& CurrentUser) {
    switch (source.kind) {
    case SubmenuSource::FixedList:
        return ToEntryList(source.Fixed);
    case SubmenuSource::Entries:
        return GetMenuEntries(source.Param, source.EntryKind);
    case SubmenuSource::UnitEntries:
        return GetMenuEntries(GetField(source.UnitSql, "UnitID", source.ForceSingle, source.UnitParams),
                              source.EntryKind);
    case SubmenuSource::UserEntries: {
        MenuEntryList list = GetMenuEntries(QStringLiteral("user"), {});
        // The list ends in its empty slot; the current user's entry goes before it.
        if (!list.Entries.isEmpty()) list.Entries.removeLast();
        list.Entries << CurrentUserCaption(CurrentUser) << QStringLiteral("1") << QString();
        ++list.Count;
        return list;
    }
    case SubmenuSource::NotActive:
    case SubmenuSource::NoList:
        break;
    }
    throw platform::AppError(platform::Err::ObjectError, "MenuClick", "No entry list for this menu");
}

// --- Leaves ---------------------------------------------------------------------------------------------

LeafAction ChooseLeafAction(const QStringList& Path, const QString& Button, int LocalIndex) {
    const QString p0 = Path.value(0), p1 = Path.value(1), p2 = Path.value(2);
    auto act = [](LeafKind kind, const QString& text = {}) {
        LeafAction action;
        action.Kind = kind;
        action.Text = text;
        return action;
    };

    if (p1 == "demo exercises") {
        LeafAction action = act(LeafKind::OpenDemoExercise, Button);
        action.Theme = ThemeOfPath(p2);
        action.IsListening = p2 == "listening";
        return action;
    }
    if (p1 == "demo helps") {
        const HelpTopicRow* rows = p2 == "adverbs / adjectives" ? kAdverbTopics : kTopics;
        const int count = p2 == "adverbs / adjectives" ? int(std::size(kAdverbTopics)) : int(std::size(kTopics));
        if (LocalIndex < 0 || LocalIndex >= count || rows[LocalIndex].HelpID == 0) return act(LeafKind::Nothing);
        LeafAction action = act(LeafKind::HelpTopic, QString::fromUtf8(rows[LocalIndex].Caption));
        action.HelpID = rows[LocalIndex].HelpID;
        return action;
    }
    if (p0 == "0") {
        if (p1 == "settings") {
            if (p2 == "sound properties") return act(LeafKind::SoundProperties, Button);
            if (p2 == "printer properties") return act(LeafKind::PrintSettings, Button);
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
            return act(LeafKind::Nothing);
        }
        if (p1 == "exit") return act(LeafKind::Exit);
        if (p1 == "grammar help" || p1 == "vocabulary help" || p1 == "writing help" || p1 == "examination help") {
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
    if (p0 == "1" || p0 == "2") return exercise();
    if (p0 == "3") return act(LeafKind::ExamPaper, Button);
    if (p0 == "4") {
        if (p1 == "dictionary") return act(LeafKind::Dictionary, Button);
        if (p1 == "exercises") return p2 == "translation" ? act(LeafKind::Translation, Button) : act(LeafKind::Nothing);
        if (p1 == "print-out") {
            LeafAction action = act(LeafKind::VocabularyPrint, Button);
            action.Title = Button == "learning cards" ? QStringLiteral("Tolvane - Learning Cards - Print settings")
                                                      : QStringLiteral("Tolvane - Vocabulary List - Print settings");
            return action;
        }
        return act(LeafKind::Nothing);
    }
    if (p0 == "5") {
        if (p1 == "word games") return exercise();
        if (p1 == "crosswords") return act(LeafKind::Crossword, Button);
    }
    return act(LeafKind::Nothing);
}

void ShowFunctionNotAvailable(const QString& Caption) {
    platform::PlatformMsgBox("The function (" + Caption + ") is not available", platform::vbOKOnly);
}

void ShowExerciseTypeNotAvailable(QWidget* Owner, const QString& Exercise, const QString& Layout) {
    mdlCommon::ShowMessage(Owner, "Exercises of the type \"" + Layout + "\" are not available yet, so \"" + Exercise +
                                      "\" cannot be opened.");
}

// --- Measuring ------------------------------------------------------------------------------------------

float GetTextWidth(frmMenuWidth* Form, const QString& Text) {
    if (Text.isEmpty() || !Form) return 0;
    try {
        Form->setFont(QFont(QStringLiteral("Verdana"), 10));
        return Form->TextWidth(Text);
    } catch (...) {
        return 0;
    }
}

float GetMenuWidth(ExerciseScreen* /*Screen*/, const QVariantList& Items) {
    float widest = 0;
    // A caption that cannot be measured leaves the panel at the width of those that could.
    mdlError::IgnoringFailure([&] {
        frmMenuWidth& form = frmMenuWidth::Instance();
        for (const QVariant& item : Items) widest = std::max(widest, GetTextWidth(&form, item.toString()));
    });
    return float(platform::PixelsToTwips(MenuPanelModel::PanelWidth(int(std::ceil(widest / Px)))));
}

// --- The click ------------------------------------------------------------------------------------------

namespace {

// The position of widget's top-left corner in the coordinates of host, in twips.
QPointF TwipsIn(const QWidget* host, const QWidget* widget) {
    return QPointF(host->mapFromGlobal(widget->mapToGlobal(QPoint(0, 0)))) * Px;
}

void BringToFront(UcMenuTolvane* first, UcMenuTolvane* second) {
    first->raise();
    second->raise();
}

// Opens the child of layer Index beside the clicked row, inside the design area.
void OpenSubmenu(ExerciseScreen& screen, int Index, int LocalIndex, const QString& Button, float posTop) {
    UcMenuTolvane* parent = screen.mnTV(Index);
    UcMenuTolvane* child = Index < 2 ? screen.mnTV(Index + 1) : nullptr;
    if (!parent || !child) {
        throw platform::AppError(platform::Err::ObjectError, "MenuClick",
                                 "No menu layer below layer " + QString::number(Index));
    }
    QWidget* host = child->parentWidget();

    child->hide();
    child->setMenuLayer(short(Index + 1));
    BringToFront(child, parent);
    DoEvents();

    SubmenuContext context;
    context.Caption = Button;
    context.ParentPath = parent->ParentMenu();
    context.Layer0Path = screen.mnTV(0)->ParentMenu();
    context.Layer1Path = screen.mnTV(1)->ParentMenu();
    context.Layer1Shown = screen.mnTV(1)->Visible();
    context.LocalIndex = LocalIndex;
    context.CurrentUser = gCurrentUser;
    const SubmenuSource source = ChooseSubmenu(context);
    if (source.kind == SubmenuSource::NotActive) {
        platform::PlatformMsgBox("The function (" + Button + ") is not active yet1", platform::vbOKOnly);
        return;
    }
    const MenuEntryList list = BuildSubmenuEntries(source, gCurrentUser);

    SubmenuFrame frame;
    frame.ParentLeft = float(parent->Left());
    frame.ParentTop = float(parent->Top());
    frame.ParentWidth = float(parent->Width());
    frame.RowTop = posTop;
    frame.BarTop = host ? float(TwipsIn(host, screen.Menu()).y()) : 0.0f;
    frame.AreaLeft = host && screen.lblSpecialBG() ? float(TwipsIn(host, screen.lblSpecialBG()).x()) : 0.0f;
    // The panel sizes itself from its entries within its limits; the width decides on which side it opens.
    frame.ListWidth = GetMenuWidth(&screen, list.Entries);
    const SubmenuPlacement place = PlaceSubmenu(frame);
    child->setLeft(place.Left);
    child->setTop(place.Top);
    child->setMaxHeight(place.MaxHeight);
    child->setMaxWidth(place.MaxWidth);
    child->SetEntries(list.Entries, list.Count);
    DoEvents();

    child->show();
    parent->setSubMenuActive(true);
    child->setParentMenu(parent->ParentMenu() + ":" + Button);
    BringToFront(child, parent);
    DoEvents();
    BringToFront(parent, child);
}

// Makes name the current user, through the password prompt when the account has a password. A learners'
// file that cannot be read is told as such, and the user stays.
void SwitchUser(ExerciseScreen& screen, const QString& name) {
    if (name == gCurrentUser) {
        mdlCommon::ShowMessage(screen.Window(), "You are already user : " + gCurrentUser);
        return;
    }
    LearnersFile::Telling(screen.Window(), [&screen, &name] {
        mdlGlobalConst::EnsureDBOpen();
        const platform::Recordset rs =
            mdlGlobalConst::gDatabase->OpenRecordset("SELECT Password FROM Users WHERE Username = ?;", {name});
        if (mdlUser::IsNoPassword(rs.Fields("Password").ToString())) {
            mdlUser::SetCurrentUser(name);
        } else {
            frmPassword::Ask(screen.Window(), name);
        }
        platform::SaveSetting(mdlGlobalConst::kAppName, mdlGlobalConst::kSection, "CurrentUser", gCurrentUser);
    });
}

// The current user changes to DefaultUser only when the account was deleted; one that is kept stays signed in.
void DeleteCurrentUser(ExerciseScreen& screen) {
    QWidget* owner = screen.Window();
    if (gCurrentUser == mdlGlobalConst::kDefaultUser) {
        mdlCommon::ShowMessage(owner, "You cannot delete the default user account.");
        return;
    }
    const QString name = gCurrentUser;
    if (mdlCommon::ShowMessage(owner, "Would you really like to delete user " + name + "?", {},
                               {.yes = true, .no = true, .focusNo = true}) != platform::MsgYes) {
        return;
    }
    if (!mdlUser::DeleteUser(name)) {
        mdlCommon::ShowMessage(owner, "Could not delete user " + name);
        return;
    }
    mdlUser::SetCurrentUser(mdlGlobalConst::kDefaultUser);
    mdlCommon::ShowMessage(owner, "User : " + name + " was deleted");
}

// A topic of the help menus: the help document its catalogue row names.
void ShowHelpTopic(const QString& caption) {
    const QVariant stored =
        GetField("SELECT * FROM Exercises WHERE Theme = 'Help' AND Description_1 = ?", "Help_ID", true, {caption});
    short helpID = 0;
    try {
        helpID = mdlHelp::ToHelpNumber(stored);
    } catch (const platform::AppError&) {}
    if (helpID <= 0) return ShowFunctionNotAvailable(caption);
    mdlHelp::ShowHelpByID(caption, helpID);
}

void ModifySettings(ExerciseScreen& screen) {
    QWidget* owner = screen.Window();
    if (owner->objectName() != QLatin1String("frmMain")) owner = ReturnToMainScreen(owner);
    frmModifyUser dialog(owner);
    dialog.exec();
}

// Opens the exercise named by the leaf: the layout (and, from Exercises, the theme) of its row.
void OpenExercise(ExerciseScreen& screen, const QString& sql, const LeafAction& action, bool fromCatalogue) {
    const QVariantList row = mdlCommon::GetFirstRecordValues(sql, {action.Text});
    if (row.isEmpty()) {
        mdlCommon::ReportExerciseLoadError(action.Text);
        return;
    }
    const QString layout = row.value(0).toString();
    const QString theme = fromCatalogue ? action.Theme : row.value(1).toString();
    const QString target = FindLayoutForm(layout, action.IsListening, true);
    if (!IsScreenAvailable(target)) return ShowExerciseTypeNotAvailable(screen.Window(), action.Text, layout);
    displayForm(&screen, target, action.Text, theme, {});
}

std::map<LeafKind, LeafHandler>& leafHandlers() {
    static std::map<LeafKind, LeafHandler> handlers;
    return handlers;
}

void RunLeaf(ExerciseScreen& screen, const LeafAction& action) {
    QWidget* owner = screen.Window();
    switch (action.Kind) {
    case LeafKind::Nothing:
        return;
    case LeafKind::OpenDemoExercise:
        return OpenExercise(screen, "SELECT Layout FROM DemoExercises WHERE Description_1 = ?", action, true);
    case LeafKind::OpenExercise:
        return OpenExercise(screen, "SELECT Layout, Theme FROM Exercises WHERE Description_1 = ?", action, false);
    case LeafKind::SoundProperties: {
        if (!mdlAudio::SoundCardPresent()) {
            mdlCommon::ShowMessage(owner, "Could not initialize sound card. Please check your settings.");
            return;
        }
        OwnedDialog<frmSoundProperties> dialog(owner);
        dialog.exec();
        return;
    }
    case LeafKind::NewUser:
        return RunCommand("newUser");
    case LeafKind::SwitchUser:
        return SwitchUser(screen, action.Text);
    case LeafKind::ModifySettings:
        return ModifySettings(screen);
    case LeafKind::DeleteUser:
        return DeleteCurrentUser(screen);
    case LeafKind::ChangePassword: {
        frmChangePassword dialog(owner);
        dialog.exec();
        return;
    }
    case LeafKind::Exit:
        return RunCommand("exit");
    case LeafKind::Translation: {
        const QString settings = QStringLiteral("frmDicoSettingsTransl");
        if (mdlUser::IsInternationalMode()) {
            mdlCommon::ShowMessage(owner, "You cannot run translation exercises in the international mode.");
            return;
        }
        if (!IsScreenAvailable(settings)) return ShowFunctionNotAvailable(action.Text);
        // The settings show like a screen, not modal, and the screen the menu was used from goes.
        return displayForm(&screen, settings, action.Text, QStringLiteral("Dictionary"));
    }
    case LeafKind::Dictionary:
        if (owner->objectName() == QLatin1String("frmDictionary")) return;
        if (!IsScreenAvailable("frmDictionary")) return ShowFunctionNotAvailable(action.Text);
        // The browser takes no exercise; the switch's exercise name and theme only tell a failure apart.
        return displayForm(&screen, "frmDictionary", action.Text, "Dictionary");
    case LeafKind::HelpTopic:
        return mdlHelp::ShowHelpByID(action.Text, static_cast<short>(action.HelpID));
    case LeafKind::HelpDocument:
        return ShowHelpTopic(action.Text);
    case LeafKind::PrintSettings:
    case LeafKind::VocabularyPrint:
    case LeafKind::ExamPaper:
    case LeafKind::ExamResults:
        if (const auto handler = leafHandlers().find(action.Kind); handler != leafHandlers().end()) {
            return handler->second(screen, action);
        }
        return ShowFunctionNotAvailable(action.Text);
    case LeafKind::NotAvailable:
    // The crosswords are not part of the program.
    case LeafKind::Crossword:
        return ShowFunctionNotAvailable(action.Text);
    }
}

QString ClickDetail(ExerciseScreen* screen, const QString& path, bool active) {
    const QWidget* front = Forms::Front();
    return QStringList{
        "Top form name     : " + (front ? front->objectName() : QString()),
        "lcl form name     : " + (screen && screen->Window() ? screen->Window()->objectName() : QString()),
        "Menu path         : " + path,
        QStringLiteral("Has submenu       : ") + (active ? "yes" : "no"),
    }
        .join("\r\n");
}

} // namespace

LeafHandler RegisterLeafHandler(LeafKind Kind, LeafHandler Handler) {
    LeafHandler before;
    if (const auto found = leafHandlers().find(Kind); found != leafHandlers().end()) before = found->second;
    if (Handler) {
        leafHandlers()[Kind] = std::move(Handler);
    } else {
        leafHandlers().erase(Kind);
    }
    return before;
}

void MenuClick(ExerciseScreen* Screen, int Index, int LocalIndex, const QString& Button, bool Active, float /*posLeft*/,
               float posTop) {
    QString pathText;
    try {
        pathText = (Screen->mnTV(Index)->ParentMenu() + ":" + Button).toLower();
        const QStringList path = mdlCommon::SplitAtChars(pathText, ":");
        if (Button.isEmpty() || Button == kNoEntry) return;
        if (Active) return OpenSubmenu(*Screen, Index, LocalIndex, Button, posTop);

        Screen->clearMenu();
        const QPointer<TolvaneMenu> bar = Screen->Menu();
        bar->clearField();
        // The menus are closed, so the bar is at rest. clearField keeps the hover state of the selected
        // button; left set, the auto-close rule would find the pointer away from the closed menus and take
        // the selection off the button, also off the one this leaf's exercise selects on a reused screen.
        bar->setIsSet(false);
        const short screensButton = bar->Locked();
        const short leafButton = short(path.value(0).toInt());
        bar->setLocked(leafButton);
        const QPointer<QWidget> window = Screen->Window();
        const bool open = Forms::All().contains(window.data());
        DoEvents();
        // A second click that ran meanwhile may have left this screen (unloaded it) for an exercise of its own:
        // the learner chose again, and this leaf has no screen left to act from.
        if (!window || (open && !Forms::All().contains(window.data()))) return;
        RunLeaf(*Screen, ChooseLeafAction(path, Button, LocalIndex));
        // The leaf's button shows as selected while the leaf acts. A leaf that leaves this screen in front (a
        // dialog, a message) gives the bar back what it showed, so that no button stays lit for a screen
        // that is not its own; a leaf that selected another button itself keeps it.
        if (window && !window->isHidden() && bar && bar->Locked() == leafButton) bar->setLocked(screensButton);
    } catch (...) {
        mdlError::ReportError("MenuClick", ClickDetail(Screen, pathText, Active));
    }
}

void RunCommand(const QString& Command, const QString& /*Unused*/) {
    if (Command == QLatin1String("newUser")) {
        frmNewUser dialog;
        dialog.exec();
    } else if (Command == QLatin1String("exit")) {
        Forms::UnloadAll();
        mdlDB::CloseDBAndEnd();
    }
}

} // namespace mdlMenu
