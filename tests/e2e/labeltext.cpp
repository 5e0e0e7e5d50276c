// Draws texts as the feedback label of a question page and the score label of
// the result window show them, one PNG for each text, so that the end-to-end
// test can tell from a screenshot which text such a label holds.
//
//     labeltext OUTPUT_FOLDER TEXT...   writes OUTPUT_FOLDER/1.png, 2.png, ... in the order given
//
// Run it on the same X display as the quiz: the pictures then come from the same
// fonts, style and palette as the quiz's own windows.

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 3) {
        std::fputs("usage: labeltext OUTPUT_FOLDER TEXT...\n", stderr);
        return 2;
    }
    const QDir output(arguments.at(1));

    // Both labels are 735 x 495 twips, in 20.25-point bold "Times New Roman",
    // black and centred, on the window's own background.
    QFont font(u"Times New Roman"_s);
    font.setPixelSize(27);
    font.setWeight(QFont::Bold);

    for (qsizetype i = 2; i < arguments.size(); ++i) {
        QLabel label(arguments.at(i));
        label.setFixedSize(49, 33);
        label.setFont(font);
        label.setAlignment(Qt::AlignCenter);
        QPalette palette = label.palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        label.setPalette(palette);

        const QString file = output.filePath(QString::number(i - 1) + u".png"_s);
        if (!label.grab().toImage().convertToFormat(QImage::Format_RGB32).save(file)) {
            std::fprintf(stderr, "labeltext: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
