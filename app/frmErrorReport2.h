#pragma once

#include <QDialog>
#include <QString>

class QPlainTextEdit;
class QPushButton;

// The modal window that shows a failure report and lets the user continue or end the program.
// A fixed dialog with a caption and no window buttons; Enter chooses Exit, Escape does nothing.
class frmErrorReport2 : public QDialog {
    Q_OBJECT

public:
    explicit frmErrorReport2(QWidget* parent = nullptr);

    // Shows Report modally and answers True for Continue, False for Exit (closing the window in any other
    // way counts as Exit). While a report is already shown, a further one replaces its text and answers
    // True at once; the open window keeps waiting for its own caller.
    static bool ShowErrorReport(const QString& Report);

    // Makes this window the platform's error-report window (start-up calls it once).
    static void Install();

    // The text shown; kept as given, with its CR LF line breaks.
    const QString& Report() const { return report_; }
    void setReport(const QString& Report);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void copyToClipboard();

    QPlainTextEdit* txtError_;
    QPushButton* cmdExit_;
    QPushButton* cmdContinue_;
    QPushButton* cmdCopyClipboard_;
    QString report_;
    bool result_ = false;
};
