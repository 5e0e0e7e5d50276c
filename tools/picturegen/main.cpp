#include "bmpwriter.h"
#include "linerenderer.h"
#include "picturebook.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextStream>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    // Text is set from font outlines alone, so no display is needed.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(u"picturegen"_s);

    QCommandLineParser parser;
    parser.setApplicationDescription(u"Writes the question pictures page01.bmp to page10.bmp."_s);
    parser.addHelpOption();
    parser.addPositionalArgument(
        u"directory"_s,
        u"Where to write the pictures (default: %1)."_s.arg(QStringLiteral(PICTUREGEN_ASSETS_DIR)));
    const QCommandLineOption verbose(u"verbose"_s, u"Show how each text line was fitted."_s);
    parser.addOption(verbose);
    parser.process(app);

    QTextStream err(stderr);
    const QStringList positional = parser.positionalArguments();
    const QDir directory(positional.isEmpty() ? QStringLiteral(PICTUREGEN_ASSETS_DIR)
                                              : positional.first());
    if (!directory.mkpath(u"."_s)) {
        err << "cannot create " << directory.path() << Qt::endl;
        return 1;
    }

    // All text is one face at one size: at 18 px Liberation Serif has capitals
    // 12 px and lower case 9 px high, right for the pictures' 21 px lines. A
    // fallback face would give other widths and shapes, so none is accepted.
    const QString family = u"Liberation Serif"_s;
    constexpr qreal textPixelSize = 18;
    const LineRenderer renderer(family, textPixelSize);
    if (renderer.familyName() != family) {
        err << "font " << family << " is not installed (Debian: fonts-liberation), got "
            << renderer.familyName() << Qt::endl;
        return 1;
    }

    const PictureBook book(renderer);
    bool good = true;
    for (int number = 1; number <= PictureBook::pageCount; ++number) {
        const PictureBook::Picture picture = book.render(number);
        const QString fileName = PictureBook::fileName(number);
        if (parser.isSet(verbose)) {
            for (const QString &note : picture.notes)
                err << fileName << ": " << note << Qt::endl;
        }
        for (const QString &problem : picture.problems)
            err << fileName << ": " << problem << Qt::endl;
        good = good && picture.problems.isEmpty();

        // A picture with problems is still written, to be looked at.
        QSaveFile file(directory.filePath(fileName));
        if (!file.open(QIODevice::WriteOnly) || file.write(BmpWriter::encode(picture.image)) < 0
            || !file.commit()) {
            err << "cannot write " << file.fileName() << ": " << file.errorString() << Qt::endl;
            return 1;
        }
    }
    return good ? 0 : 2;
}
