#pragma once

#include <QByteArray>

class QImage;

// Encodes an image as an uncompressed 24-bit Windows bitmap with a
// BITMAPINFOHEADER. Qt's own BMP writer stores the screen resolution in the
// header; the application's pictures carry zero there, and every byte of the
// file is meant to depend on the pixels alone.
class BmpWriter
{
public:
    static QByteArray encode(const QImage &image);
};
