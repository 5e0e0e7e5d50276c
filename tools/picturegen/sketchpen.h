#pragma once

#include <QRgb>

class QColor;
class QPainter;
class QString;

// Pens and brushes for a sketch drawn in one ink on one paper tone. Lighter
// strokes are a mix of the two, never a colour of their own, so the sketch
// keeps the look of a single printing ink.
class SketchPen
{
public:
    SketchPen(QPainter &painter, QRgb paper, QRgb ink);

    // Strokes in ink, or in a lighter mix holding inkShare of it.
    void line(qreal width = 1.0, qreal inkShare = 1.0);
    void paperFill();
    void inkFill(qreal inkShare = 1.0);
    void noFill();

    // Lettering in the figure, centred on x with its baseline at y.
    void letter(const QString &text, qreal x, qreal y, int pixelSize, bool italic);

    QPainter &painter() const { return m_painter; }

private:
    QColor shade(qreal inkShare) const;

    QPainter &m_painter;
    QRgb m_paper;
    QRgb m_ink;
};
