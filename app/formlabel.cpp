#include "app/formlabel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>

FormLabel::FormLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{ }

void FormLabel::setText(const QString &text)
{
    const bool wasWider = !textFits();
    QLabel::setText(text);
    if (wasWider || !textFits())
        updateRowOnWindow();
}

bool FormLabel::textFits() const
{
    return QFontMetricsF(font(), this).horizontalAdvance(text()) <= contentsRect().width();
}

void FormLabel::drawWholeText(QPainter &painter) const
{
    // The same font, colour and centring as the label's own drawing, so that a
    // text keeps its place whichever of the two draws it.
    painter.setFont(font());
    style()->drawItemText(&painter, geometry(), int(alignment()) | Qt::TextDontClip, palette(),
                          isEnabled(), text(), foregroundRole());
}

void FormLabel::paintEvent(QPaintEvent *event)
{
    if (textFits())
        QLabel::paintEvent(event);
}

void FormLabel::updateRowOnWindow()
{
    // The whole width of the window at the label's height: a wide text reaches
    // past the label on both sides, and so does the one it replaces.
    if (QWidget *window = parentWidget())
        window->update(0, y(), window->width(), height());
}
