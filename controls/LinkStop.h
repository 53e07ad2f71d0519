#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

// A link its host draws, as the keys and a screen reader meet it: a stop of Tab laid over the link, showing
// the focus frame round it, taking Return and space as a click on the link, and read as a link named by its
// words. It draws nothing else and lets the pointer through to the host, which keeps the link's looks and
// its click.
class LinkStop : public QWidget {
    Q_OBJECT

public:
    explicit LinkStop(QWidget* parent = nullptr);

    // The link's words, its name for a screen reader.
    QString Text() const { return text_; }
    void setText(const QString& Text) { text_ = Text; }
    // Lays the stop over the link's words, with room round them for the focus frame.
    void Cover(const QRect& words);

signals:
    // Return or space on the link, or a screen reader's press.
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString text_;
};
