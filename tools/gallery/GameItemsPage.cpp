#include "GameItemsPage.h"

#include "controls/ItemStatusCell.h"
#include "controls/LabelText.h"
#include "controls/UcCountdown.h"
#include "controls/UcFindLetter.h"
#include "controls/UcLetterButton.h"
#include "controls/UcNationalities.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int Margin = 8;
constexpr int NoteWidth = 170;
constexpr int HeadingHeight = 18;
constexpr int RowGap = 4;

const QString Markup = QStringLiteral("<b>bold</b> & <i>markup</i>");
const QString LongText = QStringLiteral("a very long text ").repeated(200);

using Looks = std::vector<std::function<void()>>;

void Send(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButton button) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent event(type, pos, target->mapToGlobal(pos), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

void Click(QWidget* target, QPoint pos) {
    Send(target, QEvent::MouseButtonPress, pos, Qt::LeftButton);
    Send(target, QEvent::MouseButtonRelease, pos, Qt::LeftButton);
}

void Type(QWidget* box, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(box, &press);
    }
}

void Enter(QWidget* box) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(box, &press);
}

void ClickStatus(QWidget* item) { Click(item->findChild<ItemStatusCell*>(), QPoint(13, 10)); }

class Page {
public:
    Page(QWidget* widget, Looks& looks) : widget_(widget), looks_(looks) {}

    int Bottom() const { return top_; }

    void Heading(const QString& text) {
        auto* label = new QLabel(text, widget_);
        label->setFont(VerdanaFont(8));
        label->setTextFormat(Qt::PlainText);
        label->move(Margin, top_);
        top_ += HeadingHeight;
    }

    void Gap() { top_ += Margin; }

    // One control beside its note; look runs once the page is shown.
    template <class Control>
    void Row(const QString& note, std::function<void(Control*)> look) {
        auto* control = new Control(widget_);
        Note(note, control->height());
        control->move(Margin + NoteWidth, top_);
        top_ += control->height() + RowGap;
        looks_.push_back([control, look] { look(control); });
    }

    // Controls side by side, pitch pixels apart, beside one note.
    template <class Control>
    void Strip(const QString& note, int count, int pitch, std::function<void(std::vector<Control*>)> look) {
        std::vector<Control*> controls;
        for (int i = 0; i < count; ++i) {
            controls.push_back(new Control(widget_));
            controls.back()->move(Margin + NoteWidth + pitch * i, top_);
        }
        Note(note, controls.front()->height());
        top_ += controls.front()->height() + RowGap;
        looks_.push_back([controls, look] { look(controls); });
    }

    void Skip(int pixels) { top_ += pixels; }

private:
    void Note(const QString& text, int height) {
        auto* label = new QLabel(text, widget_);
        label->setFont(VerdanaFont(7));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setGeometry(Margin, top_, NoteWidth - 4, std::max(height, 12));
    }

    QWidget* widget_;
    Looks& looks_;
    int top_ = Margin;
};

void AddKeys(Page& page) {
    page.Heading(QStringLiteral("UcLetterButton, 24 x 24: normal, pointed at, pressed on the face, disabled, disabled and lit "
                                "by the host, no letter. UcCountdown, 18 x 22"));
    page.Strip<UcLetterButton>(
        QStringLiteral("the keys' looks"),
        6, 32, [](std::vector<UcLetterButton*> keys) {
            const QString letters = QStringLiteral("AMWKQ");
            for (int i = 0; i < 5; ++i) keys[i]->setLetter(letters.mid(i, 1));
            Send(keys[1], QEvent::MouseMove, QPoint(12, 12), Qt::NoButton);
            Send(keys[2], QEvent::MouseButtonPress, QPoint(12, 1), Qt::RightButton);
            keys[3]->setDisabled(true);
            keys[4]->setDisabled(true);
            keys[4]->Highlight();
        });
    page.Skip(RowGap);
    // The countdown screen's alphabet: two rows of 13 keys, 28 pixels apart.
    page.Strip<UcLetterButton>(QStringLiteral("the alphabet: B, E and T guessed, the pointer over K"), 13, 28,
                               [](std::vector<UcLetterButton*> keys) {
                                   for (int i = 0; i < 13; ++i) keys[i]->setLetter(QString(QChar(u'A' + i)));
                                   keys[1]->setDisabled(true);
                                   keys[4]->setDisabled(true);
                                   Send(keys[10], QEvent::MouseMove, QPoint(12, 12), Qt::NoButton);
                               });
    page.Strip<UcLetterButton>(QString(), 13, 28, [](std::vector<UcLetterButton*> keys) {
        for (int i = 0; i < 13; ++i) keys[i]->setLetter(QString(QChar(u'N' + i)));
        keys[6]->setDisabled(true);
    });
    page.Skip(RowGap);
    page.Strip<UcCountdown>(QStringLiteral("the word, 20 apart: E and T guessed"), 6, 20,
                            [](std::vector<UcCountdown*> cells) {
                                const QString word = QStringLiteral("LETTER");
                                for (int i = 0; i < 6; ++i) {
                                    const QString letter = word.mid(i, 1);
                                    cells[i]->setLetter(letter == QLatin1String("E") || letter == QLatin1String("T")
                                                            ? letter
                                                            : QString());
                                }
                            });
    page.Strip<UcCountdown>(QStringLiteral("never written; W; markup; Cyrillic; long"), 5, 20,
                            [](std::vector<UcCountdown*> cells) {
                                cells[1]->setLetter(QStringLiteral("W"));
                                cells[2]->setLetter(Markup);
                                cells[3]->setLetter(QStringLiteral("\u0416"));
                                cells[4]->setLetter(LongText);
                            });
    page.Gap();
}

void FillFindLetter(UcFindLetter* row, short number, const QString& word, const QString& solution) {
    row->Clean();
    row->setNumber(number);
    row->setSolution(solution);
    row->setPresent(word);
}

void AddFindLetter(Page& page) {
    page.Heading(QStringLiteral("UcFindLetter: 409 x 24; \"letter\" with the solution \"t\""));
    using Look = std::function<void(UcFindLetter*)>;
    const std::vector<std::pair<QString, Look>> rows = {
        {QStringLiteral("open"), [](UcFindLetter*) {}},
        {QStringLiteral("right: \"T\""),
         [](UcFindLetter* row) {
             Type(row->TextBox(), QStringLiteral("T"));
             Enter(row->TextBox());
         }},
        {QStringLiteral("wrong: \"tt\""),
         [](UcFindLetter* row) {
             Type(row->TextBox(), QStringLiteral("tt"));
             Enter(row->TextBox());
         }},
        {QStringLiteral("corrected: wrong, then \"t\""),
         [](UcFindLetter* row) {
             Type(row->TextBox(), QStringLiteral("l"));
             Enter(row->TextBox());
             row->TextBox()->clear();
             Type(row->TextBox(), QStringLiteral("t"));
             Enter(row->TextBox());
         }},
        {QStringLiteral("solution shown"), [](UcFindLetter* row) { ClickStatus(row); }},
        {QStringLiteral("right, then Clean: the word stays whole"),
         [](UcFindLetter* row) {
             Type(row->TextBox(), QStringLiteral("t"));
             Enter(row->TextBox());
             row->Clean();
         }},
        {QStringLiteral("\"Elephant\" with \"e\": the capital stays"),
         [](UcFindLetter* row) { FillFindLetter(row, 7, QStringLiteral("Elephant"), QStringLiteral("e")); }},
        {QStringLiteral("\"ma\u00f1ana\" with \"\u00f1\", \"\u00d1\" typed"),
         [](UcFindLetter* row) {
             FillFindLetter(row, 8, QStringLiteral("ma\u00f1ana"), QStringLiteral("\u00f1"));
             Type(row->TextBox(), QStringLiteral("\u00d1"));
         }},
        {QStringLiteral("markup and a long word, solution \"&\""),
         [](UcFindLetter* row) {
             FillFindLetter(row, 9, Markup + LongText, QStringLiteral("&"));
             Type(row->TextBox(), QStringLiteral("<b>&amp;</b>"));
         }},
        {QStringLiteral("number -32768, Null solution shown"),
         [](UcFindLetter* row) {
             FillFindLetter(row, -32768, QStringLiteral("word"), QString());
             ClickStatus(row);
         }},
    };
    for (const auto& [note, look] : rows) {
        page.Row<UcFindLetter>(note, [look](UcFindLetter* row) {
            FillFindLetter(row, 3, QStringLiteral("letter"), QStringLiteral("t"));
            look(row);
        });
    }
    page.Gap();
}

void FillNationalities(UcNationalities* row) {
    row->setNumber(2);
    row->setPresent(QStringLiteral("Paris"));
    row->setSolution2(QStringLiteral("France"));
    row->setSolution(QStringLiteral("French; Frenchman"));
    row->setReference(QStringLiteral("17"));
}

void Answer(UcNationalities* row, const QString& column2, const QString& column3) {
    row->TextBox2()->setText(column2);
    row->TextBox()->setText(column3);
    Enter(row->TextBox());
}

void AddNationalities(Page& page) {
    page.Heading(QStringLiteral("UcNationalities: 632 x 24; Paris, France, \"French; Frenchman\""));
    using Look = std::function<void(UcNationalities*)>;
    const std::vector<std::pair<QString, Look>> rows = {
        {QStringLiteral("the header: City, Country, Nationality"),
         [](UcNationalities* row) {
             row->setPresent(QStringLiteral("City"));
             row->setSolution2(QStringLiteral("Country"));
             row->setSolution(QStringLiteral("Nationality"));
             row->setIsHeader(true);
         }},
        {QStringLiteral("open"), [](UcNationalities*) {}},
        {QStringLiteral("right"),
         [](UcNationalities* row) { Answer(row, QStringLiteral("france"), QStringLiteral("Frenchman.")); }},
        {QStringLiteral("wrong in column 3, focused there"),
         [](UcNationalities* row) { Answer(row, QStringLiteral("France"), QStringLiteral("Frank")); }},
        {QStringLiteral("both wrong, column 2 focused"),
         [](UcNationalities* row) { Answer(row, QStringLiteral("Spain"), QStringLiteral("Spanish")); }},
        {QStringLiteral("corrected: wrong, then right"),
         [](UcNationalities* row) {
             Answer(row, QStringLiteral("Spain"), QStringLiteral("French"));
             Answer(row, QStringLiteral("France"), QStringLiteral("French"));
         }},
        {QStringLiteral("solution shown"), [](UcNationalities* row) { ClickStatus(row); }},
        {QStringLiteral("disabled"),
         [](UcNationalities* row) {
             row->TextBox2()->setText(QStringLiteral("France"));
             row->setEnabled(false);
         }},
        {QStringLiteral("markup, Cyrillic, long texts"),
         [](UcNationalities* row) {
             row->setPresent(Markup + LongText);
             row->TextBox2()->setText(QStringLiteral("\u0420\u043e\u0441\u0441\u0438\u044f ") + LongText);
             Type(row->TextBox(), QStringLiteral("<i>&amp;</i>"));
         }},
    };
    for (const auto& [note, look] : rows) {
        page.Row<UcNationalities>(note, [look](UcNationalities* row) {
            FillNationalities(row);
            look(row);
        });
    }
}

} // namespace

GalleryPage MakeGameItemsPage() {
    auto* widget = new QWidget;
    widget->setWindowTitle(QStringLiteral("Game items"));
    widget->setAutoFillBackground(true);
    auto looks = std::make_shared<Looks>();
    Page page(widget, *looks);
    AddKeys(page);
    AddFindLetter(page);
    AddNationalities(page);
    widget->resize(Margin + NoteWidth + 632 + Margin, page.Bottom() + Margin);
    return {widget, [widget, looks] {
                QApplication::setActiveWindow(widget);
                for (const auto& look : *looks) look();
            }};
}
