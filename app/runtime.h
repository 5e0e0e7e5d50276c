#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QAbstractButton;

// The small set of services the windows are written against: units, fonts, the
// truth value of an option button and the conversions between numbers and text.
namespace Runtime {

// Window definitions are kept in twips, 1/1440 inch, 15 to a logical pixel.
inline constexpr int TwipsPerPixel = 15;

// Places that fall between two pixels round to the nearest one.
constexpr int twipsToPixels(int twips)
{
    return (twips >= 0 ? twips + TwipsPerPixel / 2 : twips - TwipsPerPixel / 2) / TwipsPerPixel;
}

struct TwipsRect
{
    int left;
    int top;
    int width;
    int height;

    constexpr QRect toPixels() const
    {
        return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                twipsToPixels(height)};
    }
};

struct TwipsSize
{
    int width;
    int height;

    constexpr QSize toPixels() const { return {twipsToPixels(width), twipsToPixels(height)}; }
};

// A label's text colour: fixed black, or the desktop's window-text colour.
enum class TextColour : quint8 { Black, WindowText };

struct FontDef
{
    double points;
    QFont::Weight weight;
};

// "Times New Roman" at the given point size, as a logical pixel size (a point is 4/3 pixel).
QFont formFont(FontDef def);

// An option button's value: True while it is selected, False otherwise.
inline constexpr qint16 True = -1;
inline constexpr qint16 False = 0;
qint16 optionValue(const QAbstractButton &option);

// A number as a label shows it: a blank before 0 and above, a minus sign below 0.
QString countText(qint32 value);

// Reads a number back from a label: leading blanks are skipped; text that is not a number is 0.
double textToNumber(QStringView text);

// Integer division of two whole numbers, the quotient truncated toward zero.
qint32 integerDivide(double dividend, double divisor);

} // namespace Runtime
