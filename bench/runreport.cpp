/*
 * Turns the text a bench program prints into a RunReport, choosing by each line's first word.
 * Marks and start-up lines carry clock readings and have spawnNs subtracted, while page lines
 * already hold differences and are stored unchanged. Parsing is all or nothing: an unknown word, a
 * wrong field count or a bad number sets the error and returns no report.
 */
#include "runreport.h"

#include <QByteArray>
#include <QByteArrayList>

using namespace Qt::StringLiterals;

std::optional<RunReport> RunReport::parse(const QByteArray &output, qint64 spawnNs, QString *error)
{
    RunReport report;
    bool started = false;
    const QByteArrayList lines = output.split('\n');
    for (const QByteArray &line : lines) {
        // Even an empty line splits into one empty field, so first() is valid; such lines are
        // skipped further down.
        const QByteArrayList fields = line.simplified().split(' ');
        const QByteArray &key = fields.first();
        // Handled before the number loop, which would reject the phase name in the second field.
        if (key == "mark" && fields.size() == 3) {
            bool ok = false;
            const qint64 ns = fields.at(2).toLongLong(&ok);
            if (!ok) {
                *error = u"not a number in \"%1\""_s.arg(QString::fromUtf8(line));
                return std::nullopt;
            }
            report.marks.append({QString::fromUtf8(fields.at(1)), ns - spawnNs});
            continue;
        }
        QList<qint64> numbers;
        bool ok = true;
        for (qsizetype i = 1; i < fields.size() && ok; ++i)
            numbers.append(fields.at(i).toLongLong(&ok));
        if (!ok) {
            *error = u"not a number in \"%1\""_s.arg(QString::fromUtf8(line));
            return std::nullopt;
        }
        if (key == "startup" && numbers.size() == 2) {
            // With spawnNs 1000, "startup 1500 1800" is stored as 500 and 800.
            report.startupExposedNs = numbers.at(0) - spawnNs;
            report.startupDrawnNs = numbers.at(1) - spawnNs;
            started = true;
        } else if (key == "page" && numbers.size() == 4) {
            report.pageChanges.append(
                {int(numbers.at(0)), numbers.at(1), numbers.at(2), numbers.at(3)});
        } else if (key == "peak_rss_kib" && numbers.size() == 1) {
            report.peakResidentKiB = numbers.at(0);
        } else if (key == "resident_kib" && numbers.size() == 3) {
            report.residentKiB = {numbers.at(0), numbers.at(1), numbers.at(2)};
        } else if (!key.isEmpty()) {
            *error = u"unknown line \"%1\""_s.arg(QString::fromUtf8(line));
            return std::nullopt;
        }
    }
    // The peak is -1 both when its line is absent and when the program could not read it, so
    // either case is refused.
    if (!started || report.peakResidentKiB < 0) {
        *error = u"the report has no start-up or no peak memory"_s;
        return std::nullopt;
    }
    return report;
}
