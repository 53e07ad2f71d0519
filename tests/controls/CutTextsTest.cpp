// The test support that finds cut texts, on the ways the program draws text: a label, an answer box and a
// caption the library paints itself.
#include "support/CutTexts.h"

#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include "controls/LabelText.h"
#include "controls/Uc2ndHeader.h"

namespace {

TEST(CutTexts, FindsTheTextsThatDoNotShowWholeInTheirBoxes) {
    QWidget window;
    window.resize(900, 200);
    auto* label = new QLabel(&window);
    label->setFont(VerdanaFont());
    label->setGeometry(0, 0, 120, 19);
    auto* box = new QLineEdit(&window);
    box->setFrame(false);
    box->setFont(VerdanaFont());
    box->setGeometry(0, 40, 99, 19);
    auto* header = new Uc2ndHeader(&window);
    header->move(0, 80);
    auto* hidden = new QLabel(QStringLiteral("a hidden label that is far too long for its box"), &window);
    hidden->setGeometry(0, 120, 20, 19);
    hidden->hide();
    window.show();

    struct Case {
        const char* Label;
        const char* Box;
        const char* Task;
        QStringList Cut;
    };
    const Case cases[] = {
        {"short", "went", "Find the extra word in each line.", {}},
        {"a line too long for its label",
         "went",
         "Find the extra word in each line.",
         {"a line too long for its label"}},
        {"short", "have been working here for", "Find the extra word in each line.", {"have been working here for"}},
        // Wrapped to a second line that the one-line task area does not show.
        {"short",
         "went",
         "A radio interview, written out: choose the word or words that fit each gap, then check them.",
         {"each gap, then check them."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Label + std::string(" / ") + c.Box + " / " + c.Task);
        label->setText(c.Label);
        box->setText(c.Box);
        header->setMiddleText(c.Task);
        QStringList cut;
        for (const QString& text : testsupport::CutTexts(window)) cut << text.section(QLatin1Char('"'), 1, 1);
        EXPECT_EQ(cut, c.Cut);
    }
}

} // namespace
