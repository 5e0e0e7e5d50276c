#include "app/runtime.h"

#include <QAbstractButton>

#include <cmath>

using namespace Qt::StringLiterals;

namespace Runtime {

QFont formFont(FontDef def)
{
    QFont font(u"Times New Roman"_s);
    font.setPixelSize(qRound(def.points * 4.0 / 3.0));
    font.setWeight(def.weight);
    return font;
}

qint16 optionValue(const QAbstractButton &option) { return option.isChecked() ? True : False; }

QString countText(qint32 value)
{
    return value >= 0 ? u' ' + QString::number(value) : QString::number(value);
}

double textToNumber(QStringView text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : 0.0;
}

qint32 integerDivide(double dividend, double divisor)
{
    // Both operands are rounded to whole numbers first; C++ integer division
    // then truncates toward zero.
    return static_cast<qint32>(std::llround(dividend) / std::llround(divisor));
}

} // namespace Runtime
