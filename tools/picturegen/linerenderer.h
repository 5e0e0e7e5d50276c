#pragma once

#include <QFont>
#include <QList>
#include <QPainterPath>
#include <QRgb>

class QImage;
class QRect;
class QStringView;

// Sets one line of text in black so that its ink covers exactly the given
// rows and columns. The outlines are laid out unhinted at one fixed pixel
// size; the line then only gets the small adjustments needed to meet its box:
// extra letter spacing for the width, and for the height a stretch of the part
// below the baseline (descenders and overshoots) or, failing that, a slight
// change of size.
class LineRenderer
{
public:
    // How a line was made to fit, for checking that no line is distorted.
    struct Fit
    {
        qreal letterSpacing = 0; // pixels added after every glyph
        qreal descenderScale = 1;
        qreal scale = 1;
    };

    LineRenderer(const QString &family, qreal pixelSize);

    QString familyName() const;

    QPainterPath shape(QStringView text, const QRect &box, Fit *fit = nullptr) const;

    // Paints the line onto a uniform background and removes the few nearly
    // invisible edge pixels antialiasing leaves, so the ink box is clean.
    void paint(QImage &image, QStringView text, const QRect &box, QRgb background,
               Fit *fit = nullptr) const;

    // The smallest rectangle inside area holding every pixel that differs
    // from background; a null rectangle when there is none.
    static QRect inkBox(const QImage &image, const QRect &area, QRgb background);

private:
    struct Glyph
    {
        QPainterPath outline; // at the layout size, origin on the baseline
        qreal x = 0;
    };

    QList<Glyph> layout(QStringView text) const;
    QPainterPath assemble(const QList<Glyph> &glyphs, qreal letterSpacing, qreal descenderScale,
                          qreal scale) const;

    QFont m_font;
    qreal m_pixelSize;
};
