/*
 * Summarises the collected values without reordering them; with none, both results are NaN.
 */
#include "samples.h"

#include <algorithm>
#include <limits>

double Samples::median() const
{
    if (m_values.isEmpty())
        return std::numeric_limits<double>::quiet_NaN();
    QList<double> sorted = m_values;
    std::sort(sorted.begin(), sorted.end());
    // Four values give 2, so indexes 1 and 2 are averaged; five also give 2, the exact middle.
    const qsizetype middle = sorted.size() / 2;
    return sorted.size() % 2 ? sorted.at(middle) : (sorted.at(middle - 1) + sorted.at(middle)) / 2;
}

double Samples::max() const
{
    if (m_values.isEmpty())
        return std::numeric_limits<double>::quiet_NaN();
    return *std::max_element(m_values.begin(), m_values.end());
}
