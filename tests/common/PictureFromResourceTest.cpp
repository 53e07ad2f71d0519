/*
 * Checks cLoadResPicture, which finds a module's picture by type folder and by number or name, and
 * DeferredPicture, a label built from it. Failures are AppErrors: 326 when no picture is found,
 * 481 when its bytes are no picture, with the module name plus ".cLoadResPicture" as the source.
 * Read returns an Encoded whose Size needs no decoding and whose Decode draws the picture.
 * DeferredPicture fails in its constructor just as Read does, knows its size at once, and draws at
 * its first paint. SetUp lays out a folder of sample files, and TearDown checks that no temporary
 * file starting "LRP" is left behind.
 */
#include "common/DeferredPicture.h"
#include "common/cLoadResPicture.h"

#include "platform/AppError.h"
#include "platform/TempFile.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSvgRenderer>
#include <gtest/gtest.h>

namespace {

// A module whose pictures live in a folder of the test, laid out as the resources are: <type>/<number>.
class PictureFromResourceTest : public ::testing::Test {
protected:
    // The same 20x10 image is saved as PNG, BMP and JPEG, and the loader is asked for each without
    // an extension. A .gif holding text and a 30x16 SVG give a failing picture and a vector one.
    void SetUp() override {
        root = testsupport::MakeTempDir(QStringLiteral("pictures"));
        QDir(root).mkpath(QStringLiteral("LOGOS"));
        QImage logo(20, 10, QImage::Format_RGB32);
        logo.fill(Qt::darkCyan);
        ASSERT_TRUE(logo.save(root + QStringLiteral("/LOGOS/3.png")));
        ASSERT_TRUE(logo.save(root + QStringLiteral("/LOGOS/4.bmp")));
        ASSERT_TRUE(logo.save(root + QStringLiteral("/LOGOS/intro.jpg")));
        QFile notAPicture(root + QStringLiteral("/LOGOS/7.gif"));
        ASSERT_TRUE(notAPicture.open(QIODevice::WriteOnly));
        notAPicture.write("these bytes are text, not a picture");
        QFile vector(root + QStringLiteral("/LOGOS/2.svg"));
        ASSERT_TRUE(vector.open(QIODevice::WriteOnly));
        vector.write("<svg xmlns='http://www.w3.org/2000/svg' width='30' height='16'>"
                     "<rect width='30' height='16' fill='#008b8b'/></svg>");
    }

    // Runs after every test, so any path that leaves one of the loader's temporary files fails the
    // test that took it.
    void TearDown() override {
        EXPECT_TRUE(QDir(platform::TempFolder()).entryList({QStringLiteral("LRP*")}, QDir::Files).isEmpty())
            << "a temporary file was left behind";
    }

    // The loader's failure for ID, or an AppError numbered 0 when it loaded.
    platform::AppError FailureOf(const cLoadResPicture& loader, const QString& ID, const QString& Format) {
        // Discards the pixmap, because only a thrown error matters here.
        return FailureOfCall([&] { loader.LoadResPicture(ID, Format); });
    }

    // Catches only AppError, and any other exception still reaches gtest. With no throw the result
    // is numbered 0, so `Number()` compared with 326 or 481 fails when a call unexpectedly
    // succeeds.
    template <class Call>
    static platform::AppError FailureOfCall(Call call) {
        try {
            call();
        } catch (const platform::AppError& error) {
            return error;
        }
        return platform::AppError(0, {}, {});
    }

    QString root;
};

} // namespace

TEST_F(PictureFromResourceTest, LoadsAnExistingPictureByNumberOrName) {
    const cLoadResPicture loader(QStringLiteral("Tolvane-Zedu"), root);
    // Number 3 finds 3.png and 4 finds 4.bmp, so the loader chooses the file by its stem in the
    // type folder.
    const QPixmap byNumber = loader.LoadResPicture(3, QStringLiteral("LOGOS"));
    EXPECT_EQ(byNumber.size(), QSize(20, 10));
    EXPECT_EQ(byNumber.toImage().pixelColor(5, 5), QColor(Qt::darkCyan));
    EXPECT_EQ(loader.LoadResPicture(4, QStringLiteral("LOGOS")).size(), QSize(20, 10)) << "a bitmap";
    EXPECT_EQ(loader.LoadResPicture(QStringLiteral("intro"), QStringLiteral("LOGOS")).size(), QSize(20, 10));
}

TEST_F(PictureFromResourceTest, MissingPicturesRaiseWithTheModulesSource) {
    const cLoadResPicture loader(QStringLiteral("Tolvane-Zedu"), root);
    struct Case {
        QString id;
        QString format;
    };
    // Covers a missing number, a missing type folder, a key or type that climbs out with "..", and
    // an empty key. Each must fail with 326 and name the key in its description.
    const Case cases[] = {
        {QStringLiteral("5"), QStringLiteral("LOGOS")},
        {QStringLiteral("3"), QStringLiteral("SMILIES")},
        {QStringLiteral("../LOGOS/3"), QStringLiteral("LOGOS")}, // a key never reaches into another folder
        {QStringLiteral("3"), QStringLiteral("..")},
        {QString(), QStringLiteral("LOGOS")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id.toStdString());
        const platform::AppError error = FailureOf(loader, c.id, c.format);
        EXPECT_EQ(error.Number(), 326) << c.id.toStdString() << " " << c.format.toStdString();
        EXPECT_EQ(error.Source(), QStringLiteral("Tolvane-Zedu.cLoadResPicture"));
        EXPECT_TRUE(error.Description().contains(c.id)) << error.Description().toStdString();
    }
}

TEST_F(PictureFromResourceTest, BytesThatAreNoPictureRaiseInvalidPicture) {
    const platform::AppError error = FailureOf(cLoadResPicture(QStringLiteral("tvObjDemo"), root), "7", "LOGOS");
    EXPECT_EQ(error.Number(), 481);
    EXPECT_EQ(error.Source(), QStringLiteral("tvObjDemo.cLoadResPicture"));
    EXPECT_EQ(error.Description(), QStringLiteral("Invalid picture"));
}

TEST_F(PictureFromResourceTest, EachModuleReadsItsOwnResources) {
    // Without a folder of its own the module's pictures are its Qt resources, ":/<module>/...".
    const platform::AppError error = FailureOf(cLoadResPicture(QStringLiteral("Elsewhere")), "3", "LOGOS");
    EXPECT_EQ(error.Number(), 326);
    EXPECT_EQ(error.Source(), QStringLiteral("Elsewhere.cLoadResPicture"));
}

// One read gives the size without drawing and the picture itself; a missing picture fails the read, bytes
// that are no picture fail its size and its drawing.
TEST_F(PictureFromResourceTest, OneReadGivesTheSizeWithoutDrawingAndThePictureWithTheSameErrors) {
    // The same loader serves both routes, so the size read without drawing must equal the size of
    // the picture LoadResPicture draws.
    const cLoadResPicture loader(QStringLiteral("Tolvane-Zedu"), root);
    for (const QString& id : {QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("2")}) {
        const cLoadResPicture::Encoded read = loader.Read(id, QStringLiteral("LOGOS"));
        EXPECT_EQ(read.Size(), loader.LoadResPicture(id, QStringLiteral("LOGOS")).size()) << id.toStdString();
        EXPECT_EQ(read.Decode().size(), read.Size()) << id.toStdString();
    }
    EXPECT_EQ(loader.Read(QStringLiteral("2"), QStringLiteral("LOGOS")).Size(), QSize(30, 16));
    // A missing file fails at Read itself, while bytes that are no picture pass Read and fail only
    // when their size or pixels are needed.
    EXPECT_EQ(FailureOfCall([&] { loader.Read("5", "LOGOS"); }).Number(), 326);
    const cLoadResPicture::Encoded notAPicture = loader.Read("7", "LOGOS");
    EXPECT_EQ(FailureOfCall([&] { notAPicture.Size(); }).Number(), 481);
    EXPECT_EQ(FailureOfCall([&] { notAPicture.Decode(); }).Number(), 481);
}

TEST_F(PictureFromResourceTest, ADeferredPictureHasItsSizeAtOnceAndIsDrawnWhenFirstPainted) {
    const cLoadResPicture loader(QStringLiteral("Tolvane-Zedu"), root);
    QWidget window;
    window.resize(60, 40);
    // The label is parented to the window, so if the constructor does not throw, the window still
    // owns the label.
    EXPECT_EQ(FailureOfCall([&] { new DeferredPicture(loader, "5", "LOGOS", &window); }).Number(), 326)
        << "a missing picture is reported when the label is made, as before";
    EXPECT_EQ(FailureOfCall([&] { new DeferredPicture(loader, "7", "LOGOS", &window); }).Number(), 481);

    const struct {
        const char* id;
        QSize size;
        QColor colour;
        // Whether the picture's pixels are kept for later paints: a vector picture is drawn anew each time.
        bool pixelsKept;
    } cases[] = {
        {"2", {30, 16}, QColor(0x00, 0x8b, 0x8b), false},
        {"3", {20, 10}, QColor(Qt::darkCyan), true},
    };
    // The raster picture keeps its pixels after the first paint, while the SVG is drawn again each
    // time. Both must give the same centre colour on both paints.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto* picture = new DeferredPicture(loader, QString::fromLatin1(c.id), QStringLiteral("LOGOS"), &window);
        EXPECT_EQ(picture->size(), c.size);
        EXPECT_TRUE(picture->pixmap().isNull()) << "nothing is drawn before the label is painted";
        for (int paint = 1; paint <= 2; ++paint) {
            EXPECT_EQ(picture->grab().toImage().pixelColor(c.size.width() / 2, c.size.height() / 2), c.colour)
                << "paint " << paint;
        }
        EXPECT_EQ(!picture->pixmap().isNull(), c.pixelsKept);
    }
}

// The file is deleted after the label is made and before anything is painted, so the colour can
// only come from bytes read in the constructor.
TEST_F(PictureFromResourceTest, ADeferredPictureDrawsWhatItReadWhenItWasMade) {
    const cLoadResPicture loader(QStringLiteral("Tolvane-Zedu"), root);
    QWidget window;
    auto* picture = new DeferredPicture(loader, QStringLiteral("3"), QStringLiteral("LOGOS"), &window);
    ASSERT_TRUE(QFile::remove(root + QStringLiteral("/LOGOS/3.png")));
    EXPECT_EQ(picture->grab().toImage().pixelColor(10, 5), QColor(Qt::darkCyan))
        << "the file is read once, when the label is made";
}

// A vector picture is drawn from its drawing at its first paint and from pixels kept after it; the pixels
// are those the drawing paints over the window, its text and edges included.
TEST_F(PictureFromResourceTest, AVectorPicturePaintedAgainLooksAsAtItsFirstPaint) {
    QFile vector(root + QStringLiteral("/LOGOS/8.svg"));
    ASSERT_TRUE(vector.open(QIODevice::WriteOnly));
    vector.write("<svg xmlns='http://www.w3.org/2000/svg' width='90' height='30'>"
                 "<circle cx='12' cy='15' r='10' fill='#3d4d7f'/>"
                 "<text x='26' y='21' font-family='DejaVu Sans' font-size='15' fill='#f1af00'>Tolvane</text></svg>");
    // Closed so the bytes are on disk before the loader reads the folder.
    vector.close();
    const cLoadResPicture loader(QStringLiteral("Tolvane-Zedu"), root);
    QWidget window;
    window.resize(100, 40);
    // A white window background makes the check below able to tell painted pixels from unpainted
    // ones.
    window.setAutoFillBackground(true);
    QPalette white = window.palette();
    white.setColor(QPalette::Window, Qt::white);
    window.setPalette(white);
    auto* picture = new DeferredPicture(loader, QStringLiteral("8"), QStringLiteral("LOGOS"), &window);
    // Offset by (3, 2), so window pixel (15, 17) is picture pixel (12, 15), the centre of the
    // circle.
    picture->move(3, 2);
    const QImage first = window.grab().toImage();
    ASSERT_NE(first.pixelColor(15, 17), QColor(Qt::white)) << "the drawing is painted";
    // The second and third grabs must match the first pixel for pixel, text included.
    for (int paint = 2; paint <= 3; ++paint) {
        EXPECT_EQ(window.grab().toImage(), first) << "paint " << paint;
    }
}

// Decoded for a screen of more device pixels, a vector picture is drawn at that ratio; a picture of pixels
// keeps its own.
TEST_F(PictureFromResourceTest, AVectorPictureIsDecodedAtTheScreensDevicePixelRatio) {
    const cLoadResPicture loader(QStringLiteral("Tolvane-Zedu"), root);
    // Decoded at ratio 2, the 30x16 drawing becomes 60x32 device pixels. Pixel (59, 31), the last
    // one, is still the fill colour.
    const QPixmap vector = loader.Read(QStringLiteral("2"), QStringLiteral("LOGOS")).Decode(2);
    EXPECT_EQ(vector.size(), QSize(60, 32));
    EXPECT_EQ(vector.devicePixelRatio(), 2);
    EXPECT_EQ(vector.toImage().pixelColor(59, 31), QColor(0x00, 0x8b, 0x8b));
    // A PNG is not scaled by the ratio and stays 20x10.
    EXPECT_EQ(loader.Read(QStringLiteral("3"), QStringLiteral("LOGOS")).Decode(2).size(), QSize(20, 10));
}

// A vector picture's size is read from its outer element, as the drawing itself would state it, and a
// drawing that is not well formed is no picture; its pixels are those the drawing paints.
TEST_F(PictureFromResourceTest, AVectorPicturesSizeIsTheOneItsDrawingStates) {
    // The module's picture 9 as a drawing of these bytes, read back.
    const auto readDrawing = [this](const QByteArray& bytes) {
        // Truncated on every call, and a new loader is made each time, so each case reads only its
        // own bytes.
        QFile vector(root + QStringLiteral("/LOGOS/9.svg"));
        EXPECT_TRUE(vector.open(QIODevice::WriteOnly | QIODevice::Truncate));
        vector.write(bytes);
        vector.close();
        return cLoadResPicture(QStringLiteral("Tolvane-Zedu"), root).Read(QStringLiteral("9"), QStringLiteral("LOGOS"));
    };
    const struct {
        const char* name;
        const char* outer;
        QSize size;
    } cases[] = {
        {"plain", "width='30' height='16'", {30, 16}},
        {"pixels", "width='30px' height=' 16px '", {30, 16}},
        {"view box only", "viewBox='0 0 40 25'", {40, 25}},
        {"view box with commas", "viewBox='0,0,40,25'", {40, 25}},
        {"size before view box", "width='30' height='16' viewBox='0 0 60 32'", {30, 16}},
        {"other units", "width='10mm' height='5mm'", {}},
        {"width alone", "width='30' viewBox='0 0 60 32'", {}},
    };
    // A case with an empty size, such as millimetres or a width alone, has no expected size, and
    // is checked only against what QSvgRenderer states.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = QByteArray("<svg xmlns='http://www.w3.org/2000/svg' ") + c.outer +
                                 "><rect width='100%' height='100%' fill='#008b8b'/></svg>";
        const cLoadResPicture::Encoded read = readDrawing(bytes);
        const QSize stated = QSvgRenderer(bytes).defaultSize();
        if (c.size.isValid()) {
            EXPECT_EQ(stated, c.size) << "the case states what the drawing states";
        }
        EXPECT_EQ(read.Size(), stated);
        const QImage pixels = read.Decode().toImage();
        EXPECT_EQ(pixels.size(), stated);
        EXPECT_EQ(pixels.pixelColor(stated.width() / 2, stated.height() / 2), QColor(0x00, 0x8b, 0x8b));
    }
    // An unclosed element, a root that is not svg, no bytes at all, and a zero size all pass Read
    // but fail with 481 on both Size and Decode.
    for (const char* broken : {"<svg xmlns='http://www.w3.org/2000/svg' width='30' height='16'><rect",
                               "<html width='30' height='16'></html>", "",
                               "<svg xmlns='http://www.w3.org/2000/svg' width='0' height='0'><rect/></svg>"}) {
        SCOPED_TRACE(broken);
        const cLoadResPicture::Encoded read = readDrawing(broken);
        EXPECT_EQ(FailureOfCall([&] { read.Size(); }).Number(), 481);
        EXPECT_EQ(FailureOfCall([&] { read.Decode(); }).Number(), 481);
    }
}
