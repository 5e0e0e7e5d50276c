/*
 * Draws the three figures from fixed coordinates, without any image data. draw() picks the figure;
 * each one fills its canvas with its paper tone and then layers shapes from back to front. The
 * SketchPen and the local painter are the same QPainter, so a pen or fill setting governs the
 * direct painter calls until the next setting. Shapes filled with paper hide what lies behind
 * them, which makes the order of drawing part of the picture. Irregular details come from
 * wobble(), so changing a seed changes the shapes.
 */
#include "sketches.h"

#include "sketchpen.h"

#include <QImage>
#include <QList>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace {

// No mix of paper and ink may equal the page background of 221, 221, 221, or render() reports a
// hole. For the pots, red falls to 221 at about 30 % ink, where green is already near 210; the
// other two papers start with green below 221.
struct Palette
{
    QRgb paper;
    QRgb ink;
};

static constexpr Palette potsPalette{qRgb(255, 243, 239), qRgb(143, 134, 136)};
static constexpr Palette shorePalette{qRgb(223, 206, 203), qRgb(116, 112, 112)};
static constexpr Palette glassesPalette{qRgb(222, 208, 204), qRgb(124, 117, 118)};

// A repeatable value in [0, 1): the sketches must come out the same on every
// run, so their irregular shapes use a hash instead of a random generator.
qreal wobble(quint32 n)
{
    n ^= n >> 16;
    n *= 0x7feb352dU;
    n ^= n >> 15;
    n *= 0x846ca68bU;
    n ^= n >> 16;
    // Keeping 24 bits and dividing by 2 to the power of 24 gives at most 16777215 / 16777216, so 1
    // never comes out. An input of 0 passes through the mixing unchanged and gives 0.
    return qreal(n & 0xffffffU) / qreal(0x1000000U);
}

// A broken chunk of ice: a polygon with a few uneven facets.
QPainterPath lump(QPointF centre, qreal radius, quint32 seed)
{
    constexpr int corners = 5;
    QPolygonF outline;
    for (int i = 0; i < corners; ++i) {
        // Each corner strays at most 43.2 degrees into its own 72 degree sector, so neighbours
        // stay in order and at least 28.8 degrees apart, and the outline can't cross itself.
        const qreal angle = (i + 0.6 * wobble(seed * 31 + i)) * 2 * std::numbers::pi / corners;
        const qreal r = radius * (0.65 + 0.4 * wobble(seed * 17 + i + 101));
        outline << centre + QPointF(std::cos(angle) * r, std::sin(angle) * r * 0.8);
    }
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    return path;
}

// A billowing outline (cloud, bush): arcs bulging outwards between points
// spread around an ellipse.
QPainterPath billows(QPointF centre, qreal rx, qreal ry, int count, quint32 seed)
{
    QList<QPointF> points;
    for (int i = 0; i < count; ++i) {
        const qreal angle = (i + 0.4 * wobble(seed * 13 + i)) * 2 * std::numbers::pi / count;
        points << centre + QPointF(std::cos(angle) * rx, std::sin(angle) * ry);
    }
    QPainterPath path(points.first());
    for (int i = 0; i < count; ++i) {
        const QPointF from = points.at(i);
        const QPointF to = points.at((i + 1) % count);
        const QPointF middle = (from + to) / 2;
        const qreal bulge = 0.55 + 0.3 * wobble(seed * 7 + i + 57);
        const QPointF out = middle - centre;
        const qreal length = std::hypot(out.x(), out.y());
        const qreal chord = std::hypot(to.x() - from.x(), to.y() - from.y());
        // The control point is pushed away from the centre by 0.55 to 0.85 of the chord, and a
        // quadratic curve reaches half of that: a chord of 10 bulges by about 2.8 to 4.3. Few
        // points are risky, as a chord through the centre would make length 0.
        const QPointF control = middle + out / length * chord * bulge;
        path.quadTo(control, to);
    }
    path.closeSubpath();
    return path;
}

void hatchedGround(SketchPen &pen, qreal y, qreal left, qreal right)
{
    QPainter &p = pen.painter();
    pen.line(1.0);
    p.drawLine(QPointF(left, y), QPointF(right, y));
    pen.line(0.8, 0.8);
    for (qreal x = left + 5; x <= right; x += 5)
        p.drawLine(QPointF(x, y + 0.5), QPointF(x - 4, y + 5.5));
}

void pot(SketchPen &pen, const QRectF &body, bool lid)
{
    QPainter &p = pen.painter();
    const qreal l = body.left();
    const qreal r = body.right();
    const qreal t = body.top();
    const qreal b = body.bottom();
    const qreal cx = body.center().x();

    pen.line(1.2);
    pen.noFill();
    for (int side : {-1, 1}) {
        const qreal x = side < 0 ? l : r;
        QPainterPath handle(QPointF(x, t + 4));
        handle.cubicTo(x + side * 8.5, t + 3, x + side * 8.5, t + 11, x, t + 10);
        p.drawPath(handle);
    }

    pen.line(1.0);
    pen.paperFill();
    // The path stays open at the top. Filling closes it by itself, but no stroke is drawn there,
    // and the rim covers the gap at the end.
    QPainterPath outline(QPointF(l, t));
    outline.lineTo(l, b - 3);
    outline.quadTo(l, b, l + 3, b);
    outline.lineTo(r - 3, b);
    outline.quadTo(r, b, r, b - 3);
    outline.lineTo(r, t);
    p.drawPath(outline);

    // A few strokes of shade on the right give the body its roundness.
    pen.line(0.8, 0.55);
    for (int i = 0; i < 3; ++i) {
        const qreal x = r - 3 - 2.5 * i;
        p.drawLine(QPointF(x, t + 4 + 2 * i), QPointF(x, b - 4 - 2 * i));
    }

    pen.line(1.0);
    pen.paperFill();
    if (lid) {
        QPainterPath dome(QPointF(l - 1, t - 1));
        // With both control points 8 above the base, the curve rises three quarters of that, 6.
        // Its top is therefore at t - 7, exactly where the lower edge of the knob sits.
        dome.cubicTo(l + 5, t - 9, r - 5, t - 9, r + 1, t - 1);
        dome.closeSubpath();
        p.drawPath(dome);
        p.drawRoundedRect(QRectF(cx - 3, t - 10.5, 6, 3.5), 1, 1);
    }
    // The rim comes last for both kinds of pot, because it has to hide the base of the lid or the
    // open top of the body.
    p.drawRoundedRect(QRectF(l - 2, t - 1.5, r - l + 4, 3), 1.5, 1.5);
}

void ice(SketchPen &pen, QPointF centre, qreal radius, quint32 seed)
{
    const QPainterPath outline = lump(centre, radius, seed);
    pen.line(0.9);
    pen.paperFill();
    pen.painter().drawPath(outline);
    // One inner edge makes the lump read as a faceted chunk, not a pebble.
    const QPainterPath::Element corner = outline.elementAt(1);
    pen.line(0.7, 0.6);
    // Element 1 is the second corner, since lump() starts its path at the first. The line runs
    // from there towards the centre and stops with a third of the distance left.
    pen.painter().drawLine(QPointF(corner.x, corner.y),
                           (QPointF(corner.x, corner.y) + centre * 2) / 3);
}

} // namespace

QImage Sketches::draw(Kind kind, QSize size)
{
    switch (kind) {
    case Pots:
        return pots(size);
    case Shore:
        return shore(size);
    case Glasses:
        return glasses(size);
    case None:
        break;
    }
    // None gives a null image. render() tests for it beforehand and doesn't call draw() at all.
    return {};
}

// Apart from the length of the ground line, the coordinates are fixed for the 148 by 92 canvas of
// the page table. Another size would crop the figure or add bare paper, not scale it.
QImage Sketches::pots(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(potsPalette.paper);
    QPainter painter(&image);
    SketchPen pen(painter, potsPalette.paper, potsPalette.ink);

    constexpr qreal ground = 70.5;
    hatchedGround(pen, ground, 1, size.width() - 1.5);

    // Pot 1 with its lid on, standing in a low tray packed with ice.
    pot(pen, QRectF(20.5, 39.5, 36, 30), true);
    // One seed runs on through the side lumps (1 to 4), the tray (5 to 15) and the heap (16 to
    // 29), so no two lumps share one. Adding a lump reshapes those that follow.
    quint32 seed = 1;
    for (qreal x : {8.0, 14.5, 62.5, 69.5}) {
        ice(pen, QPointF(x, 55.5 + 1.5 * wobble(seed + 50)), 5.2, seed);
        ++seed;
    }
    for (qreal x = 8; x <= 73; x += 6.5) {
        ice(pen, QPointF(x, 60.5 + 1.5 * wobble(seed + 50)), 5.4, seed);
        ++seed;
    }
    pen.line(1.0);
    pen.paperFill();
    // Painted after the ice, the front of the tray hides the lower parts of the lumps, which then
    // seem to lie inside it. Its bottom edge falls on the ground line.
    painter.drawRect(QRectF(3.5, 62.5, 74, ground - 62.5));
    pen.line(0.8, 0.7);
    painter.drawLine(QPointF(4.5, 64.5), QPointF(76.5, 64.5));

    // Pot 2, open, with ice heaped over its top.
    pot(pen, QRectF(90.5, 39.5, 36, 30), false);
    static constexpr struct
    {
        qreal y;
        qreal left;
        int count;
        qreal step;
        qreal radius;
    } heap[] = {{18.5, 107.5, 1, 0, 4.6},
                {23.5, 99.5, 3, 8.0, 5.0},
                {29.0, 94.0, 4, 8.3, 5.3},
                {34.5, 89.0, 6, 7.9, 5.4}};
    // Rows are drawn from the top of the heap down, so a lower row overlaps the one above. The
    // last has its centres from 89 to 128.5, about the width of the pot's rim.
    for (const auto &row : heap) {
        for (int i = 0; i < row.count; ++i)
            ice(pen, QPointF(row.left + i * row.step, row.y), row.radius, seed++);
    }

    pen.letter(u"Лёд"_s, 75, 12, 13, false);
    pen.line(0.8);
    painter.drawLine(QPointF(71, 15), QPointF(68.5, 51));
    painter.drawLine(QPointF(83, 14.5), QPointF(96, 21.5));

    pen.letter(u"1"_s, 39, 88, 15, true);
    pen.letter(u"2"_s, 108.5, 88, 15, true);
    return image;
}

QImage Sketches::shore(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(shorePalette.paper);
    QPainter painter(&image);
    SketchPen pen(painter, shorePalette.paper, shorePalette.ink);
    const qreal width = size.width();
    const qreal height = size.height();

    // The near shore slopes from the left down into the water.
    QPainterPath slope(QPointF(-2, 92.5));
    // The curve starts and ends 2 outside the canvas, so its ends don't show. land closes it
    // around the lower left corner for filling and hit tests, while slope stays open for the
    // outline.
    slope.cubicTo(64, 98, 128, 136, 186, height + 2);
    QPainterPath land = slope;
    land.lineTo(-2, height + 2);
    land.closeSubpath();

    // Far shore on the right: a low hill with a house.
    constexpr qreal farShore = 96.5;
    QPainterPath crest(QPointF(292, farShore));
    crest.cubicTo(330, 62, 400, 50, width + 2, 62);

    // Places the water strokes keep clear of.
    const QList<QRectF> keepClear{
        {196, 118, 104, 60}, // boat and oar
        {370, 104, 66, 66},  // reeds
        {392, 170, 30, 26},  // letter B
    };

    // Water: short level strokes, sparser and longer towards the viewer.
    pen.line(0.9, 0.75);
    quint32 seed = 1000;
    for (int row = 0; row < 12; ++row) {
        const qreal y = farShore + 6 + row * 7.6 + row * row * 0.2;
        // On a canvas 198 high, row 9 lies at 187.1 and row 10 would lie at 198.5, so ten rows are
        // drawn.
        if (y > height - 2)
            break;
        const int strokes = 15 - row / 2;
        // The seed advances for skipped strokes too, so changing a clear area leaves the strokes
        // elsewhere as they were.
        for (int i = 0; i < strokes; ++i, ++seed) {
            const qreal length = 6 + row * 0.9 + 10 * wobble(seed);
            const qreal x = 60 + (i + wobble(seed + 7)) * (width - 60) / strokes;
            // The padding also gives the level stroke a height, without which QRectF would find no
            // intersection. When the boat, the reeds or the letter B move, their rectangles in
            // keepClear must move too.
            const QRectF stroke(x - 6, y - 3, length + 12, 6);
            if (x + length > width - 3 || land.intersects(stroke))
                continue;
            bool blocked = false;
            for (const QRectF &area : keepClear)
                blocked = blocked || area.intersects(stroke);
            if (!blocked)
                painter.drawLine(QPointF(x, y), QPointF(x + length, y));
        }
    }

    // The hill, its trees and the house.
    pen.line(1.0);
    pen.noFill();
    painter.drawPath(crest);
    pen.line(1.1);
    painter.drawLine(QPointF(250, farShore), QPointF(width, farShore - 1));
    pen.line(0.8, 0.65);
    for (int i = 0; i < 8; ++i) {
        const qreal x = 316 + i * 9 + 6 * wobble(i + 300);
        const qreal y = 74 + 16 * wobble(i + 320);
        if (x > 384)
            continue;
        painter.drawLine(QPointF(x, y), QPointF(x + 5, y));
    }
    pen.line(1.0);
    pen.paperFill();
    for (int i = 0; i < 3; ++i) {
        const QPointF foot(346 + 17 * i, farShore - 1 - 3 * i);
        painter.drawLine(foot, foot - QPointF(0, 8));
        painter.drawPath(billows(foot - QPointF(0, 14), 5.5, 7, 7, 40 + i));
    }
    painter.drawRect(QRectF(392.5, 77.5, 28, 18));
    painter.drawPolygon(QPolygonF{{388.5, 78}, {406.5, 64.5}, {424.5, 78}});
    painter.drawRect(QRectF(397.5, 82.5, 7, 6));
    painter.drawRect(QRectF(410.5, 84.5, 6, 11));
    pen.letter(u"C"_s, 441, 93, 18, true);

    // The near shore, grass and bushes.
    painter.fillPath(land, QColor(shorePalette.paper));
    pen.line(1.1);
    pen.noFill();
    painter.drawPath(slope);
    static constexpr struct
    {
        qreal x;
        qreal y;
        qreal rx;
        qreal ry;
    } bushes[] = {{22, 86, 18, 11},  {60, 99, 15, 10}, {104, 120, 16, 11},
                  {139, 150, 12, 9}, {36, 128, 11, 8}, {101, 168, 10, 7}};
    seed = 60;
    // The outline takes the seed as it stands and the five leaves then advance it, so the outlines
    // use 60, 65, 70 and so on.
    for (const auto &bush : bushes) {
        pen.line(1.0);
        pen.paperFill();
        painter.drawPath(billows(QPointF(bush.x, bush.y), bush.rx, bush.ry, 13, seed));
        // Leaves inside the crown.
        pen.line(0.7, 0.7);
        pen.noFill();
        for (int i = 0; i < 5; ++i, ++seed) {
            const QPointF leaf(bush.x + bush.rx * (wobble(seed) - 0.5) * 1.2,
                               bush.y + bush.ry * (wobble(seed + 3) - 0.4) * 1.1);
            // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three
            // o'clock, so this is the upper arc from 20 to 160 degrees.
            painter.drawArc(QRectF(leaf, QSizeF(4.5, 3)), 20 * 16, 140 * 16);
        }
    }
    pen.line(0.7, 0.7);
    for (int i = 0; i < 24; ++i) {
        const QPointF tuft(4 + 150 * wobble(i + 500), 100 + 94 * wobble(i + 520));
        // The slope falls to the right, so testing a point 10 to the right and 4 higher keeps
        // tufts back from the edge. The rectangle leaves room for the letter A, drawn after the
        // loop.
        if (!land.contains(tuft + QPointF(10, -4)) || QRectF(56, 134, 40, 32).contains(tuft))
            continue;
        painter.drawLine(tuft, tuft + QPointF(-2, -3));
        painter.drawLine(tuft, tuft + QPointF(0, -4));
        painter.drawLine(tuft, tuft + QPointF(2, -3));
    }
    pen.letter(u"A"_s, 74, 158, 18, true);

    // Rain cloud over the near shore, the rain slanting down to the bushes.
    pen.line(0.8, 0.85);
    for (int i = 0; i < 17; ++i) {
        const qreal x = 38 + i * 8.2;
        for (qreal y = 51 + 5 * wobble(i + 700); y < 118; y += 13) {
            const QPointF from(x - (y - 50) * 0.35, y);
            // A dash runs 3 left over 8.5 down, almost the 0.35 per unit by which x shifts with y,
            // so the dashes of one streak line up, with gaps of 4.5 between them.
            const QPointF to = from + QPointF(-3, 8.5);
            if (land.contains(to + QPointF(0, 12)))
                break;
            painter.drawLine(from, to);
        }
    }
    pen.line(1.1);
    pen.paperFill();
    // The cloud has to follow the rain, because its paper fill covers any dash that starts behind
    // its lower billows.
    painter.drawPath(billows(QPointF(102, 30), 76, 18, 16, 3));
    pen.line(0.7, 0.6);
    pen.noFill();
    painter.drawArc(QRectF(50, 36, 30, 10), 200 * 16, 110 * 16);
    painter.drawArc(QRectF(130, 34, 26, 10), 210 * 16, 100 * 16);
    pen.letter(u"D"_s, 100, 37, 18, true);

    // Rowing boat with its rower in the middle of the water.
    pen.line(1.0);
    painter.drawLine(QPointF(244, 140), QPointF(205, 170));
    pen.inkFill(0.9);
    painter.save();
    painter.translate(205, 170);
    // Positive angles turn clockwise here, so -38 tilts the blade up to the right. That matches
    // the shaft, which rises 30 over 39, about 37.6 degrees.
    painter.rotate(-38);
    painter.drawEllipse(QRectF(-6.5, -2, 13, 4));
    painter.restore();
    pen.paperFill();
    QPainterPath hull(QPointF(212, 150.5));
    hull.quadTo(220, 164, 242, 165);
    hull.lineTo(268, 165);
    hull.quadTo(286, 163, 294, 147.5);
    hull.closeSubpath();
    // The hull's fill covers the stretch of the oar that crosses it, so the oar has to be drawn
    // first.
    painter.drawPath(hull);
    pen.line(0.8, 0.7);
    painter.drawLine(QPointF(216, 154.5), QPointF(290, 152));
    pen.line(1.0);
    pen.paperFill();
    painter.drawEllipse(QPointF(259.5, 126.5), 4, 4.3);
    pen.line(2.2);
    painter.drawLine(QPointF(258.5, 132), QPointF(255, 148));
    pen.line(1.4);
    painter.drawPolyline(QPolygonF{{258, 135}, {250, 142}, {243, 140.5}});
    painter.drawPolyline(QPolygonF{{255, 148}, {266, 148}, {268, 154}});
    pen.line(0.8, 0.7);
    painter.drawLine(QPointF(200, 173.5), QPointF(222, 173.5));
    painter.drawLine(QPointF(232, 169.5), QPointF(290, 169.5));
    painter.drawLine(QPointF(252, 174.5), QPointF(276, 174.5));

    // Reeds on the right, and the letter B over the water below them.
    pen.line(0.9);
    pen.noFill();
    for (int i = 0; i < 9; ++i) {
        const qreal base = 382 + i * 5.2;
        const qreal top = 108 + 18 * wobble(i + 900);
        const qreal lean = -7 + 14 * wobble(i + 920);
        QPainterPath stalk(QPointF(base, 164));
        stalk.quadTo(base + lean / 3, (164 + top) / 2, base + lean, top);
        painter.drawPath(stalk);
        if (i % 3 == 1) {
            pen.inkFill(0.95);
            // The head sits at nine tenths of the lean because the curve hasn't reached its full
            // lean this far below the tip.
            painter.drawRoundedRect(QRectF(base + lean * 0.9 - 1.8, top + 4, 3.6, 9), 1.8, 1.8);
            // Without this reset the next stalk, an open curve, would be filled with ink as well.
            pen.noFill();
        }
    }
    pen.line(0.8, 0.75);
    painter.drawLine(QPointF(374, 165.5), QPointF(392, 165.5));
    painter.drawLine(QPointF(398, 167.5), QPointF(430, 167.5));
    pen.letter(u"B"_s, 407, 190, 18, true);
    return image;
}

QImage Sketches::glasses(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(glassesPalette.paper);
    QPainter painter(&image);
    SketchPen pen(painter, glassesPalette.paper, glassesPalette.ink);

    constexpr qreal top = 20.5;
    constexpr qreal bottom = 97.5;
    constexpr qreal rimHalf = 23;
    constexpr qreal footHalf = 16;

    auto glass = [&](qreal cx) {
        // Faceted walls under a smooth band, as on an ordinary tumbler.
        pen.line(0.8, 0.55);
        // The same fraction applies to rim and foot, so the lines converge downwards: in the glass
        // at 40, facet 0.71 runs from x 55.2 to 51.
        for (qreal facet : {-0.97, -0.71, -0.26, 0.26, 0.71, 0.97}) {
            painter.drawLine(QPointF(cx + facet * (rimHalf - 1.6), top + 9),
                             QPointF(cx + facet * (footHalf - 0.5), bottom - 7));
        }
        pen.noFill();
        painter.drawArc(QRectF(cx - rimHalf + 1.4, top + 6, 2 * rimHalf - 2.8, 6), 180 * 16,
                        180 * 16);

        pen.line(1.0);
        painter.drawEllipse(QRectF(cx - rimHalf, top - 4, 2 * rimHalf, 8));
        painter.drawLine(QPointF(cx - rimHalf, top), QPointF(cx - footHalf, bottom));
        painter.drawLine(QPointF(cx + rimHalf, top), QPointF(cx + footHalf, bottom));
        painter.drawArc(QRectF(cx - footHalf, bottom - 3, 2 * footHalf, 6), 180 * 16, 180 * 16);
        pen.line(0.9, 0.8);
        painter.drawArc(QRectF(cx - footHalf + 1, bottom - 10, 2 * footHalf - 2, 5), 180 * 16,
                        180 * 16);
    };
    glass(40);
    glass(100);

    // A teaspoon in glass 2: the bowl on the bottom, the handle resting on
    // the rim and rising above it.
    pen.line(0.9);
    // The tint is an opaque mix, not a see-through colour, so the spoon covers the glass lines it
    // crosses and must come after both glasses.
    pen.inkFill(0.25);
    const QPointF tip(129.5, 4.5);
    const QPointF neck(101, 86.5);
    const QPointF along = (tip - neck) / std::hypot(tip.x() - neck.x(), tip.y() - neck.y());
    // across is along turned by a right angle. Offsets along it set the handle's width directly:
    // 1.6 at the neck and 3.2 near the tip.
    const QPointF across(-along.y(), along.x());
    QPainterPath handle(neck + across * 0.8);
    handle.lineTo(tip + across * 1.6 - along * 1.5);
    handle.quadTo(tip + along * 1.2, tip - across * 1.6 - along * 1.5);
    handle.lineTo(neck - across * 0.8);
    handle.closeSubpath();
    painter.drawPath(handle);
    painter.save();
    painter.translate(94, 88);
    // After this turn the right end of the bowl, 7.5 from its centre, lies at about 101.3, 86.2
    // and so meets the neck at 101, 86.5.
    painter.rotate(-14);
    painter.drawEllipse(QRectF(-7.5, -3, 15, 6));
    painter.restore();

    pen.letter(u"1"_s, 40, 115, 15, true);
    pen.letter(u"2"_s, 100, 115, 15, true);
    return image;
}
