#pragma once

#include <QLabel>

class QPainter;

// A label of a window's definition: its text centred in the label's font and
// colour. A text wider than the label is not cut off at the label's edges: the
// window draws it whole, centred on the label and beneath the other controls,
// and the label itself draws only a text that fits between its edges. The
// label keeps its size and place either way.
class FormLabel : public QLabel
{
    Q_OBJECT

public:
    FormLabel(const QString &text, QWidget *parent);

    // Sets the text as QLabel does, and has the window redraw the label's row
    // where a wider text goes or comes. It stands in for QLabel::setText(),
    // which knows nothing of the window's part.
    void setText(const QString &text);

    bool textFits() const;

    // Draws the text whole on its window, with the window's painter, as the
    // label would draw it if nothing stopped it at its edges.
    void drawWholeText(QPainter &painter) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void updateRowOnWindow();
};
