#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

class LineRenderer;

// The ten question pictures: their text, where each line's ink lies, and the
// sketches that go with pages 5, 8 and 10.
class PictureBook
{
public:
    static constexpr int pageCount = 10;

    struct Picture
    {
        QImage image;
        QStringList notes;    // how each line was fitted
        QStringList problems; // rules the image breaks; empty when it is good
    };

    explicit PictureBook(const LineRenderer &renderer);

    Picture render(int number) const;

    static QString fileName(int number);

private:
    const LineRenderer &m_renderer;
};
