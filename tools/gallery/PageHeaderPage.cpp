/*
 * Builds a page of eight page selectors in a four-column grid with five exercise header bars below
 * them, each under a plain-text note. Each Add call places its control and appends a closure to a
 * shared Looks list. The closures set page counts, texts, enabled buttons and the pointer
 * position, and they run in the order added through the function returned with the page, after
 * showing. That function captures the shared_ptr, so the list lives as long as the function does.
 */
#include "PageHeaderPage.h"

#include "GalleryHelpers.h"

#include "controls/LabelText.h"
#include "controls/Uc2ndHeader.h"
#include "controls/UcPageControl.h"

#include <QLabel>

#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace gallery;

constexpr int PagerColumns = 4;
constexpr int PagerPitch = 200;
constexpr int PagerRowPitch = 56;
constexpr int HeaderPitch = 44;

// Places on the pager and on the bar where the pointer goes.
const QPoint RightArrow(70, 8);
const QPoint LeftArrow(8, 8);
const QPoint RightNumber(50, 8);
QPoint ButtonCaption(int button) {
    // These are the left edges of the four buttons on the bar, and adding 26 reaches a caption's
    // middle; button 1 gives (664, 8).
    constexpr int Lefts[] = {585, 638, 691, 745};
    return QPoint(Lefts[button] + 26, 8);
}

QLabel* Note(QWidget* page, const QString& text, QPoint at) {
    auto* label = new QLabel(page);
    // Plain text keeps notes with markup-like characters from being read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(VerdanaFont(8));
    label->move(at);
    return label;
}

void AddPager(QWidget* page, Looks& looks, int index, const QString& note, std::function<void(UcPageControl*)> look) {
    // The index fills rows of four, 200 pixels apart; index 5 goes to column 1, row 1, giving
    // (208, 80).
    const QPoint at((index % PagerColumns) * PagerPitch + 8, 24 + (index / PagerColumns) * PagerRowPitch);
    Note(page, note, at);
    auto* pager = new UcPageControl(page);
    pager->move(at + QPoint(0, 18));
    looks.push_back([pager, look] { look(pager); });
}

void AddHeader(QWidget* page, Looks& looks, int top, const QString& note, std::function<void(Uc2ndHeader*)> look) {
    Note(page, note, QPoint(8, top));
    auto* header = new Uc2ndHeader(page);
    header->move(1, top + 18);
    looks.push_back([header, look] { look(header); });
}

// The page count is set first, then page 1, so each look starts from page 1.
void SetPages(UcPageControl* pager, short count) {
    pager->setNumberOfPages(count);
    pager->setCurrentPage(1);
}

// Steps forward from page 1 one MoveNext at a time; (12, 11) takes ten steps.
void ForwardTo(UcPageControl* pager, short pages, short page) {
    SetPages(pager, pages);
    while (pager->CurrentPage() < page) {
        pager->MoveNext();
    }
}

} // namespace

GalleryPage MakePageHeaderPage() {
    auto* page = new QWidget;
    page->setWindowTitle(QStringLiteral("Page selector and exercise header"));
    auto looks = std::make_shared<Looks>();

    Note(page, QStringLiteral("UcPageControl (78 x 18)"), QPoint(8, 4))->setFont(VerdanaFont(9));
    // No look is applied, so the pager stays as a new control shows it.
    AddPager(page, *looks, 0, QStringLiteral("new: page 1 of 2"), [](UcPageControl*) {});
    AddPager(page, *looks, 1, QStringLiteral("page 2 of 4"), [](UcPageControl* p) { ForwardTo(p, 4, 2); });
    AddPager(page, *looks, 2, QStringLiteral("1 of 4, right arrow hovered"), [](UcPageControl* p) {
        SetPages(p, 4);
        PointerMove(p, RightArrow);
    });
    AddPager(page, *looks, 3, QStringLiteral("1 of 4, number 2 hovered"), [](UcPageControl* p) {
        SetPages(p, 4);
        PointerMove(p, RightNumber);
    });
    AddPager(page, *looks, 4, QStringLiteral("4 of 4: right arrow inactive"), [](UcPageControl* p) {
        ForwardTo(p, 4, 4);
        PointerMove(p, RightArrow);
    });
    AddPager(page, *looks, 5, QStringLiteral("1 of 4: left arrow inactive"), [](UcPageControl* p) {
        SetPages(p, 4);
        PointerMove(p, LeftArrow);
    });
    AddPager(page, *looks, 6, QStringLiteral("page 11 of 12"), [](UcPageControl* p) { ForwardTo(p, 12, 11); });
    AddPager(page, *looks, 7, QStringLiteral("1 page (screens hide it)"), [](UcPageControl* p) { SetPages(p, 1); });

    // 24 + 2 × 56 + 16 = 152, below the second pager row, whose notes start at y 80.
    const int headerTop = 24 + 2 * PagerRowPitch + 16;
    Note(page, QStringLiteral("Uc2ndHeader (798 x 20)"), QPoint(8, headerTop - 20))->setFont(VerdanaFont(9));
    const QString task = QStringLiteral("Read the text and choose the word that best fits each gap.");
    // Each closure holds its own copy of the task text.
    AddHeader(page, *looks, headerTop, QStringLiteral("all four enabled"),
              [task](Uc2ndHeader* h) { h->setMiddleText(task); });
    AddHeader(page, *looks, headerTop + HeaderPitch, QStringLiteral("\"clear\" hovered"), [task](Uc2ndHeader* h) {
        h->setMiddleText(task);
        PointerMove(h, ButtonCaption(1));
    });
    AddHeader(page, *looks, headerTop + 2 * HeaderPitch,
              QStringLiteral("clear, print and mail disabled, \"help\" hovered"), [task](Uc2ndHeader* h) {
                  h->setMiddleText(task);
                  h->setEnableClear(false);
                  h->setEnablePrint(false);
                  h->setEnableMail(false);
                  PointerMove(h, ButtonCaption(0));
              });
    AddHeader(page, *looks, headerTop + 3 * HeaderPitch, QStringLiteral("all four disabled, pointer over \"print\""),
              [](Uc2ndHeader* h) {
                  h->setMiddleText(QStringLiteral("Listen and answer."));
                  h->setEnableHelp(false);
                  h->setEnableClear(false);
                  h->setEnablePrint(false);
                  h->setEnableMail(false);
                  PointerMove(h, ButtonCaption(2));
              });
    AddHeader(page, *looks, headerTop + 4 * HeaderPitch,
              QStringLiteral("markup shown as typed; a task text too long for its area"), [](Uc2ndHeader* h) {
                  h->setLeftText(QStringLiteral("never shown"));
                  h->setMiddleText(QStringLiteral("<b>Fill</b> the gaps & check: <i>one</i> word in each gap, "
                                                  "then compare your answers with a partner's answers"));
                  PointerMove(h, ButtonCaption(3));
              });

    // The height is 152 + 5 × 44 + 4 = 376, just under the last header.
    page->resize(800, headerTop + 5 * HeaderPitch + 4);
    // The returned function runs every step in order, and its copy of the shared pointer keeps the
    // list alive.
    return {page, [looks] {
                for (const auto& step : *looks) {
                    step();
                }
            }};
}
