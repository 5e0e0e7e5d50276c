/*
 * Builds a whole bitmap file in memory: file header, info header, then pixel rows from the bottom
 * up. The two append helpers fix the byte order whatever the host, and since fields are only ever
 * appended, the order of the calls is the file layout.
 */
#include "bmpwriter.h"

#include <QImage>
#include <QtEndian>

namespace {

constexpr int fileHeaderSize = 14;
constexpr int infoHeaderSize = 40;

void appendLittleEndian16(QByteArray &bytes, quint16 value)
{
    char data[2];
    qToLittleEndian(value, data);
    bytes.append(data, sizeof data);
}

void appendLittleEndian32(QByteArray &bytes, quint32 value)
{
    char data[4];
    qToLittleEndian(value, data);
    bytes.append(data, sizeof data);
}

} // namespace

QByteArray BmpWriter::encode(const QImage &image)
{
    // One 32-bit QRgb per pixel is what lets the loop below read scan lines through a QRgb
    // pointer.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int width = rgb.width();
    const int height = rgb.height();
    // Rows are padded to a multiple of 4 bytes: width 5 needs 15 bytes and takes 16, width 4 needs
    // exactly 12.
    const int rowSize = (3 * width + 3) / 4 * 4;
    const quint32 pixelBytes = quint32(rowSize) * quint32(height);
    const quint32 pixelOffset = fileHeaderSize + infoHeaderSize;

    QByteArray bytes;
    bytes.reserve(qsizetype(pixelOffset + pixelBytes));

    bytes.append("BM", 2);
    appendLittleEndian32(bytes, pixelOffset + pixelBytes);
    appendLittleEndian16(bytes, 0);
    appendLittleEndian16(bytes, 0);
    appendLittleEndian32(bytes, pixelOffset);

    appendLittleEndian32(bytes, infoHeaderSize);
    appendLittleEndian32(bytes, quint32(width));
    appendLittleEndian32(bytes, quint32(height)); // positive: bottom row first
    appendLittleEndian16(bytes, 1);               // planes
    appendLittleEndian16(bytes, 24);              // bits per pixel
    appendLittleEndian32(bytes, 0);               // no compression
    appendLittleEndian32(bytes, pixelBytes);
    appendLittleEndian32(bytes, 0); // horizontal resolution
    appendLittleEndian32(bytes, 0); // vertical resolution
    appendLittleEndian32(bytes, 0); // colours used
    appendLittleEndian32(bytes, 0); // important colours

    for (int y = height - 1; y >= 0; --y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            bytes.append(char(qBlue(line[x])));
            bytes.append(char(qGreen(line[x])));
            bytes.append(char(qRed(line[x])));
        }
        // Adds 0 to 3 bytes, so the rows written add up to the pixelBytes declared in the headers.
        bytes.append(rowSize - 3 * width, '\0');
    }
    return bytes;
}
