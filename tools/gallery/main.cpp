// tvgallery: shows the control library's controls in their looks. With --page NAME it shows that page
// instead of the main window; with --grab FILE it saves a picture of the window to FILE and ends (works on
// the offscreen platform).
#include "GalleryPages.h"
#include "GalleryWindow.h"

#include "platform/Fonts.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QPixmap>

#include <algorithm>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Installed before any page is built, so every widget is created with the substitutions in
    // place.
    platform::InstallFontSubstitutions();

    QCommandLineParser options;
    options.addHelpOption();
    const QCommandLineOption grab(QStringLiteral("grab"), QStringLiteral("Save the window to <file> and quit."),
                                  QStringLiteral("file"));
    options.addOption(grab);
    const QCommandLineOption zoom(QStringLiteral("zoom"), QStringLiteral("Enlarge the saved picture <factor> times."),
                                  QStringLiteral("factor"), QStringLiteral("1"));
    options.addOption(zoom);
    const QCommandLineOption crop(QStringLiteral("crop"), QStringLiteral("Save only the part <x,y,w,h> of the window."),
                                  QStringLiteral("x,y,w,h"));
    options.addOption(crop);
    const QCommandLineOption page(QStringLiteral("page"),
                                  QStringLiteral("Show the page <name>: ") +
                                      GalleryPageNames().join(QStringLiteral(", ")),
                                  QStringLiteral("name"));
    options.addOption(page);
    // process() handles --help and unknown options itself and ends the program in those cases.
    options.process(app);

    GalleryPage shown;
    if (options.isSet(page)) {
        // An unknown name gives an empty widget, which ends the program with code 1.
        shown = MakeGalleryPage(options.value(page));
        if (!shown.widget) {
            std::fprintf(stderr, "tvgallery: no page %s\n", qPrintable(options.value(page)));
            return 1;
        }
    } else {
        auto* main = new GalleryWindow;
        // The main window is wrapped like a page, so the code below treats both alike.
        shown = {main, [main] { main->ApplyLooks(); }};
    }
    QWidget& window = *shown.widget;
    window.show();
    // Events are handled once before the looks, since they rely on the shown layout, and once
    // after, so their results are painted before any grab.
    QApplication::processEvents();
    if (shown.ApplyLooks) shown.ApplyLooks();
    QApplication::processEvents();

    if (options.isSet(grab)) {
        const QString file = options.value(grab);
        // The whole window is grabbed unless --crop gives exactly four comma-separated values; a
        // value that is not a number counts as 0.
        QRect part = window.rect();
        if (options.isSet(crop)) {
            const QStringList values = options.value(crop).split(QLatin1Char(','));
            if (values.size() == 4) {
                part = QRect(values[0].toInt(), values[1].toInt(), values[2].toInt(), values[3].toInt());
            }
        }
        const QPixmap picture = window.grab(part);
        // A factor below 1 or not a number becomes 1; a factor of 3 turns a 798 × 488 grab into
        // 2394 × 1464. FastTransformation repeats pixels instead of blending them.
        const int factor = std::max(1, options.value(zoom).toInt());
        if (!picture.scaled(picture.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(file)) {
            std::fprintf(stderr, "tvgallery: cannot write %s\n", qPrintable(file));
            return 1;
        }
        // The shown widget has no parent, so it is deleted here on both exit paths.
        delete shown.widget;
        return 0;
    }
    const int code = app.exec();
    delete shown.widget;
    return code;
}
