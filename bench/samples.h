#pragma once

#include <QList>

// Repeated measurements of one figure, in whatever unit they were taken.
class Samples
{
public:
    void add(double value) { m_values.append(value); }
    void add(const Samples &other) { m_values.append(other.m_values); }

    bool isEmpty() const { return m_values.isEmpty(); }
    qsizetype size() const { return m_values.size(); }
    // The middle value; with an even count, the mean of the two middle ones.
    double median() const;
    double max() const;

private:
    QList<double> m_values;
};
