/*
 * Reads the monotonic clock and the process's memory fields from the Linux kernel. memoryReport()
 * looks up four fields, and each lookup opens and scans the status file anew, so its figures come
 * from four separate moments.
 */
#include "processstats.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QFile>
#include <QString>

#include <ctime>

using namespace Qt::StringLiterals;

namespace ProcessStats {

qint64 monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

qint64 statusKiB(const QByteArray &field)
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // Read whole: the file is made as it is read and claims a size of 0.
    const QByteArrayList lines = status.readAll().split('\n');
    // The colon keeps a name from matching a longer field that merely begins with it.
    const QByteArray key = field + ':';
    for (const QByteArray &line : lines) {
        if (!line.startsWith(key))
            continue;
        // "VmHWM:   5120 kB" becomes "5120 kB" here and then 5120.
        QByteArray value = line.mid(key.size()).trimmed();
        if (value.endsWith(" kB"))
            value.chop(3);
        bool ok = false;
        const qint64 kib = value.trimmed().toLongLong(&ok);
        return ok ? kib : -1;
    }
    return -1;
}

QString memoryReport()
{
    return u"peak_rss_kib %1\nresident_kib %2 %3 %4"_s.arg(statusKiB("VmHWM"))
        .arg(statusKiB("RssAnon"))
        .arg(statusKiB("RssFile"))
        .arg(statusKiB("RssShmem"));
}

} // namespace ProcessStats
