/*
 * Reads and stores the print settings: paper size, four margins and printer name, all under one
 * application and section of the platform settings store. Each number setting is one NumberSetting
 * row. Getters parse the stored text with IntegerText::ToInteger16 inside mdlError::Guarded, and
 * setters write it there too, with a failed save raised as AppError. setPaperSize and
 * setPrinterAndMargins instead return a message, empty on success. getPrinterIndex turns the
 * stored printer name into a position in Printers().DeviceNames.
 */
#include "dictionary/PrintSettings.h"

#include <utility>

#include "common/mdlError.h"
#include "dictionary/IntegerText.h"
#include "dictionary/PrinterList.h"
#include "platform/AppError.h"
#include "platform/Settings.h"

namespace mdlPrint {

namespace {

const QString kApp = QStringLiteral("Kelmor");
const QString kSection = QStringLiteral("TolvaneDemo\\printing");
const QString kProcedurePrefix = QStringLiteral("Tolvane.mdlPrint.");
constexpr int kOnlyStep = 100;

// Key is the settings key, Default is the text used when the key is absent, and Reader and Writer
// are the procedure names used in error reports.
struct NumberSetting {
    const char* Key;
    const char* Default;
    const char* Reader;
    const char* Writer;
};

const NumberSetting kPaperSize{"PaperSize", "9", "getPaperSize", "setPaperSize"};
const NumberSetting kLeftMargin{"LeftMargin", "2", "getLeftMargin", "setLeftMargin"};
const NumberSetting kRightMargin{"RightMargin", "2", "getRightMargin", "setRightMargin"};
const NumberSetting kTopMargin{"TopMargin", "2", "getTopMargin", "setTopMargin"};
const NumberSetting kBottomMargin{"BottomMargin", "2", "getBottomMargin", "setBottomMargin"};
const QString kPrinterKey = QStringLiteral("Printer");

QString Procedure(const char* name) { return kProcedurePrefix + QLatin1String(name); }

// A failed save becomes an AppError; callers run this inside mdlError::Guarded under the same
// procedure name.
void Write(const QString& procedure, const QString& key, const QString& value) {
    if (!platform::SaveSetting(kApp, kSection, key, value)) {
        throw platform::AppError(platform::Err::PathFileAccess, procedure,
                                 QStringLiteral("The print settings cannot be saved"));
    }
}

int ReadNumber(const NumberSetting& setting) {
    const QString procedure = Procedure(setting.Reader);
    // value starts at 0, and that is the answer whenever the guarded body does not reach its
    // assignment.
    int value = 0;
    mdlError::Guarded(procedure, mdlError::LineDetail(kOnlyStep), [&] {
        value = IntegerText::ToInteger16(platform::GetSetting(kApp, kSection, setting.Key, setting.Default), procedure);
    });
    return value;
}

void WriteNumber(const NumberSetting& setting, int value) {
    const QString procedure = Procedure(setting.Writer);
    mdlError::Guarded(procedure, mdlError::LineDetail(kOnlyStep),
                      [&] { Write(procedure, setting.Key, QString::number(value)); });
}

} // namespace

int getPaperSize() { return ReadNumber(kPaperSize); }
// Unlike the margin setters this never throws: it returns an empty string on success, or the
// store's not-saved message.
QString setPaperSize(int value) {
    return platform::SaveSetting(kApp, kSection, QString::fromLatin1(kPaperSize.Key), QString::number(value))
               ? QString()
               : platform::SettingsNotSavedMessage(kApp);
}
int getLeftMargin() { return ReadNumber(kLeftMargin); }
void setLeftMargin(int value) { WriteNumber(kLeftMargin, value); }
int getRightMargin() { return ReadNumber(kRightMargin); }
void setRightMargin(int value) { WriteNumber(kRightMargin, value); }
int getTopMargin() { return ReadNumber(kTopMargin); }
void setTopMargin(int value) { WriteNumber(kTopMargin, value); }
int getBottomMargin() { return ReadNumber(kBottomMargin); }
void setBottomMargin(int value) { WriteNumber(kBottomMargin, value); }

QString getPrinter() {
    QString name;
    mdlError::Guarded(Procedure("getPrinter"), mdlError::LineDetail(kOnlyStep),
                      [&] { name = platform::GetSetting(kApp, kSection, kPrinterKey, kNoPrinterChosen); });
    return name;
}

void setPrinter(const QString& name) {
    const QString procedure = Procedure("setPrinter");
    mdlError::Guarded(procedure, mdlError::LineDetail(kOnlyStep), [&] { Write(procedure, kPrinterKey, name); });
}

QString setPrinterAndMargins(const PrinterAndMargins& values) {
    QList<platform::SettingValue> settings;
    // The printer is written only when one is given; all four margins are always written, in a
    // single SaveSettings call.
    if (values.Printer) settings.append({kPrinterKey, *values.Printer});
    for (const auto& [setting, value] : {std::pair{&kTopMargin, values.TopMargin},
                                         {&kRightMargin, values.RightMargin},
                                         {&kBottomMargin, values.BottomMargin},
                                         {&kLeftMargin, values.LeftMargin}}) {
        settings.append({QString::fromLatin1(setting->Key), QString::number(value)});
    }
    return platform::SaveSettings(kApp, kSection, settings) ? QString() : platform::SettingsNotSavedMessage(kApp);
}

// Any stored name not found among the installed printers leaves index at 0, as does any exception.
int getPrinterIndex() {
    const QString procedure = Procedure("getPrinterIndex");
    int step = 100;
    int index = 0;
    try {
        QString name = getPrinter();
        step = 102;
        const InstalledPrinters printers = Printers();
        if (name == kNoPrinterChosen) {
            step = 104;
            // With no default named by the system the first installed printer is the current one.
            name = printers.Current.isEmpty() && !printers.DeviceNames.isEmpty() ? printers.DeviceNames.first()
                                                                                 : printers.Current;
            if (name.isEmpty()) {
                // Reached only when no printer is installed and none is named by the system; the
                // catch below reports it at step 104 and answers 0.
                throw platform::AppError(platform::Err::ObjectError, procedure,
                                         QStringLiteral("No printers are installed"));
            }
        }
        step = 106;
        for (int i = 0; i < printers.DeviceNames.size(); ++i) {
            step = 108;
            // The first matching name wins, so a duplicated device name resolves to its earlier
            // position.
            if (printers.DeviceNames[i] == name) {
                step = 110;
                index = i;
                break;
            }
            step = 112;
        }
    } catch (...) {
        // step records how far the lookup got before it threw.
        mdlError::ReportError(procedure, mdlError::LineDetail(step));
        index = 0;
    }
    return index;
}

} // namespace mdlPrint
