/*
 * Sets up a painter so that a figure uses only opaque mixes of one paper and one ink colour. Pen
 * and brush are set on the caller's painter and stay in force until changed, so they also govern
 * what the caller draws directly. Lettering is filled as an outline in full ink and leaves both
 * untouched.
 */
#include "sketchpen.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

using namespace Qt::StringLiterals;

SketchPen::SketchPen(QPainter &painter, QRgb paper, QRgb ink)
    : m_painter(painter)
    , m_paper(paper)
    , m_ink(ink)
{
    m_painter.setRenderHint(QPainter::Antialiasing);
}

QColor SketchPen::shade(qreal inkShare) const
{
    auto channel = [inkShare](int paper, int ink) {
        // For 255 in the paper and 143 in the ink, a share of 0.55 gives 193.
        return int(std::lround(paper + (ink - paper) * inkShare));
    };
    return QColor(channel(qRed(m_paper), qRed(m_ink)), channel(qGreen(m_paper), qGreen(m_ink)),
                  channel(qBlue(m_paper), qBlue(m_ink)));
}

void SketchPen::line(qreal width, qreal inkShare)
{
    m_painter.setPen(QPen(shade(inkShare), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void SketchPen::paperFill() { m_painter.setBrush(QColor(m_paper)); }

void SketchPen::inkFill(qreal inkShare) { m_painter.setBrush(shade(inkShare)); }

void SketchPen::noFill() { m_painter.setBrush(Qt::NoBrush); }

void SketchPen::letter(const QString &text, qreal x, qreal y, int pixelSize, bool italic)
{
    // The face of the question text, set from its outlines like the text is.
    QFont font(u"Liberation Serif"_s);
    font.setPixelSize(pixelSize);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    QPainterPath path;
    path.addText(0, 0, font, text);
    // Centring goes by the inked outline, not by the advance width.
    m_painter.fillPath(path.translated(x - path.boundingRect().center().x(), y), QColor(m_ink));
}
