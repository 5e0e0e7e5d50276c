#pragma once

class QImage;
class QSize;

// The pen sketches that illustrate three of the questions, drawn in grey ink
// on a slightly pink paper tone like a printed textbook figure.
class Sketches
{
public:
    enum Kind {
        None,
        Pots,    // two cooking pots cooled by ice, from below and from above
        Shore,   // a lake shore on a summer day, points A to D
        Glasses, // two drinking glasses, a spoon standing in the second
    };

    static QImage draw(Kind kind, QSize size);

private:
    static QImage pots(QSize size);
    static QImage shore(QSize size);
    static QImage glasses(QSize size);
};
