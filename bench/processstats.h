#pragma once

#include <QtGlobal>

class QByteArray;
class QString;

// What the bench programs read about their own process.
namespace ProcessStats {

// CLOCK_MONOTONIC in nanoseconds: one clock for every process on the machine, so
// the runner's moment of starting a program and that program's own moments compare.
qint64 monotonicNs();

// A memory field of /proc/self/status in KiB, such as "VmHWM" (the peak resident
// set so far) or "RssAnon"; -1 where it cannot be read.
qint64 statusKiB(const QByteArray &field);

// The peak resident set, then what is resident now by kind (anonymous, file-backed,
// shared memory), as the lines that RunReport reads.
QString memoryReport();

} // namespace ProcessStats
