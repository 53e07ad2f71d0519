#pragma once

#include <QDialog>

// The look the program's own dialogs share: a borderless window in light grey with a one-pixel navy frame,
// centred on the screen each time it is shown. A mouse move over the dialog's own background calls
// CleanControls, so that the dialog can drop the hover looks its controls keep (they get no leave notice).
// Escape closes the dialog as rejected wherever the focus is in it: a focused push button takes Escape as
// a click, and Escape must never confirm, save or delete.
class BorderlessDialog : public QDialog {
    Q_OBJECT

protected:
    BorderlessDialog(QWidget* parent, const QString& name);

    // Adds the navy line across the full width at y 23, under the title bar.
    void DrawTitleRule() { titleRule_ = true; }

    virtual void CleanControls() {}

    // The title a task bar and a screen reader read of a dialog that sets none: the program's name, and the
    // caption of its title bar (its UcStdHeader) where it has one. A dialog shows it from its first showing
    // on, the caption as it is at each showing.
    static QString TitleFor(const QWidget* dialog);

    // A length in pixels as the twips the controls take at their interface.
    static int TwipsX(double pixels);
    static int TwipsY(double pixels);

    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool titleRule_ = false;
    bool titleFromHeader_ = false;
};
