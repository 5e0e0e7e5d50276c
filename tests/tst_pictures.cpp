/*
 * Compares the ten question pictures with a table of measured figures: file header, colours, the
 * ink of each text line and the free squares for the option buttons. Each test runs once per
 * picture, takes the page number from pages(), looks up its Figure at number - 1 and loads the
 * file with readPage(). Bitmap decodes the bytes by itself, so the pixel checks do not depend on
 * Qt's image reader, and one test then compares that reader with Bitmap. Apart from header(),
 * which checks the raw bytes, the tests must see isValid() hold before they read pixels.
 */
#include <QFile>
#include <QImage>
#include <QRect>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <map>

using namespace Qt::StringLiterals;

namespace {

constexpr QRgb background = qRgb(221, 221, 221);
constexpr int headerSize = 54;
constexpr int buttonSize = 17;
constexpr int edgeMargin = 3;

// Takes the edges in the order the figures list them, rows before columns, all inclusive. span(10,
// 26, 7, 594) starts at column 7, row 10, and is 588 wide and 17 high.
constexpr QRect span(int top, int bottom, int left, int right)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// What each question picture must look like. Rows and columns are inclusive
// and counted from the top left corner.
struct Figure
{
    int width;
    int height;
    QRect drawing; // null when the page has none
    QRgb paper;    // the drawing's most frequent colour
    QRgb darkest;  // its darkest line work
    int questionLines;
    // Filled from the front; entries not given stay null and are left out by lineCount(). Page 1
    // gives four: one question line and three answers.
    std::array<QRect, 5> lines; // ink of the question lines, then the answers
    int buttonLeft;
    // A page with two answers leaves the last top at 0, and optionButtons() does not read it.
    std::array<int, 3> buttonTops; // one option button per answer
};

// A null rectangle contains no point, so pages without a drawing need no special case where
// drawing.contains() is asked.
constexpr QRect noDrawing;

// clang-format off
static constexpr std::array<Figure, 10> figures{{
    {606, 95, noDrawing, 0, 0, 1,
     {span(10, 26, 7, 594), span(32, 47, 64, 220), span(53, 66, 64, 154), span(74, 89, 64, 151)},
     40, {31, 51, 72}},
    {538, 95, noDrawing, 0, 0, 1,
     {span(8, 24, 7, 530), span(30, 45, 64, 220), span(51, 66, 64, 151), span(72, 85, 64, 154)},
     40, {28, 48, 69}},
    {386, 111, noDrawing, 0, 0, 2,
     {span(8, 23, 10, 376), span(28, 44, 10, 275), span(50, 61, 67, 102), span(71, 86, 68, 127),
      span(92, 103, 68, 116)},
     48, {48, 69, 90}},
    {381, 115, noDrawing, 0, 0, 2,
     {span(8, 23, 7, 373), span(29, 44, 7, 273), span(50, 61, 65, 128), span(71, 84, 65, 126),
      span(92, 105, 64, 109)},
     40, {46, 67, 89}},
    {395, 145, span(50, 141, 94, 241), qRgb(255, 243, 239), qRgb(143, 134, 136), 2,
     {span(8, 24, 6, 387), span(29, 45, 7, 166), span(51, 62, 64, 74), span(72, 83, 63, 74)},
     40, {49, 69}},
    {498, 111, noDrawing, 0, 0, 2,
     {span(5, 21, 6, 487), span(26, 42, 6, 378), span(48, 63, 63, 219), span(69, 82, 63, 153),
      span(90, 105, 63, 150)},
     40, {45, 66, 88}},
    {556, 116, noDrawing, 0, 0, 2,
     {span(6, 22, 7, 543), span(31, 43, 8, 336), span(52, 64, 64, 257), span(73, 85, 64, 254),
      span(90, 106, 64, 265)},
     40, {48, 69, 91}},
    {475, 313, span(7, 204, 6, 468), qRgb(223, 206, 203), qRgb(116, 112, 112), 2,
     {span(229, 245, 6, 458), span(250, 266, 6, 189), span(272, 283, 63, 116),
      span(293, 304, 63, 116)},
     40, {269, 291}},
    {486, 112, noDrawing, 0, 0, 2,
     {span(6, 22, 7, 476), span(28, 43, 8, 323), span(49, 64, 64, 205), span(70, 83, 64, 211),
      span(91, 106, 64, 308)},
     40, {45, 67, 89}},
    {360, 219, span(12, 130, 122, 262), qRgb(222, 208, 204), qRgb(128, 120, 121), 2,
     {span(134, 150, 9, 349), span(155, 171, 10, 335), span(177, 188, 67, 77),
      span(198, 209, 66, 77)},
     40, {175, 195}},
}};
// clang-format on

int lineCount(const Figure &figure)
{
    return int(std::count_if(figure.lines.begin(), figure.lines.end(),
                             [](const QRect &line) { return !line.isNull(); }));
}

bool isGrey(QRgb pixel)
{
    return qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel)
        && qRed(pixel) <= qRed(background);
}

bool closeTo(QRgb actual, QRgb expected, int tolerance)
{
    return std::abs(qRed(actual) - qRed(expected)) <= tolerance
        && std::abs(qGreen(actual) - qGreen(expected)) <= tolerance
        && std::abs(qBlue(actual) - qBlue(expected)) <= tolerance;
}

QString rowsAndColumns(const QRect &r)
{
    return r.isNull()
        ? u"no ink"_s
        : u"rows %1-%2, columns %3-%4"_s.arg(r.top()).arg(r.bottom()).arg(r.left()).arg(r.right());
}

// Read access to the pixels of a 24-bit bottom-up bitmap, trusting only the
// size fields of its header.
class Bitmap
{
public:
    explicit Bitmap(QByteArray bytes)
        : m_bytes(std::move(bytes))
    {
        if (m_bytes.size() < headerSize)
            return;
        m_width = qFromLittleEndian<qint32>(m_bytes.constData() + 18);
        m_height = qFromLittleEndian<qint32>(m_bytes.constData() + 22);
        // Rows are padded to a multiple of four bytes: 606 pixels take 1818 bytes and are stored
        // as 455 * 4 = 1820.
        m_rowSize = (3 * m_width + 3) / 4 * 4;
    }

    // Must hold before pixel() is called, which checks no bounds. Height times row size is taken
    // in 64 bits, as the product of two header values may not fit an int.
    bool isValid() const
    {
        return m_width > 0 && m_height > 0
            && m_bytes.size() >= headerSize + qint64(m_height) * m_rowSize;
    }
    int width() const { return m_width; }
    int height() const { return m_height; }
    const QByteArray &bytes() const { return m_bytes; }

    // y counts from the top; the file stores the bottom row first.
    QRgb pixel(int x, int y) const
    {
        // In a picture of 606 by 95, y = 0 is stored row 94, which begins at byte 54 + 94 * 1820 =
        // 171134. Each pixel is stored blue, green, red, hence the reversed indices below.
        const auto *p = reinterpret_cast<const uchar *>(m_bytes.constData()) + headerSize
            + qsizetype(m_height - 1 - y) * m_rowSize + 3 * x;
        return qRgb(p[2], p[1], p[0]);
    }

    // The bounding box of all non-background pixels in the given rows,
    // leaving out the drawing.
    QRect inkBox(int top, int bottom, const QRect &drawing) const
    {
        // Starts null, and uniting a null rectangle with another gives the other, so the box grows
        // from the first ink pixel. It stays null when the rows hold no ink.
        QRect ink;
        for (int y = top; y <= bottom; ++y) {
            for (int x = 0; x < m_width; ++x) {
                if (pixel(x, y) != background && !drawing.contains(x, y))
                    ink |= QRect(x, y, 1, 1);
            }
        }
        return ink;
    }

    // The ink of line i of the figure, searched for in every row from just
    // below the line above it to just above the line below it, so ink that
    // strays even one row or column off the line's box is found.
    QRect lineInk(const Figure &figure, int i) const
    {
        // For the second line of page 1 the rows searched are 27 to 52, though its ink should fill
        // only 32 to 47. Rows between two lines are searched for both of them, so a stray pixel
        // there fails either line.
        const int last = lineCount(figure) - 1;
        const int top = i == 0 ? 0 : figure.lines.at(i - 1).bottom() + 1;
        const int bottom = i == last ? m_height - 1 : figure.lines.at(i + 1).top() - 1;
        return inkBox(top, bottom, figure.drawing);
    }

private:
    QByteArray m_bytes;
    int m_width = 0;
    int m_height = 0;
    int m_rowSize = 0;
};

Bitmap readPage(int number)
{
    QFile file(QStringLiteral(KOVUND_ASSETS_DIR)
               + u"/page%1.bmp"_s.arg(number, 2, 10, QLatin1Char('0')));
    // A file that cannot be opened gives an empty bitmap, which then fails the size or validity
    // check in each test.
    if (!file.open(QIODevice::ReadOnly))
        return Bitmap(QByteArray());
    return Bitmap(file.readAll());
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    // The checks all need the same rows, so every _data slot hands over to pages(). That helper is
    // not a slot itself, or Qt Test would run it as a test.
    void header_data() { pages(); }
    void header();
    void readsTheSameInQt_data() { pages(); }
    void readsTheSameInQt();
    void edgesAreBackground_data() { pages(); }
    void edgesAreBackground();
    void colours_data() { pages(); }
    void colours();
    void lineInk_data() { pages(); }
    void lineInk();
    void optionButtons_data() { pages(); }
    void optionButtons();

private:
    static void pages();
};

void TestPictures::pages()
{
    QTest::addColumn<int>("number");
    for (int number = 1; number <= int(figures.size()); ++number)
        QTest::addRow("page %d", number) << number;
}

void TestPictures::header()
{
    QFETCH(int, number);
    const Figure &figure = figures.at(number - 1);
    const Bitmap bitmap = readPage(number);
    const QByteArray &bytes = bitmap.bytes();
    // Guards the reads below: the last field taken, four bytes at offset 50, ends exactly at 54.
    QVERIFY2(bytes.size() >= headerSize, "file missing or shorter than its headers");

    auto u16 = [&](int offset) { return qFromLittleEndian<quint16>(bytes.constData() + offset); };
    auto u32 = [&](int offset) { return qFromLittleEndian<quint32>(bytes.constData() + offset); };
    auto s32 = [&](int offset) { return qFromLittleEndian<qint32>(bytes.constData() + offset); };

    // Worked out from the expected figure and not from the file, so a wrong size in the header
    // cannot confirm itself. Page 1 gives 1820 * 95 = 172900 bytes of pixels and a file of 172954.
    const quint32 rowSize = (3 * quint32(figure.width) + 3) / 4 * 4;
    const quint32 imageSize = rowSize * quint32(figure.height);
    QCOMPARE(bytes.left(2), "BM"_ba);
    QCOMPARE(u32(2), headerSize + imageSize);
    QCOMPARE(quint32(bytes.size()), headerSize + imageSize);
    QCOMPARE(u16(6), quint16(0));
    QCOMPARE(u16(8), quint16(0));
    QCOMPARE(u32(10), quint32(headerSize));
    QCOMPARE(u32(14), quint32(40));
    QCOMPARE(s32(18), figure.width);
    QCOMPARE(s32(22), figure.height); // positive: stored bottom-up
    QCOMPARE(u16(26), quint16(1));
    QCOMPARE(u16(28), quint16(24));
    QCOMPARE(u32(30), quint32(0));
    QCOMPARE(u32(34), imageSize);
    QCOMPARE(s32(38), 0);
    QCOMPARE(s32(42), 0);
    QCOMPARE(u32(46), quint32(0));
    QCOMPARE(u32(50), quint32(0));

    // The size comparison above has shown that all stored rows are there, so these indices stay
    // inside the file. Page 1 has two padding bytes in each row, 1818 and 1819; page 10, 360
    // pixels wide, has none.
    for (int row = 0; row < figure.height; ++row) {
        const qsizetype rowStart = headerSize + qsizetype(row) * rowSize;
        for (qsizetype i = rowStart + 3 * figure.width; i < rowStart + rowSize; ++i) {
            if (bytes.at(i) != 0)
                QFAIL(qPrintable(
                    u"padding byte %1 of stored row %2 is not zero"_s.arg(i - rowStart).arg(row)));
        }
    }
}

// The application shows the pictures through QImage; its decoder must see
// the same pixels the other tests check, the right way up.
void TestPictures::readsTheSameInQt()
{
    QFETCH(int, number);
    const Bitmap bitmap = readPage(number);
    QVERIFY(bitmap.isValid());
    QImage image;
    QVERIFY(image.loadFromData(bitmap.bytes(), "BMP"));
    QCOMPARE(image.size(), QSize(bitmap.width(), bitmap.height()));
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            // Bitmap::pixel() returns full alpha, so alpha is forced on here as well and only the
            // colours are compared.
            if ((image.pixel(x, y) | 0xff000000) != bitmap.pixel(x, y))
                QFAIL(qPrintable(u"Qt reads another colour at %1,%2"_s.arg(x).arg(y)));
        }
    }
}

void TestPictures::edgesAreBackground()
{
    QFETCH(int, number);
    const Bitmap bitmap = readPage(number);
    QVERIFY(bitmap.isValid());
    const QRect inner = QRect(0, 0, bitmap.width(), bitmap.height())
                            .adjusted(edgeMargin, edgeMargin, -edgeMargin, -edgeMargin);
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            if (!inner.contains(x, y) && bitmap.pixel(x, y) != background)
                QFAIL(qPrintable(
                    u"pixel %1,%2 in the edge margin is not background"_s.arg(x).arg(y)));
        }
    }
}

void TestPictures::colours()
{
    QFETCH(int, number);
    const Figure &figure = figures.at(number - 1);
    const Bitmap bitmap = readPage(number);
    QVERIFY(bitmap.isValid());

    std::map<QRgb, int> drawingColours;
    QRgb darkest = qRgb(255, 255, 255);
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            const QRgb pixel = bitmap.pixel(x, y);
            if (!figure.drawing.contains(x, y)) {
                if (!isGrey(pixel))
                    QFAIL(qPrintable(
                        u"pixel %1,%2 outside any drawing is not a text grey"_s.arg(x).arg(y)));
                continue;
            }
            if (pixel == background)
                QFAIL(qPrintable(u"background colour inside the drawing at %1,%2"_s.arg(x).arg(y)));
            ++drawingColours[pixel];
            if (qGray(pixel) < qGray(darkest))
                darkest = pixel;
        }
    }
    // Without a drawing the map is empty, and max_element() would return end(), which must not be
    // dereferenced.
    if (figure.drawing.isNull())
        return;

    const auto paper
        = std::max_element(drawingColours.begin(), drawingColours.end(),
                           [](const auto &a, const auto &b) { return a.second < b.second; });
    // Each channel may be off by 3 here and by 10 for the darkest tone, so a red of 143 on page 5
    // allows 133 to 153. The mask drops alpha and leaves six colour digits in the message.
    QVERIFY2(
        closeTo(paper->first, figure.paper, 3),
        qPrintable(u"paper tone is %1"_s.arg(paper->first & 0xffffff, 6, 16, QLatin1Char('0'))));
    QVERIFY2(
        closeTo(darkest, figure.darkest, 10),
        qPrintable(u"darkest line work is %1"_s.arg(darkest & 0xffffff, 6, 16, QLatin1Char('0'))));
}

void TestPictures::lineInk()
{
    QFETCH(int, number);
    const Figure &figure = figures.at(number - 1);
    const Bitmap bitmap = readPage(number);
    QVERIFY(bitmap.isValid());
    for (int i = 0; i < lineCount(figure); ++i) {
        const QRect ink = bitmap.lineInk(figure, i);
        const QRect &expected = figure.lines.at(i);
        QVERIFY2(ink == expected,
                 qPrintable(u"line %1 covers %2 instead of %3"_s.arg(i + 1).arg(
                     rowsAndColumns(ink), rowsAndColumns(expected))));
    }
}

void TestPictures::optionButtons()
{
    QFETCH(int, number);
    const Figure &figure = figures.at(number - 1);
    const Bitmap bitmap = readPage(number);
    QVERIFY(bitmap.isValid());
    for (int answer = 0; answer < lineCount(figure) - figure.questionLines; ++answer) {
        const QRect button(figure.buttonLeft, figure.buttonTops.at(answer), buttonSize, buttonSize);
        for (int y = button.top(); y <= button.bottom(); ++y) {
            for (int x = button.left(); x <= button.right(); ++x) {
                if (bitmap.pixel(x, y) != background)
                    QFAIL(qPrintable(
                        u"ink under button %1 at %2,%3"_s.arg(answer + 1).arg(x).arg(y)));
            }
        }
        const QRect ink = bitmap.lineInk(figure, figure.questionLines + answer);
        // Counts the clear columns between button and text. On page 3 the button ends at column 64
        // and the first answer starts at 67, which leaves 2, the least allowed; on page 10 they
        // are 56 and 67, which leaves 10, the most. If the answer has no ink, left() is 0 and the
        // negative gap fails.
        const int gap = ink.left() - button.right() - 1;
        QVERIFY2(
            gap >= 2 && gap <= 10,
            qPrintable(u"answer %1 is %2 columns clear of its button"_s.arg(answer + 1).arg(gap)));
        // Only accents and descenders may reach past the button's rows.
        QVERIFY2(ink.top() >= button.top() - 3 && ink.bottom() <= button.bottom() + 3,
                 qPrintable(u"answer %1 covers %2 beside a button on rows %3-%4"_s.arg(answer + 1)
                                .arg(rowsAndColumns(ink))
                                .arg(button.top())
                                .arg(button.bottom())));
    }
}

// Needs no GUI application, because the checks work on files and QImage and open no window.
QTEST_GUILESS_MAIN(TestPictures)

#include "tst_pictures.moc"
