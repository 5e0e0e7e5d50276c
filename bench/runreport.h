#pragma once

#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <utility>

class QByteArray;

// What one run of a bench program reported: the times from the moment the
// runner started it, and its peak memory.
struct RunReport
{
    struct PageChange
    {
        int page;         // the page that was passed
        qint64 builtNs;   // press until the next window was built and loaded
        qint64 exposedNs; // press until its first expose arrived
        qint64 drawnNs;   // press until that expose had been handled
    };

    // Phases of start-up that the program marked, in the order it marked them.
    QList<std::pair<QString, qint64>> marks;
    qint64 startupExposedNs = 0;
    qint64 startupDrawnNs = 0;
    QList<PageChange> pageChanges;
    qint64 peakResidentKiB = -1;
    // Resident at the end of the run: anonymous, file-backed, shared memory.
    std::array<qint64, 3> residentKiB{};

    // Reads a program's standard output; its moments are made relative to spawnNs.
    static std::optional<RunReport> parse(const QByteArray &output, qint64 spawnNs, QString *error);
};
