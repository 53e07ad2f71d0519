#include "navigation/mdlMenu.h"

#include <QMetaType>
#include <QStringList>

#include <algorithm>
#include <initializer_list>

#include "app/Forms.h"
#include "app/LearnersFile.h"
#include "app/mdlCommon.h"
#include "app/mdlGlobalConst.h"
#include "common/mdlError.h"
#include "common/mdlExamsCommon.h"
#include "controls/models/MenuPanelModel.h"
#include "navigation/MenuExamMode.h"
#include "navigation/ScreenSwitch.h"
#include "platform/AppError.h"

namespace mdlMenu {

namespace {

// --- The submenu lists, as data --------------------------------------------------------------------------

// Whether the list is asked for by a kind with a value, or by its name alone.
enum class Form { WithValue, Named };
// Which of the rows of one name applies.
enum class When { Always, ParamIsList, ParamIsSingle, ExamRunning, NoExamRunning };
// What the statement's placeholders receive.
enum class Bind { Nothing, Param, FirstOfParam, FirstTwoOfParam, PartCountOfParam, PaperMenuKey, PageRows };

struct ListKind {
    // The names the list is asked for by; one list may serve several.
    std::initializer_list<const char*> Names;
    Form form;
    When when;
    const char* Sql;
    Bind bind;
    const char* CaptionColumn;
    // The has-submenu value of every row, or the column it is read from when SubmenuColumn is set.
    int Submenu;
    const char* SubmenuColumn = nullptr;
    // Rows whose layout has no screen on the list's path are left out (a demo list's path names the
    // listening exercises exactly when its theme is "Listening").
    bool OnlyWithScreen = false;
    // A list that may be long: Sql reads its first page, this statement the page after a caption (bound
    // first, then the page's size), both in the caption column's order.
    const char* NextPageSql = nullptr;
    // The list is read from the learners' file, whose failures the learner is told in plain words.
    bool Learners = false;
};

constexpr Form V = Form::WithValue;
constexpr Form N = Form::Named;

// One row a list, so that the rows compare by eye.
// clang-format off
const ListKind kListKinds[] = {
    // The demo lists offer the practice exercises; the catalogue also holds the practice exams' parts.
    {{"demEX2"}, V, When::Always,
     "Select * FROM DemoExercises WHERE Theme = ? AND ExamMode = 'Nein' ORDER BY Description_1;", Bind::Param,
     "Description_1", 0, nullptr, true},
    {{"demoExercises"}, V, When::Always, "SELECT * FROM Menu WHERE MenuID = '0:11' ORDER BY Caption;", Bind::Nothing,
     "Caption", 1},
    {{"grammar"}, V, When::ParamIsList,
     "SELECT * From Exercises WHERE  (Theme='Grammar' AND UnitID = ?) OR (Theme='Listening' AND UnitID = ?) "
     "ORDER BY Ranking;",
     Bind::FirstTwoOfParam, "Description_1", 0},
    {{"grammar"}, V, When::ParamIsSingle, "SELECT * From Exercises WHERE  Theme='Grammar' AND UnitID = ? ORDER BY Ranking;",
     Bind::Param, "Description_1", 0},
    {{"drills", "list"}, V, When::Always, "SELECT * From Exercises WHERE THEME = 'Listening' AND UnitID = ? ORDER BY Ranking;",
     Bind::Param, "Description_1", 0},
    {{"vocabulary"}, V, When::ParamIsList,
     "SELECT * From Exercises WHERE (THEME = 'Vocabulary' OR Theme = 'Listening') AND UnitID = ? ORDER BY Description_1;",
     Bind::FirstOfParam, "Description_1", 0},
    {{"vocabulary"}, V, When::ParamIsSingle,
     "SELECT * From Exercises WHERE  (Theme='Vocabulary' OR Theme='Listening') AND UnitID = ? ORDER BY Ranking;",
     Bind::Param, "Description_1", 0},
    {{"uoe", "mex"}, V, When::Always,
     "SELECT * From Exercises WHERE THEME = 'Use of English' AND UnitID = ? AND ExamMode = 'Nein' ORDER BY Ranking;",
     Bind::Param, "Description_1", 0},
    {{"writingEx"}, V, When::Always,
     "SELECT * From Exercises WHERE THEME = 'Composition' AND UnitID = ? AND ExamMode = 'Nein' ORDER BY Ranking;",
     Bind::Param, "Description_1", 0},
    {{"read"}, V, When::Always, "SELECT * From Exercises WHERE THEME = 'Reading' AND UnitID = ? ORDER BY Description_1;",
     Bind::Param, "Description_1", 0},
    {{"Speaking"}, V, When::Always,
     "SELECT * From Exercises WHERE THEME = 'Speaking' AND UnitID = ? ORDER BY Description_1;", Bind::Param,
     "Description_1", 0},
    {{"wordgames"}, V, When::Always,
     "SELECT * From Exercises WHERE THEME = 'Vocgames' AND UnitID = ? ORDER BY Description_1;", Bind::Param,
     "Description_1", 0},
    {{"grammarHelpSubmenu", "vocabularyHelpSubmenu", "examHelpSubmenu", "writingHelpSubmenu"}, V, When::Always,
     "SELECT * From Exercises WHERE THEME = 'Help' AND UnitID = ? ORDER BY Description_1;", Bind::Param,
     "Description_1", 0},
    {{"Reading"}, V, When::Always, "SELECT * From Units WHERE THEME = 'Reading' ORDER BY Description_1;", Bind::Nothing,
     "Description_1", 1},
    {{"Writing"}, V, When::Always, "SELECT * From Units WHERE THEME = 'Composition' ORDER BY Description_1;",
     Bind::Nothing, "Description_1", 1},
    {{"Use Of English"}, V, When::Always, "SELECT * From Units WHERE THEME = 'Use of English' ORDER BY UnitID;",
     Bind::Nothing, "Description_1", 1},
    {{"Listening"}, V, When::Always,
     "SELECT * From Units WHERE THEME = 'Listening' AND (UnitID = 101 OR UnitID =102) ORDER BY UnitID;",
     Bind::Nothing, "Description_1", 0},
    {{"pexam"}, V, When::Always, "Select * FROM Menu WHERE MenuID = '3:2' and Key<=? ORDER BY Key;",
     Bind::PartCountOfParam, "Caption", 0, "Submenu"},

    {{"writingHelp"}, N, When::Always,
     "Select * FROM Units WHERE Theme = 'Help' AND UnitID >= 100 AND UnitID <150 ORDER BY Description_1;",
     Bind::Nothing, "Description_1", 1},
    // Vocabulary help ends where the writing help units (100 to 149) begin.
    {{"vocabularyHelp"}, N, When::Always,
     "Select * FROM Units WHERE Theme = 'Help' AND UnitID >= 50 AND UnitID < 100 ORDER BY Description_1;",
     Bind::Nothing, "Description_1", 1},
    {{"grammarHelp"}, N, When::Always, "Select * FROM Units WHERE Theme = 'Help' AND UnitID < 40 ORDER BY Description_1;",
     Bind::Nothing, "Description_1", 1},
    {{"examinationHelp"}, N, When::Always,
     "Select * FROM Units WHERE Theme = 'Help' AND UnitID >= 150  ORDER BY Ranking;", Bind::Nothing, "Description_1",
     0, "HasSub"},
    {{"drills"}, N, When::Always,
     "Select * FROM Units WHERE Theme = 'Listening' AND UnitID >= 103 AND UnitID <= 109 ORDER BY ID;", Bind::Nothing,
     "Description_1", 1},
    {{"ldrills"}, N, When::Always,
     "Select * FROM Units WHERE Theme = 'Listening' AND ((UnitID >= 103 AND UnitID <= 109) OR UnitID = 100) "
     "ORDER BY ID;",
     Bind::Nothing, "Description_1", 1},
    {{"grammar"}, N, When::Always, "Select * FROM Units WHERE THEME = 'Grammar' ORDER BY ID;", Bind::Nothing,
     "Description_1", 1},
    {{"wgames"}, N, When::Always, "SELECT * FROM Units WHERE THEME = 'Vocgames' ORDER BY ID", Bind::Nothing,
     "Description_1", 1},
    {{"useofenglish"}, N, When::Always, "SELECT * FROM Units WHERE THEME = 'mixed exercises' ORDER BY UnitID",
     Bind::Nothing, "Description_1", 1},
    {{"vocab"}, N, When::Always,
     "Select * FROM Units WHERE THEME = 'Vocabulary' OR (Theme='Listening' AND UnitID= 100) ORDER BY ID;",
     Bind::Nothing, "Description_1", 1},
    {{"user"}, N, When::Always, "Select * FROM Menu WHERE MenuID = '0:6' ORDER BY Key;", Bind::Nothing, "Caption", 0,
     "Submenu"},
    // Every account, however many: read a page at a time, by the key the list is ordered by.
    {{"switch user"}, N, When::Always, "SELECT Username FROM Users ORDER BY Username LIMIT ?;", Bind::PageRows,
     "Username", 0, nullptr, false, "SELECT Username FROM Users WHERE Username > ? ORDER BY Username LIMIT ?;", true},
    {{"exercisesDico"}, N, When::Always, "Select * FROM Menu WHERE MenuID = '4:1' ORDER BY Key;", Bind::Nothing,
     "Caption", 0, "Submenu"},
    {{"exercisesPrint"}, N, When::Always, "Select * FROM Menu WHERE MenuID = '4:2' ORDER BY Key;", Bind::Nothing,
     "Caption", 0, "Submenu"},
    {{"pexam"}, N, When::NoExamRunning, "Select * FROM Menu WHERE MenuID = '3:1' ORDER BY Key;", Bind::Nothing,
     "Caption", 0, "Submenu"},
    {{"pexam"}, N, When::ExamRunning, "Select * FROM Menu WHERE MenuID = '3:1' and Key=?;", Bind::PaperMenuKey,
     "Caption", 0, "Submenu"},
    {{"mainSettings"}, N, When::Always, "Select * FROM Menu WHERE MenuID = '0:31' ORDER BY Key;", Bind::Nothing,
     "Caption", 0, "Submenu"},
    {{"examSettings"}, N, When::Always, "Select * FROM Menu WHERE MenuID = '0:31:1' ORDER BY Key;", Bind::Nothing,
     "Caption", 0, "Submenu"},
    {{"crosswords"}, N, When::Always, "Select DISTINCT CrosswordName FROM Crossword ORDER BY CrosswordName;",
     Bind::Nothing, "CrosswordName", 0},
    {{"examResults"}, N, When::Always, "Select * FROM Menu WHERE MenuID = '0:8' ORDER BY Key;", Bind::Nothing,
     "Caption", 0, "Submenu"},
};
// clang-format on

bool isList(const QVariant& value) {
    const int type = value.typeId();
    return type == QMetaType::QStringList || type == QMetaType::QVariantList;
}

bool applies(const ListKind& kind, const QVariant& param) {
    switch (kind.when) {
    case When::Always:
        return true;
    case When::ParamIsList:
        return isList(param);
    case When::ParamIsSingle:
        return !isList(param);
    case When::ExamRunning:
        return CurrentExamMode().IsActive;
    case When::NoExamRunning:
        return !CurrentExamMode().IsActive;
    }
    return false;
}

const ListKind* findKind(const QString& name, Form form, const QVariant& param) {
    for (const ListKind& kind : kListKinds) {
        if (kind.form == form && applies(kind, param) &&
            std::any_of(kind.Names.begin(), kind.Names.end(),
                        [&](const char* n) { return name == QLatin1String(n); })) {
            return &kind;
        }
    }
    return nullptr;
}

QVariant element(const QVariant& list, int index) {
    const QVariantList values = list.toList();
    if (index >= values.size()) mdlCommon::RaiseError("GetMenuEntries", "Subscript out of range");
    return values.at(index);
}

QVariantList boundValues(Bind bind, const QVariant& param) {
    switch (bind) {
    case Bind::Nothing:
        return {};
    case Bind::Param:
        return {param};
    case Bind::FirstOfParam:
        return {element(param, 0)};
    case Bind::FirstTwoOfParam:
        return {element(param, 0), element(param, 1)};
    case Bind::PartCountOfParam: {
        // The menus pass the paper's name followed by one more character.
        const QString text = param.toString();
        const QString paper = text.first(qMax<qsizetype>(0, text.size() - 1));
        return {int(mdlExamsCommon::PaperPartCount(mdlExamsCommon::PaperNumber(paper)))};
    }
    case Bind::PaperMenuKey:
        return {CurrentExamMode().PaperMenuKey};
    case Bind::PageRows:
        return {MenuPanelModel::PageRows};
    }
    return {};
}

QVariant shown(const platform::Recordset& rs, const char* column) {
    const platform::FieldValue value = rs.Fields(QLatin1String(column));
    if (value.IsNull()) return QStringLiteral("Error ID Menu ") + rs.Fields(QStringLiteral("ID")).ToString();
    return value.Value();
}

MenuEntry shownEntry(const ListKind& kind, const platform::Recordset& rs) {
    return {shown(rs, kind.CaptionColumn).toString(),
            kind.SubmenuColumn ? HasChildrenValue(shown(rs, kind.SubmenuColumn)) : kind.Submenu != 0};
}

// The entries of a long list after a given one, read as its panel scrolls. The panel calls it from its
// own events, so a failure is told (a failure of the learners' file, over the screen in front) or reported
// here, and ends the list where it is.
MenuEntryReader nextPages(const ListKind& kind) {
    return [&kind](const MenuEntry& after, int count) {
        std::vector<MenuEntry> entries;
        const auto read = [&] {
            mdlGlobalConst::EnsureDBOpen();
            platform::Recordset rs = OpenCountedRecordset(QLatin1String(kind.NextPageSql), {after.caption, count});
            for (; !rs.IsEOF(); rs.MoveNext()) entries.push_back(shownEntry(kind, rs));
        };
        mdlError::Guarded(QStringLiteral("GetMenuEntries"), QStringLiteral("Reading the next page of a menu list"),
                          [&] {
                              if (kind.Learners) {
                                  LearnersFile::Telling(Forms::Front(), read);
                              } else {
                                  read();
                              }
                          });
        return entries;
    };
}

// Whether the row's layout has a screen on a path that names the listening exercises (or not). A layout
// the table does not know is kept, so that choosing it says what is missing.
bool hasScreen(const platform::Recordset& rs, bool listening) {
    try {
        return !FindLayoutForm(rs.Fields(QStringLiteral("Layout")).ToString(), listening, true).isEmpty();
    } catch (const platform::AppError&) {
        return true;
    }
}

// The list that stands for an empty result.
MenuEntryList NoEntryFound() {
    MenuEntryList list;
    list.Append({NoEntryCaption(), false});
    return list;
}

} // namespace

QString NoEntryCaption() { return QStringLiteral("No entry found"); }

platform::Recordset GetMenuRecordset(const QString& MenuID) {
    platform::Recordset rs;
    if (MenuID.trimmed().toInt() != 3) {
        rs = OpenCountedRecordset("SELECT * FROM Menu WHERE MenuID = ? ORDER BY KEY;", {MenuID});
    } else {
        const ExamMode exam = CurrentExamMode();
        if (exam.IsActive) {
            rs = OpenCountedRecordset("SELECT * FROM Menu WHERE MenuID = ? and Key IN (?,0) ORDER BY KEY desc;",
                                      {MenuID, exam.ExamMenuKey});
        } else {
            rs = OpenCountedRecordset("SELECT * FROM Menu WHERE MenuID = ? and Key>0 ORDER BY KEY;", {MenuID});
        }
    }
    // A top-bar menu always has entries: an empty one fails here, for the caller to report.
    rs.MoveLast();
    rs.MoveFirst();
    return rs;
}

MenuEntryList GetMenuEntries(const QVariant& Param, const QString& Kind) {
    const bool named = Kind.isEmpty();
    const QString name = named ? Param.toString() : Kind;
    const ListKind* kind = findKind(name, named ? Form::Named : Form::WithValue, Param);
    if (!kind) {
        if (named) return {};
        mdlCommon::RaiseError("GetMenuEntries", "Unknown menu list : " + Kind);
    }

    mdlGlobalConst::EnsureDBOpen();
    platform::Recordset rs = OpenCountedRecordset(QLatin1String(kind->Sql), boundValues(kind->bind, Param));
    const bool listening = Param.toString() == QLatin1String("Listening");
    MenuEntryList list;
    list.Entries.reserve(rs.RecordCount());
    for (; !rs.IsEOF(); rs.MoveNext()) {
        if (kind->OnlyWithScreen && !hasScreen(rs, listening)) continue;
        list.Append(shownEntry(*kind, rs));
    }
    if (list.Count == 0) return NoEntryFound();
    if (kind->NextPageSql && list.Count == MenuPanelModel::PageRows) list.More = nextPages(*kind);
    return list;
}

bool ReadsLearnersFile(const QVariant& Param, const QString& Kind) {
    const bool named = Kind.isEmpty();
    const ListKind* kind = findKind(named ? Param.toString() : Kind, named ? Form::Named : Form::WithValue, Param);
    return kind && kind->Learners;
}

MenuEntryList GetTopMenuEntries(int Index) {
    mdlGlobalConst::EnsureDBOpen();
    platform::Recordset rs = GetMenuRecordset(QString::number(Index));
    MenuEntryList list;
    list.Entries.reserve(rs.RecordCount());
    for (; !rs.IsEOF(); rs.MoveNext()) {
        list.Append({rs.Fields("Caption").Value().toString(), HasChildrenValue(rs.Fields("Submenu").Value())});
    }
    return list;
}

} // namespace mdlMenu
