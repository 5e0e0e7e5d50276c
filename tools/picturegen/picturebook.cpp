/*
 * Builds each question picture from a table of pages and then checks the finished pixels. render()
 * looks up the page, fills the image, pastes the sketch, has the LineRenderer set each text line
 * into its box, and finally measures the result against the same table. The table is therefore
 * both the drawing instruction and the yardstick. A picture that misses its layout is still
 * returned: the faults are listed in problems beside the image, and the caller has to look there.
 */
#include "picturebook.h"

#include "linerenderer.h"
#include "sketches.h"

#include <QPainter>
#include <QRect>
#include <QSize>
#include <QStringView>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// The same grey is the fill, the background handed to the renderer and the mark of a bare pixel in
// the last check, so no sketch may contain exactly this colour.
constexpr QRgb background = qRgb(221, 221, 221);

struct TextLine
{
    QStringView text;
    QRect box; // rows and columns the ink covers, inclusive
};

struct Page
{
    QSize size;
    Sketches::Kind sketch;
    QRect sketchRect;
    // Lines are packed from the front, because both loops in render() stop at the first empty
    // text. A line placed after a gap would be neither painted nor checked.
    std::array<TextLine, 5> lines; // question lines, then answers; unused ones empty
};

// The arguments go top, bottom, left, right, and both corners are inclusive: rows(10, 26, 7, 594)
// is 17 rows high and 588 columns wide.
constexpr QRect rows(int top, int bottom, int left, int right)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// A default QRect has its right and bottom at -1, so the pixel scan at the end of render() runs
// zero times for a page without a sketch.
constexpr QRect noSketch;

// clang-format off
static constexpr std::array<Page, PictureBook::pageCount> pages{{
    {{606, 95}, Sketches::None, noSketch, {{
        {u"На каком виде теплопередачи обычно основано нагревание твёрдых тел?", rows(10, 26, 7, 594)},
        {u"Теплопроводность.", rows(32, 47, 64, 220)},
        {u"Конвекция.", rows(53, 66, 64, 154)},
        {u"Излучение.", rows(74, 89, 64, 151)},
    }}},
    {{538, 95}, Sketches::None, noSketch, {{
        {u"Какой вид теплопередачи сопровождается переносом вещества?", rows(8, 24, 7, 530)},
        {u"Теплопроводность.", rows(30, 45, 64, 220)},
        {u"Излучение.", rows(51, 66, 64, 151)},
        {u"Конвекция.", rows(72, 85, 64, 154)},
    }}},
    {{386, 111}, Sketches::None, noSketch, {{
        {u"Какое из перечисленных ниже веществ имеет", rows(8, 23, 10, 376)},
        {u"наибольшую теплопроводность?", rows(28, 44, 10, 275)},
        {u"Мех.", rows(50, 61, 67, 102)},
        {u"Дерево.", rows(71, 86, 68, 127)},
        {u"Сталь.", rows(92, 103, 68, 116)},
    }}},
    {{381, 115}, Sketches::None, noSketch, {{
        {u"Какое из перечисленных ниже веществ имеет", rows(8, 23, 7, 373)},
        {u"наименьшую теплопроводность?", rows(29, 44, 7, 273)},
        {u"Опилки.", rows(50, 61, 65, 128)},
        {u"Свинец.", rows(71, 84, 65, 126)},
        {u"Медь.", rows(92, 105, 64, 109)},
    }}},
    {{395, 145}, Sketches::Pots, rows(50, 141, 94, 241), {{
        {u"В какой кастрюле находящаяся в ней жидкость", rows(8, 24, 6, 387)},
        {u"охладится быстрее?", rows(29, 45, 7, 166)},
        {u"1.", rows(51, 62, 64, 74)},
        {u"2.", rows(72, 83, 63, 74)},
    }}},
    {{498, 111}, Sketches::None, noSketch, {{
        {u"Назовите вид теплопередачи, возможный даже между телами,", rows(5, 21, 6, 487)},
        {u"разделёнными безвоздушным пространством.", rows(26, 42, 6, 378)},
        {u"Теплопроводность.", rows(48, 63, 63, 219)},
        {u"Конвекция.", rows(69, 82, 63, 153)},
        {u"Излучение.", rows(90, 105, 63, 150)},
    }}},
    {{556, 116}, Sketches::None, noSketch, {{
        {u"Металлическая ручка и деревянная дверь будут казаться на ощупь", rows(6, 22, 7, 543)},
        {u"одинаково нагретыми при температуре…", rows(31, 43, 8, 336)},
        {u"выше температуры тела.", rows(52, 64, 64, 257)},
        {u"ниже температуры тела.", rows(73, 85, 64, 254)},
        {u"равной температуре тела.", rows(90, 106, 64, 265)},
    }}},
    {{475, 313}, Sketches::Shore, rows(7, 204, 6, 468), {{
        {u"В каком направлении перемещается воздух в атмосфере", rows(229, 245, 6, 458)},
        {u"в жаркий летний день?", rows(250, 266, 6, 189)},
        {u"ABCD.", rows(272, 283, 63, 116)},
        {u"ADCB.", rows(293, 304, 63, 116)},
    }}},
    {{486, 112}, Sketches::None, noSketch, {{
        {u"Что происходит с температурой тела, если оно поглощает", rows(6, 22, 7, 476)},
        {u"столько же энергии, сколько излучает?", rows(28, 43, 8, 323)},
        {u"Тело нагревается.", rows(49, 64, 64, 205)},
        {u"Тело охлаждается.", rows(70, 83, 64, 211)},
        {u"Температура тела не меняется.", rows(91, 106, 64, 308)},
    }}},
    {{360, 219}, Sketches::Glasses, rows(12, 130, 122, 262), {{
        {u"Какой из стаканов, скорее всего, не лопнет,", rows(134, 150, 9, 349)},
        {u"если в него сразу налить крутой кипяток?", rows(155, 171, 10, 335)},
        {u"1.", rows(177, 188, 67, 77)},
        {u"2.", rows(198, 209, 66, 77)},
    }}},
}};
// clang-format on

// Pixels this close to an edge stay background.
constexpr int edgeMargin = 3;

} // namespace

// Only a reference is kept, so the renderer must outlive the book.
PictureBook::PictureBook(const LineRenderer &renderer)
    : m_renderer(renderer)
{ }

QString PictureBook::fileName(int number)
{
    // Padding to two digits turns 3 into page03.bmp, so the names sort in page order up to
    // page10.bmp.
    return u"page%1.bmp"_s.arg(number, 2, 10, QLatin1Char('0'));
}

PictureBook::Picture PictureBook::render(int number) const
{
    // Page numbers start at 1. at() checks the index, so 0 or 11 throws std::out_of_range instead
    // of reading outside the table.
    const Page &page = pages.at(number - 1);
    Picture picture;
    picture.image = QImage(page.size, QImage::Format_RGB32);
    picture.image.fill(background);

    if (page.sketch != Sketches::None) {
        // The painter lives only inside this block. A QImage takes one active painter at a time,
        // so this one has to end before the image goes to the renderer.
        QPainter painter(&picture.image);
        painter.drawImage(page.sketchRect.topLeft(),
                          Sketches::draw(page.sketch, page.sketchRect.size()));
    }

    for (const TextLine &line : page.lines) {
        if (line.text.isEmpty())
            break;
        LineRenderer::Fit fit;
        m_renderer.paint(picture.image, line.text, line.box, background, &fit);
        // The text is inserted last, so nothing in a question could be taken for one of the
        // numbered placeholders.
        picture.notes.append(
            u"spacing %1 px, descenders %2, size %3: %4"_s.arg(fit.letterSpacing, 5, 'f', 2)
                .arg(fit.descenderScale, 4, 'f', 2)
                .arg(fit.scale, 5, 'f', 3)
                .arg(line.text));
    }

    // A picture that misses its layout is reported, not written silently: each
    // line's ink must fill exactly its box, and the sketch must hide the
    // background completely.
    const QRect inner
        = picture.image.rect().adjusted(edgeMargin, edgeMargin, -edgeMargin, -edgeMargin);
    for (const TextLine &line : page.lines) {
        if (line.text.isEmpty())
            break;
        if (!inner.contains(line.box))
            picture.problems.append(u"line in the edge margin: %1"_s.arg(line.text));
        // The area searched is one pixel larger than the box on each side, so ink that spills over
        // an edge makes the two rectangles differ, just as ink that falls short does.
        const QRect ink
            = LineRenderer::inkBox(picture.image, line.box.adjusted(-1, -1, 1, 1), background);
        if (ink != line.box) {
            picture.problems.append(
                u"ink of \"%1\" covers rows %2-%3, columns %4-%5"_s.arg(line.text)
                    .arg(ink.top())
                    .arg(ink.bottom())
                    .arg(ink.left())
                    .arg(ink.right()));
        }
    }
    for (int y = page.sketchRect.top(); y <= page.sketchRect.bottom(); ++y) {
        for (int x = page.sketchRect.left(); x <= page.sketchRect.right(); ++x) {
            // Only the first bare pixel is reported, since a gap would otherwise add one entry for
            // each of its pixels. The early return means that a check added below this loop would
            // be skipped.
            if (picture.image.pixel(x, y) == background) {
                picture.problems.append(
                    u"background colour inside the sketch at %1,%2"_s.arg(x).arg(y));
                return picture;
            }
        }
    }
    return picture;
}
