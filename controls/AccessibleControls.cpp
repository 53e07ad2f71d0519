/*
 * Gives Qt's accessibility layer descriptions of the program's self-painted controls.
 * ControlAccessible, installed as a factory while the file's statics are initialised, maps a class
 * name to a new interface for the widget. A control that paints several parts derives from
 * PartsAccessible, whose Parts() list is rebuilt on every query. Each part is a PartAccessible
 * holding only the control and an index, and it reads its role, name, area and state from that
 * list anew; the owner registers and caches one per index and deletes them when it is destroyed.
 * Simpler controls use NamedAccessible or ValueAccessible, which read the control through lambdas,
 * and the Announce functions send focus, selection, check, name and value events through a
 * replaceable announcer.
 */
#include "controls/AccessibleControls.h"

#include "common/TrimBlanks.h"
#include "controls/CaptionedEntry.h"
#include "controls/ChoiceItem.h"
#include "controls/InfoBox.h"
#include "controls/ItemStatusCell.h"
#include "controls/LineList.h"
#include "controls/LinkStop.h"
#include "controls/ProgressBar.h"
#include "controls/QuestionHeader.h"
#include "controls/RadioOption.h"
#include "controls/SearchHeaderButtons.h"
#include "controls/TolvaneMenu.h"
#include "controls/TypedAnswerItem.h"
#include "controls/Uc2ndHeader.h"
#include "controls/UcButton.h"
#include "controls/UcCheckBox.h"
#include "controls/UcCountdown.h"
#include "controls/UcFeldObenc.h"
#include "controls/UcLetterButton.h"
#include "controls/UcMenuTolvane.h"
#include "controls/UcMultiLineSmall.h"
#include "controls/UcPageControl.h"
#include "controls/UcSearchAZ.h"
#include "controls/UcSearchHeader.h"
#include "controls/UcStdHeader.h"
#include "controls/UcVolume.h"
#include "controls/WordAssociationItem.h"
#include "controls/WordPuzzleRow.h"
#include "controls/WordPuzzleSolution.h"
#include "controls/models/CharacterSet.h"
#include "controls/models/HeaderButtonsModel.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <utility>
#include <vector>

namespace {

// One painted part of a control as a screen reader sees it.
struct PartInfo {
    QAccessible::Role role = QAccessible::StaticText;
    QString name;
    QRect area; // in the control's pixels
    // Starts empty. Parts that can take the keys get focusable through Focused.
    QAccessible::State state;
};

// A control whose painted parts are its children; each part reads its control anew on every question.
class PartsAccessible : public QAccessibleWidget {
public:
    PartsAccessible(QWidget* control, QAccessible::Role role) : QAccessibleWidget(control, role) {}
    // The parts were registered with Qt's cache in child(). Deleting them by id here means none
    // outlives the interface that created them.
    ~PartsAccessible() override {
        for (const QAccessible::Id id : std::as_const(parts_)) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
    // Built from the control's current look each time it is called. A part's position in this list
    // is its child index.
    virtual std::vector<PartInfo> Parts() const = 0;

    // Counting calls Parts(), so the number of children follows the control as it changes.
    int childCount() const override { return int(Parts().size()); }
    QAccessibleInterface* child(int index) const override;
    // Searches the cache only: a part that was never requested through child() has no interface
    // yet and gives -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (auto it = parts_.cbegin(); it != parts_.cend(); ++it) {
            if (QAccessible::accessibleInterface(it.value()) == child) return it.key();
        }
        return -1;
    }
    QAccessibleInterface* focusChild() const override {
        const int focused = FocusedPart();
        return focused < 0 ? nullptr : child(focused);
    }
    // Index of the first part whose state is focused, or -1 when none is. AnnounceFocusedPart
    // relies on the same index.
    int FocusedPart() const {
        const std::vector<PartInfo> parts = Parts();
        for (int i = 0; i < int(parts.size()); ++i) {
            if (parts[std::size_t(i)].state.focused) return i;
        }
        return -1;
    }
    // x and y are screen coordinates and are mapped into the control before each area is tested.
    // The first part containing the point wins, so an earlier part takes an overlap.
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
        const std::vector<PartInfo> parts = Parts();
        for (int i = 0; i < int(parts.size()); ++i) {
            if (parts[std::size_t(i)].area.contains(local)) return child(i);
        }
        return nullptr;
    }

private:
    // Maps a child index to the Id of its registered PartAccessible. It is mutable because the
    // const child() fills it lazily. Entries stay when Parts() shrinks; such a part's isValid then
    // reports false.
    mutable QHash<int, QAccessible::Id> parts_;
};

// One painted part of a PartsAccessible. It holds a guarded pointer to the control and its index,
// so every answer comes from the owner's current Parts() list.
class PartAccessible : public QAccessibleInterface {
public:
    PartAccessible(QWidget* control, int index) : control_(control), index_(index) {}

    // The null check comes first, so Owner() is never asked for a control that is gone. After
    // that, the owner's list must still reach this index.
    bool isValid() const override { return control_ && index_ < int(Owner()->Parts().size()); }
    // The part has no QObject of its own: it exists only in paint.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return control_ ? control_->window()->windowHandle() : nullptr; }
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation) const override {
        return {};
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // The parent is the control's own interface, looked up in Qt's cache each time rather than
    // stored.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(control_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? Info().name : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    // The area is kept in the control's pixels, so only its top-left corner is mapped. Area
    // (10,5,40,20) on a control whose origin lies at screen (100,200) gives (110,205,40,20).
    QRect rect() const override {
        const PartInfo info = Info();
        return control_ ? QRect(control_->mapToGlobal(info.area.topLeft()), info.area.size()) : QRect();
    }
    QAccessible::Role role() const override { return Info().role; }
    // Marks the part invisible when the control is gone or hidden, on top of the state the part
    // itself reports.
    QAccessible::State state() const override {
        QAccessible::State state = Info().state;
        if (!control_ || !control_->isVisible()) state.invisible = true;
        return state;
    }

private:
    // The static cast holds because only PartsAccessible::child creates these parts, and it passes
    // its own widget.
    const PartsAccessible* Owner() const {
        return static_cast<const PartsAccessible*>(QAccessible::queryAccessibleInterface(control_));
    }
    // Returns an empty PartInfo when the control is gone or the index now lies past the end of the
    // list.
    PartInfo Info() const {
        if (!control_) return {};
        const std::vector<PartInfo> parts = Owner()->Parts();
        return index_ < int(parts.size()) ? parts[std::size_t(index_)] : PartInfo{};
    }

    // The QPointer becomes null when the control is destroyed, and each method checks it before
    // using the control.
    QPointer<QWidget> control_;
    int index_;
};

// Creates and registers the part's interface on the first request, so later calls for the same
// index return the same object. An index out of range gives null.
QAccessibleInterface* PartsAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    if (!parts_.contains(index)) {
        QAccessibleInterface* part = new PartAccessible(widget(), index);
        parts_.insert(index, QAccessible::registerAccessibleInterface(part));
    }
    return QAccessible::accessibleInterface(parts_.value(index));
}

// Builds a state that can take the focus and is focused only when the argument says so.
QAccessible::State Focused(bool focused) {
    QAccessible::State state;
    state.focusable = true;
    state.focused = focused;
    return state;
}

// A push button of a bar of them, focused while the keys highlight it.
PartInfo ButtonPart(const QString& caption, const QRect& area, bool focused, bool enabled) {
    PartInfo button{QAccessible::PushButton, caption, area, Focused(focused)};
    button.state.disabled = !enabled;
    return button;
}

// The menu bar: its top buttons as menu items, the screen's title, the counts of right and wrong answers
// and, in exam mode, the time remaining.
class MenuBarAccessible : public PartsAccessible {
public:
    explicit MenuBarAccessible(TolvaneMenu* bar) : PartsAccessible(bar, QAccessible::MenuBar) {}
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? QStringLiteral("Menu") : PartsAccessible::text(t);
    }
    // The order is: the top buttons up to EmptyField, then the title when it is set, then the two
    // counters, then the clock. A button without an element gets an empty area through value_or.
    std::vector<PartInfo> Parts() const override {
        const auto* bar = static_cast<const TolvaneMenu*>(widget());
        std::vector<PartInfo> parts;
        for (int i = 0; i < TopButtons::EmptyField; ++i) {
            PartInfo button{
                QAccessible::MenuItem, TolvaneMenu::ButtonName(i),
                bar->Element(QStringLiteral("lblMenuItem1(%1)").arg(i)).value_or(TolvaneMenu::ElementLook{}).area,
                Focused(bar->hasFocus() && bar->HoveredButton() == i)};
            // Every top button opens a menu. It is disabled whenever ButtonWorks says it does
            // nothing at the moment.
            button.state.hasPopup = true;
            button.state.disabled = !bar->ButtonWorks(i);
            parts.push_back(button);
        }
        if (!bar->Titel().isEmpty()) {
            parts.push_back(
                {QAccessible::StaticText, bar->Titel(), bar->Element(QStringLiteral("lblTitel"))->area, {}});
        }
        // A counter is read only while the left frame holding it is visible as well as the counter
        // itself.
        const auto frame = bar->Element(QStringLiteral("frmLeft(0)"));
        for (const auto& [element, counted] : {std::pair{"lblOk", "right answers"}, {"lblMistake", "wrong answers"}}) {
            const auto counter = bar->Element(QLatin1String(element));
            if (frame && frame->visible && counter && counter->visible) {
                parts.push_back({QAccessible::StaticText,
                                 QStringLiteral("%1: %2").arg(QLatin1String(counted), counter->caption),
                                 counter->area,
                                 {}});
            }
        }
        const auto heading = bar->Element(QStringLiteral("lblRemainingTime"));
        const auto clock = bar->Element(QStringLiteral("lblTime"));
        // Both the clock and its heading must be visible. The clock's caption is read as drawn,
        // for example "Remaining time 0:42:10".
        if (clock && clock->visible && heading && heading->visible) {
            parts.push_back(
                {QAccessible::StaticText, QStringLiteral("Remaining time %1").arg(clock->caption), clock->area, {}});
        }
        return parts;
    }
};

// A menu layer: its entries as menu items.
class MenuLayerAccessible : public PartsAccessible {
public:
    explicit MenuLayerAccessible(UcMenuTolvane* layer) : PartsAccessible(layer, QAccessible::PopupMenu) {}
    std::vector<PartInfo> Parts() const override {
        const auto* layer = static_cast<const UcMenuTolvane*>(widget());
        const MenuPanelModel& model = layer->Model();
        std::vector<PartInfo> parts;
        for (int r = 0; r < int(model.Rows().size()); ++r) {
            const MenuPanelModel::Row& row = model.Rows()[std::size_t(r)];
            // Rows with a hidden caption, or with an entry index past the entry list, are left
            // out. So a part's index need not equal its row number, though KeyRow is compared with
            // the row.
            if (!row.captionShown || row.entry >= int(model.Entries().size())) continue;
            // Each entry spans the layer's full width and one RowHeight from the row's top.
            PartInfo entry{QAccessible::MenuItem,
                           mdlCommon::TrimBlanks(model.Entries()[std::size_t(row.entry)].caption),
                           QRect(0, row.top, layer->width(), MenuPanelModel::RowHeight),
                           Focused(layer->hasFocus() && layer->KeyRow() == r)};
            // hasPopup follows the arrow drawn on the row.
            entry.state.hasPopup = row.arrowShown;
            parts.push_back(entry);
        }
        return parts;
    }
};

// The pager: every page as a page tab, the current one selected; those out of the two boxes in view are
// offscreen.
class PagerAccessible : public PartsAccessible {
public:
    explicit PagerAccessible(UcPageControl* pager) : PartsAccessible(pager, QAccessible::PageTabList) {}
    QString text(QAccessible::Text t) const override {
        PageWindowModel model = static_cast<UcPageControl*>(widget())->Model();
        if (t == QAccessible::Name) return QStringLiteral("Pages");
        // The description gives the position, for example "Page 3 of 7".
        if (t == QAccessible::Description) {
            return QStringLiteral("Page %1 of %2").arg(model.CurrentPage()).arg(model.NumberOfPages());
        }
        return PartsAccessible::text(t);
    }
    // Every page from LowestPage to the last becomes a part. Only a page held by one of the two
    // boxes gets an area, which is the left or the right half of the control.
    std::vector<PartInfo> Parts() const override {
        PageWindowModel model = static_cast<UcPageControl*>(widget())->Model();
        const int half = widget()->width() / 2;
        std::vector<PartInfo> parts;
        for (short number = PageWindowModel::LowestPage; number <= model.NumberOfPages(); ++number) {
            const bool current = number == model.CurrentPage();
            PartInfo page{QAccessible::PageTab,
                          QStringLiteral("Page %1").arg(number),
                          {},
                          Focused(widget()->hasFocus() && current)};
            // The page counts as offscreen until one of the two sides is found to hold its number.
            page.state.offscreen = true;
            for (const auto side : {PageWindowModel::Left, PageWindowModel::Right}) {
                if (model.HoldsPage(side) && model.Number(side) == number) {
                    page.area = QRect(side == PageWindowModel::Left ? 0 : half, 0, half, widget()->height());
                    page.state.offscreen = false;
                }
            }
            page.state.selectable = true;
            page.state.selected = current;
            parts.push_back(page);
        }
        return parts;
    }
};

// The second header: the task as its name, the four buttons as push buttons.
class HeaderAccessible : public PartsAccessible {
public:
    explicit HeaderAccessible(Uc2ndHeader* header) : PartsAccessible(header, QAccessible::ToolBar) {}
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? static_cast<const Uc2ndHeader*>(widget())->MiddleText()
                                      : PartsAccessible::text(t);
    }
    std::vector<PartInfo> Parts() const override {
        const auto* header = static_cast<const Uc2ndHeader*>(widget());
        std::vector<PartInfo> parts;
        // One part per header button. Caption and area come from the class, enabled from the
        // model, and focus from the highlight while the header has the focus.
        for (int i = 0; i < HeaderButtonsModel::Count; ++i) {
            parts.push_back(ButtonPart(Uc2ndHeader::ButtonCaption(i), Uc2ndHeader::ButtonArea(i),
                                       header->hasFocus() && header->Buttons().Highlighted() == i,
                                       header->Buttons().Enabled(i)));
        }
        return parts;
    }
};

// A widget whose name and state the control gives.
class NamedAccessible : public QAccessibleWidget {
public:
    // name is called on every Name query. state, when given, edits the widget's default state in
    // place.
    NamedAccessible(QWidget* widget, QAccessible::Role role, std::function<QString()> name,
                    std::function<void(QAccessible::State&)> state = {})
        : QAccessibleWidget(widget, role), name_(std::move(name)), state_(std::move(state)) {}
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? name_() : QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (state_) state_(state);
        return state;
    }

private:
    std::function<QString()> name_;
    std::function<void(QAccessible::State&)> state_;
};

// A choice item's option, which the keys choose as a click does.
class OptionAccessible : public NamedAccessible {
public:
    explicit OptionAccessible(RadioOption* option)
        : NamedAccessible(
              option, QAccessible::RadioButton, [option] { return option->Caption(); },
              [option](QAccessible::State& state) {
                  // checked follows the drawn dot and focused follows the focus mark, not Qt's
                  // widget focus.
                  state.checkable = true;
                  state.checked = option->DotShown();
                  state.focusable = true;
                  state.focused = option->FocusMark();
              }) {}
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        // Adds the group label as a Label relation when the caller asks for labels, so a screen
        // reader can read the group's question with the option.
        auto relations = NamedAccessible::relations(match);
        QWidget* label = static_cast<RadioOption*>(widget())->GroupLabel();
        if (label && (match & QAccessible::Label)) {
            relations.append({QAccessible::queryAccessibleInterface(label), QAccessible::Label});
        }
        return relations;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        // Any other action name is ignored.
        if (action == pressAction()) static_cast<RadioOption*>(widget())->Press();
    }
};

// The search header's buttons, one Tab stop over the four: a tool bar with them as push buttons, the
// highlighted one focused while the stop has the focus.
class SearchButtonsAccessible : public PartsAccessible {
public:
    explicit SearchButtonsAccessible(SearchHeaderButtons* stop) : PartsAccessible(stop, QAccessible::ToolBar) {}
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? QStringLiteral("Dictionary") : PartsAccessible::text(t);
    }
    std::vector<PartInfo> Parts() const override {
        std::vector<PartInfo> parts;
        // The buttons belong to the parent UcSearchHeader. Without one there are no parts.
        const auto* header = qobject_cast<const UcSearchHeader*>(widget()->parentWidget());
        if (!header) return parts;
        for (int i = 0; i < UcSearchHeader::ButtonCount; ++i) {
            // ButtonArea is in the header's pixels. Translating it by the stop's position moves it
            // into the stop's own pixels, and intersecting with the stop's rect drops whatever
            // lies outside the stop.
            parts.push_back(ButtonPart(UcSearchHeader::ButtonName(i),
                                       UcSearchHeader::ButtonArea(i).translated(-widget()->pos()) & widget()->rect(),
                                       widget()->hasFocus() && header->Highlighted() == i, header->ButtonEnabled(i)));
        }
        return parts;
    }
};

// The dictionary's word list, named by its title: the title bar's sound pictures as push buttons, the rows
// holding a headword as list items, the selected one selected and, with the focus, focused.
class WordListAccessible : public PartsAccessible {
public:
    explicit WordListAccessible(UcFeldObenc* list) : PartsAccessible(list, QAccessible::List) {}
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? List()->TitelObenLinks() : PartsAccessible::text(t);
    }
    std::vector<PartInfo> Parts() const override {
        const UcFeldObenc* list = List();
        // The two sound pictures are always parts 0 and 1, so headword rows start at child index
        // 2.
        std::vector<PartInfo> parts{
            {QAccessible::PushButton, QStringLiteral("play"), UcFeldObenc::PlayRect(), {}},
            {QAccessible::PushButton, QStringLiteral("sound settings"), UcFeldObenc::SpeakerRect(), {}}};
        const WordListModel& rows = list->Model();
        // Only rows that hold a word become parts. A row joins word and type, as in "run, verb",
        // or gives the word alone when the type is blank.
        for (int row = 0; row < WordListModel::ShownRows; ++row) {
            if (!rows.HasWord(row)) continue;
            const QString type = rows.Eigenschaft(row).trimmed();
            const QString word = rows.Wort(row).trimmed();
            // The item's area covers both the word's and the type's rectangles.
            PartInfo item{QAccessible::ListItem, type.isEmpty() ? word : word + QStringLiteral(", ") + type,
                          UcFeldObenc::WordRect(row).united(UcFeldObenc::TypeRect(row)),
                          Focused(list->hasFocus() && rows.selectedRow() == row)};
            item.state.selectable = true;
            item.state.selected = rows.selectedRow() == row;
            parts.push_back(item);
        }
        return parts;
    }

private:
    const UcFeldObenc* List() const { return static_cast<const UcFeldObenc*>(widget()); }
};

// A dictionary detail box: its title and the text as it is drawn, whole where the box cuts it.
QString InfoBoxText(const InfoBox* box) {
    const QString title = box->Infotitel().trimmed();
    // The text passes through the box's character set to the letters actually drawn, and only then
    // is it trimmed.
    const QString text = CharacterSet::Drawn(box->TextCharset(), box->Info()).trimmed();
    // With both parts present the name is "Title: text"; with one empty it is the other alone, and
    // "" when both are empty.
    if (title.isEmpty() || text.isEmpty()) return title + text;
    return title + QStringLiteral(": ") + text;
}

// A typed item: a group of its boxes named by its question, or the words alone of a row that asks for nothing,
// whose boxes a screen reader then passes over as a sighted learner does.
class TypedItemAccessible : public QAccessibleWidget {
public:
    explicit TypedItemAccessible(TypedAnswerItem* item) : QAccessibleWidget(item, QAccessible::Grouping) {}
    // A row with a Heading reads as static text with no children, so its boxes drop out of the
    // tree. Otherwise it is a group over its child widgets.
    QAccessible::Role role() const override {
        return Item()->Heading() ? QAccessible::StaticText : QAccessible::Grouping;
    }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        // The heading names the item when present; otherwise the widget's accessible name does.
        return Item()->Heading().value_or(Item()->accessibleName());
    }
    int childCount() const override { return Item()->Heading() ? 0 : QAccessibleWidget::childCount(); }
    QAccessibleInterface* child(int index) const override {
        return Item()->Heading() ? nullptr : QAccessibleWidget::child(index);
    }

private:
    const TypedAnswerItem* Item() const { return static_cast<const TypedAnswerItem*>(widget()); }
};

// The letter bar: every letter as a page tab, the locked one selected.
class LetterBarAccessible : public PartsAccessible {
public:
    explicit LetterBarAccessible(UcSearchAZ* bar) : PartsAccessible(bar, QAccessible::PageTabList) {}
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? QStringLiteral("Letters") : PartsAccessible::text(t);
    }
    std::vector<PartInfo> Parts() const override {
        const auto* bar = static_cast<const UcSearchAZ*>(widget());
        std::vector<PartInfo> parts;
        for (int i = 0; i < UcSearchAZ::LetterCount; ++i) {
            // Letters are named from 'a' upward by index, so index 2 gives "c". The bar's Disabled
            // state disables every letter at once.
            PartInfo letter{QAccessible::PageTab, QString(QChar(u'a' + i)), UcSearchAZ::LetterRect(i),
                            Focused(bar->hasFocus() && bar->KeyLetter() == i)};
            letter.state.selectable = true;
            letter.state.selected = bar->Locked() == i;
            letter.state.disabled = bar->Disabled();
            parts.push_back(letter);
        }
        return parts;
    }
};

// The selectable line list: every line as a list item, the locked one selected; those out of the rows
// shown are offscreen.
class LineChoiceAccessible : public PartsAccessible {
public:
    explicit LineChoiceAccessible(UcMultiLineSmall* list) : PartsAccessible(list, QAccessible::List) {}
    std::vector<PartInfo> Parts() const override {
        const auto* list = static_cast<const UcMultiLineSmall*>(widget());
        const int first = list->Model().FirstLineShown();
        const int locked = list->LockedLineShown();
        std::vector<PartInfo> parts;
        for (short line = 1; line <= list->TotalLines(); ++line) {
            const int row = line - first + 1;
            PartInfo item{QAccessible::ListItem, list->Line(line), {}, Focused(list->hasFocus() && line == locked)};
            // A line whose row is not shown is offscreen and keeps an empty area.
            item.state.offscreen = !list->Model().RowAt(row).shown;
            if (!item.state.offscreen) item.area = list->LineRect(row);
            item.state.selectable = true;
            item.state.selected = line == locked;
            parts.push_back(item);
        }
        return parts;
    }
};

// A drawn link, which a screen reader can follow.
class LinkAccessible : public NamedAccessible {
public:
    explicit LinkAccessible(LinkStop* link)
        : NamedAccessible(link, QAccessible::Link, [link] { return link->Text(); }) {}
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        // The press action emits the link's Click signal; any other name does nothing.
        if (action == pressAction()) emit static_cast<LinkStop*>(widget())->Click();
    }
};

// Gives the spoken word for each item state, and "" for a value outside the four.
QString StateName(ItemState state) {
    switch (state) {
    case ItemState::Open:
        return QStringLiteral("open");
    case ItemState::Right:
        return QStringLiteral("right");
    case ItemState::Corrected:
        return QStringLiteral("corrected");
    case ItemState::Wrong:
        return QStringLiteral("wrong");
    }
    return {};
}

// Uses the number and the question the header currently shows.
QString QuestionName(const QuestionHeader* header) {
    return QuestionName(header->ShownNumber(), header->ShownQuestion());
}

// The lines of a list as one text, a line to a line.
QString ListText(const LineList* list) {
    QStringList lines;
    for (short k = 1; k <= list->TotalLines(); ++k) lines << list->Line(k);
    return lines.join(QLatin1Char('\n'));
}

// A check box, which a screen reader toggles as a click does; a disabled one takes no click and offers nothing.
class CheckBoxAccessible : public NamedAccessible {
public:
    explicit CheckBoxAccessible(UcCheckBox* box)
        : NamedAccessible(
              box, QAccessible::CheckBox, [box] { return box->Caption(); },
              [box](QAccessible::State& state) {
                  // checked follows the drawn cross.
                  state.checkable = true;
                  state.checked = box->CrossShown();
              }) {}
    QStringList actionNames() const override {
        // A disabled box offers no action at all, so a screen reader has nothing to invoke.
        return widget()->isEnabled() ? QStringList{toggleAction()} : QStringList{};
    }
    void doAction(const QString& action) override {
        if (action == toggleAction() && widget()->isEnabled()) static_cast<UcCheckBox*>(widget())->Press();
    }
};

// A control showing a value from 0 to a maximum, which a screen reader reads and, where the control takes
// one, sets as the control's keys set it; its name is Qt's own (the label the dialog gives it as buddy).
class ValueAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    // current and maximum are read on each query. set is optional; without it the value can only
    // be read.
    ValueAccessible(QWidget* control, QAccessible::Role role, std::function<int()> current,
                    std::function<int()> maximum, std::function<void(int)> set = {})
        : QAccessibleWidget(control, role),
          current_(std::move(current)),
          maximum_(std::move(maximum)),
          set_(std::move(set)) {}
    // Hands out the value interface so that Qt finds it on this object; every other type goes to
    // the widget base.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this)
                                                   : QAccessibleWidget::interface_cast(type);
    }
    QVariant currentValue() const override { return current_(); }
    void setCurrentValue(const QVariant& value) override {
        // Does nothing without a setter or while the control is disabled. A request is clamped to
        // 0..maximum, so 150 with maximum 100 sets 100.
        if (set_ && widget()->isEnabled()) set_(qBound(0, value.toInt(), maximum_()));
    }
    QVariant maximumValue() const override { return maximum_(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    std::function<int()> current_;
    std::function<int()> maximum_;
    std::function<void(int)> set_;
};

// Every Announce call sends its event through this function. It is Qt's updateAccessibility unless
// SetAccessibleAnnouncer replaces it.
AccessibleAnnouncer Announcer = &QAccessible::updateAccessibility;

} // namespace

// Sends nothing when the control's interface is not parts-based or no part is focused. Otherwise a
// Focus event names the focused part by its child index.
void AnnounceFocusedPart(QWidget* control) {
    const auto* parts = dynamic_cast<const PartsAccessible*>(QAccessible::queryAccessibleInterface(control));
    const int focused = parts ? parts->FocusedPart() : -1;
    if (focused < 0) return;
    QAccessibleEvent event(control, QAccessible::Focus);
    event.setChild(focused);
    Announcer(&event);
}

// Defers the announcement to the event loop's next turn and drops it if the control has lost the
// focus by then. Because control is the timer's context, the call does not run once control is
// destroyed.
void AfterOwnFocus(QWidget* control, const std::function<void()>& announce) {
    QTimer::singleShot(0, control, [control, announce] {
        if (control->hasFocus()) announce();
    });
}

// Sends one Selection event per selected part; a control with nothing selected sends nothing.
void AnnounceSelectedPart(QWidget* control) {
    const auto* parts = dynamic_cast<const PartsAccessible*>(QAccessible::queryAccessibleInterface(control));
    if (!parts) return;
    const std::vector<PartInfo> shown = parts->Parts();
    for (int i = 0; i < int(shown.size()); ++i) {
        if (!shown[std::size_t(i)].state.selected) continue;
        QAccessibleEvent event(control, QAccessible::Selection);
        event.setChild(i);
        Announcer(&event);
    }
}

// Number "4" with question " What time? " gives "Question 4: What time?". An empty number gives
// plain "Question", and an empty question drops the colon and the text after it.
QString QuestionName(const QString& number, const QString& question) {
    const QString named = number.isEmpty() ? QStringLiteral("Question") : QStringLiteral("Question ") + number;
    const QString read = question.trimmed();
    return read.isEmpty() ? named : named + QStringLiteral(": ") + read;
}

void AnnounceFocus(QWidget* control) {
    QAccessibleEvent event(control, QAccessible::Focus);
    Announcer(&event);
}

void AnnounceChecked(QWidget* control) {
    // The changed set marks only checked. The receiver reads the new value from the interface's
    // state.
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(control, changed);
    Announcer(&event);
}

void AnnounceNameChanged(QWidget* control) {
    QAccessibleEvent event(control, QAccessible::NameChanged);
    Announcer(&event);
}

void AnnounceValue(QWidget* control, int value) {
    QAccessibleValueChangeEvent event(control, value);
    Announcer(&event);
}

// Returns the previous announcer so a caller can restore it. A null argument puts back Qt's own
// function.
AccessibleAnnouncer SetAccessibleAnnouncer(AccessibleAnnouncer announcer) {
    return std::exchange(Announcer, announcer ? announcer : &QAccessible::updateAccessibility);
}

// The factory Qt calls: it matches the exact class name Qt passes and casts the widget to that
// class. Non-widgets and any other name give null.
QAccessibleInterface* ControlAccessible(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    if (className == QLatin1String("UcSearchAZ")) return new LetterBarAccessible(static_cast<UcSearchAZ*>(widget));
    if (className == QLatin1String("UcMultiLineSmall")) {
        return new LineChoiceAccessible(static_cast<UcMultiLineSmall*>(widget));
    }
    if (className == QLatin1String("LinkStop")) return new LinkAccessible(static_cast<LinkStop*>(widget));
    if (className == QLatin1String("TolvaneMenu")) return new MenuBarAccessible(static_cast<TolvaneMenu*>(widget));
    if (className == QLatin1String("UcMenuTolvane")) {
        return new MenuLayerAccessible(static_cast<UcMenuTolvane*>(widget));
    }
    if (className == QLatin1String("UcPageControl")) return new PagerAccessible(static_cast<UcPageControl*>(widget));
    if (className == QLatin1String("Uc2ndHeader")) return new HeaderAccessible(static_cast<Uc2ndHeader*>(widget));
    if (className == QLatin1String("RadioOption")) return new OptionAccessible(static_cast<RadioOption*>(widget));
    if (className == QLatin1String("ChoiceItem")) {
        auto* item = static_cast<ChoiceItem*>(widget);
        // A choice item is a group named by its header's number and the question as read.
        return new NamedAccessible(item, QAccessible::Grouping, [item] {
            return QuestionName(item->Header()->ShownNumber(), item->ReadQuestion());
        });
    }
    if (className == QLatin1String("QuestionHeader")) {
        auto* header = static_cast<QuestionHeader*>(widget);
        return new NamedAccessible(header, QAccessible::StaticText, [header] { return QuestionName(header); });
    }
    if (className == QLatin1String("ItemStatusCell")) {
        auto* cell = static_cast<ItemStatusCell*>(widget);
        return new NamedAccessible(
            cell, QAccessible::StaticText, [cell] { return StateName(cell->Picture()); },
            [cell](QAccessible::State& state) {
                const auto* item = qobject_cast<const TypedAnswerItem*>(cell->parentWidget());
                if (item && (item->StatusCovered() || item->Heading())) state.invisible = true;
            });
    }
    if (className == QLatin1String("TypedAnswerItem"))
        return new TypedItemAccessible(static_cast<TypedAnswerItem*>(widget));
    if (className == QLatin1String("CaptionedEntry")) {
        auto* entry = static_cast<CaptionedEntry*>(widget);
        return new NamedAccessible(entry, QAccessible::Grouping, [entry] { return entry->Caption(); });
    }
    if (className == QLatin1String("UcButton")) {
        auto* button = static_cast<UcButton*>(widget);
        return new NamedAccessible(button, QAccessible::PushButton, [button] { return button->Caption(); });
    }
    if (className == QLatin1String("UcCheckBox")) return new CheckBoxAccessible(static_cast<UcCheckBox*>(widget));
    if (className == QLatin1String("LineList")) {
        auto* list = static_cast<LineList*>(widget);
        return new NamedAccessible(list, QAccessible::StaticText, [list] { return ListText(list); });
    }
    if (className == QLatin1String("UcScrollbar")) {
        // A UcScrollbar gets only a fixed name and its role, so no cast to the class is needed.
        return new NamedAccessible(widget, QAccessible::ScrollBar, [] { return QStringLiteral("Scroll"); });
    }
    if (className == QLatin1String("WordPuzzleRow")) {
        auto* row = static_cast<WordPuzzleRow*>(widget);
        return new NamedAccessible(row, QAccessible::Grouping,
                                   [row] { return QuestionName(QString::number(row->Number()), row->Question()); });
    }
    if (className == QLatin1String("WordPuzzleSolution")) {
        auto* word = static_cast<WordPuzzleSolution*>(widget);
        return new NamedAccessible(word, QAccessible::StaticText, [word] { return word->Solution(); });
    }
    if (className == QLatin1String("WordAssociationItem")) {
        auto* item = static_cast<WordAssociationItem*>(widget);
        return new NamedAccessible(item, QAccessible::Grouping, [item] {
            return QuestionName(QString::number(item->Number()), item->ReadQuestion());
        });
    }
    if (className == QLatin1String("UcLetterButton")) {
        auto* button = static_cast<UcLetterButton*>(widget);
        return new NamedAccessible(
            button, QAccessible::PushButton, [button] { return button->Letter(); },
            [button](QAccessible::State& state) { state.disabled = button->Disabled(); });
    }
    if (className == QLatin1String("UcCountdown")) {
        auto* cell = static_cast<UcCountdown*>(widget);
        return new NamedAccessible(cell, QAccessible::StaticText, [cell] {
            // A blank letter is spoken as "hidden letter" instead of silence.
            return cell->Letter().trimmed().isEmpty() ? QStringLiteral("hidden letter") : cell->Letter();
        });
    }
    if (className == QLatin1String("SearchHeaderButtons")) {
        return new SearchButtonsAccessible(static_cast<SearchHeaderButtons*>(widget));
    }
    if (className == QLatin1String("UcFeldObenc")) return new WordListAccessible(static_cast<UcFeldObenc*>(widget));
    if (className == QLatin1String("InfoBox")) {
        auto* box = static_cast<InfoBox*>(widget);
        return new NamedAccessible(box, QAccessible::StaticText, [box] { return InfoBoxText(box); });
    }
    if (className == QLatin1String("UcStdHeader")) {
        auto* header = static_cast<UcStdHeader*>(widget);
        return new NamedAccessible(header, QAccessible::TitleBar, [header] { return header->Caption(); });
    }
    if (className == QLatin1String("UcVolume")) {
        auto* slider = static_cast<UcVolume*>(widget);
        // The slider's Value, Max and Slide back the three callbacks, so a value set through
        // accessibility moves the slider.
        return new ValueAccessible(
            slider, QAccessible::Slider, [slider] { return int(slider->Value()); },
            [slider] { return int(slider->Max()); }, [slider](int value) { slider->Slide(value); });
    }
    if (className == QLatin1String("ProgressBar")) {
        auto* bar = static_cast<ProgressBar*>(widget);
        // The progress bar is read-only: it has no setter, and its maximum is the fixed Steps.
        return new ValueAccessible(
            bar, QAccessible::ProgressBar, [bar] { return bar->Filled(); }, [] { return ProgressBar::Steps; });
    }
    return nullptr;
}

namespace {

// The comma operator makes the installing call yield true, so the factory is registered while this
// constant is initialised.
const bool AccessibleControlsInstalled = (QAccessible::installFactory(&ControlAccessible), true);

} // namespace
