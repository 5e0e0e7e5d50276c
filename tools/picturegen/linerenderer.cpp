#include "linerenderer.h"

#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QRect>
#include <QStringView>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// Outlines are taken from a large layout so that advances and kerning keep
// their design values instead of being rounded to whole pixels.
constexpr int layoutPixelSize = 1000;

// Distance of the ink from the left and right edge of its box. A little more
// than nothing, so rounding cannot push ink into the next column, and much
// less than a pixel, so the edge columns are well covered.
constexpr qreal sideMargin = 0.2;

// Total height the ink may take in a box of n rows is between n - 1.3 and
// n - 0.1 (top and bottom row still clearly inked); n - 0.9 to n - 0.2 keeps
// the edge rows crisp and is aimed for.
constexpr qreal loosestFit = 1.3;
constexpr qreal tightestFit = 0.1;
constexpr qreal preferredLoosest = 0.9;
constexpr qreal preferredTightest = 0.2;

// Antialiasing coverage below this, in grey levels, is dropped.
constexpr int faintestInk = 8;

} // namespace

LineRenderer::LineRenderer(const QString &family, qreal pixelSize)
    : m_font(family)
    , m_pixelSize(pixelSize)
{
    m_font.setPixelSize(layoutPixelSize);
    m_font.setHintingPreference(QFont::PreferNoHinting);
    m_font.setStyleStrategy(QFont::NoFontMerging);
}

QString LineRenderer::familyName() const { return QRawFont::fromFont(m_font).familyName(); }

QList<LineRenderer::Glyph> LineRenderer::layout(QStringView text) const
{
    QTextLayout textLayout(text.toString(), m_font);
    textLayout.beginLayout();
    QTextLine line = textLayout.createLine();
    line.setLineWidth(1e9);
    textLayout.endLayout();

    const qreal toPixels = m_pixelSize / layoutPixelSize;
    QList<Glyph> glyphs;
    const QList<QGlyphRun> runs = line.glyphRuns();
    for (const QGlyphRun &run : runs) {
        const QRawFont font = run.rawFont();
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size(); ++i) {
            QTransform toLine;
            toLine.scale(toPixels, toPixels);
            glyphs.append(
                {toLine.map(font.pathForGlyph(indexes.at(i))), positions.at(i).x() * toPixels});
        }
    }
    return glyphs;
}

QPainterPath LineRenderer::assemble(const QList<Glyph> &glyphs, qreal letterSpacing,
                                    qreal descenderScale, qreal scale) const
{
    QPainterPath path;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        QTransform place;
        place.translate(glyphs.at(i).x * scale + qreal(i) * letterSpacing, 0);
        place.scale(scale, scale);
        path.addPath(place.map(glyphs.at(i).outline));
    }
    if (descenderScale != 1) {
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            if (e.y > 0)
                path.setElementPositionAt(i, e.x, e.y * descenderScale);
        }
    }
    return path;
}

QPainterPath LineRenderer::shape(QStringView text, const QRect &box, Fit *fit) const
{
    const QList<Glyph> glyphs = layout(text);
    const QRectF natural = assemble(glyphs, 0, 1, 1).boundingRect();
    const qreal above = -natural.top();
    const qreal below = std::max<qreal>(natural.bottom(), 0);
    const qreal rows = box.height();

    const qreal preferred
        = std::clamp(above + below, rows - preferredLoosest, rows - preferredTightest);
    qreal descenderScale = 1;
    if (below > 0) {
        // Real descenders may be shortened to half; the overshoot of round
        // letters below the baseline may flatten away entirely.
        const qreal shortest = below > 1.5 ? 0.5 : 0.0;
        descenderScale = std::clamp((preferred - above) / below, shortest, 1.3);
    }
    qreal scale = 1;
    const qreal height = above + below * descenderScale;
    if (height < rows - loosestFit || height > rows - tightestFit)
        scale = preferred / height;

    const qreal width = box.width() - 2 * sideMargin;
    auto widthFor = [&](qreal spacing) {
        return assemble(glyphs, spacing, descenderScale, scale).boundingRect().width();
    };
    // The ink width grows linearly with the spacing as long as the same glyphs
    // stay outermost, so the secant method lands on it at once.
    qreal spacing0 = 0;
    qreal width0 = widthFor(spacing0);
    qreal spacing1 = 1;
    qreal width1 = widthFor(spacing1);
    for (int step = 0; step < 8 && std::abs(width1 - width) > 1e-4 && width1 != width0; ++step) {
        const qreal next = spacing1 + (width - width1) * (spacing1 - spacing0) / (width1 - width0);
        spacing0 = spacing1;
        width0 = width1;
        spacing1 = next;
        width1 = widthFor(spacing1);
    }

    QPainterPath path = assemble(glyphs, spacing1, descenderScale, scale);
    const QRectF bounds = path.boundingRect();
    path.translate(box.left() + sideMargin - bounds.left(),
                   box.top() + (rows - bounds.height()) / 2 - bounds.top());
    if (fit)
        *fit = {spacing1, descenderScale, scale};
    return path;
}

void LineRenderer::paint(QImage &image, QStringView text, const QRect &box, QRgb background,
                         Fit *fit) const
{
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(shape(text, box, fit), Qt::black);
    }
    const QRect area = box.adjusted(-2, -2, 2, 2) & image.rect();
    const int faint = qGray(background) - faintestInk;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            if (line[x] != background && qGray(line[x]) > faint)
                line[x] = background;
        }
    }
}

QRect LineRenderer::inkBox(const QImage &image, const QRect &area, QRgb background)
{
    QRect ink;
    const QRect clipped = area & image.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            if (line[x] != background)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}
