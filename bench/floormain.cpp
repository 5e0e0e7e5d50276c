// The floor: a minimal Qt Widgets program, built and measured the same way as the quiz.

#include "exposeprobe.h"
#include "floorrun.h"
#include "processstats.h"

#include <QApplication>
#include <QCommandLineParser>

using namespace Qt::StringLiterals;

// The first two moments are read before the run exists to record them, so they wait in locals and
// are handed to mark() afterwards.
int main(int argc, char *argv[])
{
    const qint64 enteredNs = ProcessStats::monotonicNs();
    QApplication app(argc, argv);
    const qint64 applicationNs = ProcessStats::monotonicNs();

    QCommandLineParser parser;
    const QCommandLineOption windows(u"windows"_s, u"Windows to show one after another."_s,
                                     u"count"_s, u"1"_s);
    const QCommandLineOption text(u"text"_s, u"A line of text in each window."_s);
    const QCommandLineOption pause(u"pause-ms"_s, u"Pause between two windows."_s, u"ms"_s,
                                   u"50"_s);
    parser.addOption(windows);
    parser.addOption(text);
    parser.addOption(pause);
    parser.process(app);

    // Needs the application to exist, and is declared before the run, which connects to its
    // signal.
    ExposeProbe probe;
    // A count that is zero, negative or not a number becomes 1, so at least one window is awaited.
    FloorRun run(probe, qMax(1, parser.value(windows).toInt()), parser.isSet(text),
                 std::chrono::milliseconds(parser.value(pause).toInt()));
    run.mark(u"main"_s, enteredNs);
    run.mark(u"application"_s, applicationNs);
    run.start();
    // The probe reports through a queued call, so the first window's figures arrive only once
    // exec() runs.
    run.mark(u"shown"_s, ProcessStats::monotonicNs());
    return QApplication::exec();
}
