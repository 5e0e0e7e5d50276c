/*
 * Runs the quiz and four variants of the floor program in rounds, collects their figures as
 * samples and prints them against fixed goals. run() comes first and fills the samples; it checks
 * a round as a whole before it adds anything from it. Start-up times are filed by phase name, page
 * changes by position and memory by kind. print() then works mainly from the medians and returns
 * whether the goals were met. Times stay in nanoseconds and memory in KiB until they are shown or
 * compared with a limit in milliseconds.
 */
#include "benchrunner.h"

#include "processstats.h"
#include "runreport.h"

#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {
constexpr double NsPerMs = 1e6;
constexpr double KiBPerMiB = 1024;

// A ratio may equal its limit, while a time must stay below it: with a limit of 8, a page change
// of exactly 8 ms misses the goal.
struct Goal
{
    enum Kind { RatioAtMost, MillisecondsBelow };
    Kind kind;
    double limit;
};

// What the quiz is held to.
constexpr Goal StartupGoal{Goal::RatioAtMost, 1.10};
constexpr Goal PageChangeGoal{Goal::MillisecondsBelow, 8};
constexpr Goal SlowestPageGoal{Goal::MillisecondsBelow, 16};
constexpr Goal PeakMemoryGoal{Goal::RatioAtMost, 1.15};

// For example, 1234567 ns is shown as "1.23 ms".
QString milliseconds(double ns) { return QString::number(ns / NsPerMs, 'f', 2) + u" ms"_s; }

QString mebibytes(double kib) { return QString::number(kib / KiBPerMiB, 'f', 1) + u" MiB"_s; }

QString ratio(double quiz, double floor) { return QString::number(quiz / floor, 'f', 2); }

// Keeps the order of residentKiB in the report, which print() labels anonymous, file-backed and
// shared.
QString residentKinds(const std::array<Samples, 3> &resident)
{
    return u"%1 / %2 / %3"_s.arg(mebibytes(resident.at(0).median()),
                                 mebibytes(resident.at(1).median()),
                                 mebibytes(resident.at(2).median()));
}

// The slowest page's median over the runs.
template <std::size_t N> double slowestPage(const std::array<Samples, N> &pages)
{
    // The median of each page is taken before the maximum, so a single slow run does not decide
    // the figure: page medians of 5, 9 and 7 ms give 9 ms.
    double slowest = 0;
    for (const Samples &page : pages)
        slowest = std::max(slowest, page.median());
    return slowest;
}

// Puts the samples of all pages into one set, so that its median is taken over single page changes
// and not over medians. Ten page changes in 15 counted runs make 150 samples.
template <std::size_t N> Samples pooled(const std::array<Samples, N> &pages)
{
    Samples all;
    for (const Samples &page : pages)
        all.add(page);
    return all;
}

// Other work on the machine shows in the figures; the one-minute load tells how much there was.
QString loadAverage()
{
    QFile file(u"/proc/loadavg"_s);
    if (!file.open(QIODevice::ReadOnly))
        return u"unknown"_s;
    // The fields are separated by blanks, with the one-minute average first. split() returns at
    // least one part even for empty data, so first() has something to return.
    return QString::fromLatin1(file.readAll().split(' ').first());
}

void warn(const QString &text) { std::fputs(qPrintable(u"bench: "_s + text + u'\n'), stderr); }
} // namespace

BenchRunner::BenchRunner(Options options)
    : m_options(std::move(options))
{ }

bool BenchRunner::run()
{
    m_loadBefore = loadAverage();
    // Runs on every way out of the function, so the closing load is also recorded when a round
    // fails.
    const auto finished = qScopeGuard([this] { m_loadAfter = loadAverage(); });
    const QString pause = QString::number(m_options.pauseMs);
    for (int round = 0; round < m_options.warmUps + m_options.runs; ++round) {
        // Warm-up rounds come first: with 1 warm-up and 15 runs there are 16 rounds, and round 0
        // is not counted.
        const bool counted = round >= m_options.warmUps;
        // WindowCount is 11, one more than the page changes, because the first window is shown
        // without a change before it.
        const QStringList chained{u"--windows"_s, QString::number(WindowCount), u"--pause-ms"_s,
                                  pause};
        // runProgram() waits for its program to end, so the five run one after another. Their
        // results are checked together after the last, so a failure does not stop the rest of the
        // round.
        const auto quiz = runProgram(m_options.quizProgram, {u"--pause-ms"_s, pause});
        const auto textFloor = runProgram(m_options.floorProgram, {u"--text"_s});
        const auto textChain
            = runProgram(m_options.floorProgram, QStringList{u"--text"_s} + chained);
        const auto bareFloor = runProgram(m_options.floorProgram, {});
        const auto chain = runProgram(m_options.floorProgram, chained);
        if (!quiz || !textFloor || !textChain || !bareFloor || !chain)
            return false;
        // The loop over the page changes below reads exactly PageChanges entries and pairs them by
        // position, so a list of another length cannot be used. The two single-window runs are not
        // checked, as their page changes are not read.
        if (quiz->pageChanges.size() != PageChanges || chain->pageChanges.size() != PageChanges
            || textChain->pageChanges.size() != PageChanges) {
            warn(u"a run did not report all %1 page changes"_s.arg(PageChanges));
            return false;
        }
        // A warm-up round has to pass the same checks as the others; only its figures are dropped.
        if (!counted)
            continue;

        addPhases(m_quizStartup, *quiz);
        addPhases(m_textFloorStartup, *textFloor);
        addPhases(m_bareFloorStartup, *bareFloor);
        for (int i = 0; i < PageChanges; ++i) {
            const RunReport::PageChange &change = quiz->pageChanges.at(i);
            m_quizBuilt.at(i).add(double(change.builtNs));
            m_quizExposed.at(i).add(double(change.exposedNs));
            m_quizDrawn.at(i).add(double(change.drawnNs));
            // Page changes are set against the chain of bare windows; the chain with text supplies
            // only memory figures.
            m_floorDrawn.at(i).add(double(chain->pageChanges.at(i).drawnNs));
        }
        // The sample arrays have three places each, and at() throws beyond them, so a further kind
        // in residentKiB needs larger arrays here and in residentKinds().
        for (std::size_t kind = 0; kind < quiz->residentKiB.size(); ++kind) {
            m_quizResident.at(kind).add(double(quiz->residentKiB.at(kind)));
            m_textChainResident.at(kind).add(double(textChain->residentKiB.at(kind)));
            m_bareFloorResident.at(kind).add(double(bareFloor->residentKiB.at(kind)));
        }
        m_quizPeak.add(double(quiz->peakResidentKiB));
        m_textChainPeak.add(double(textChain->peakResidentKiB));
        m_textFloorPeak.add(double(textFloor->peakResidentKiB));
        m_bareFloorPeak.add(double(bareFloor->peakResidentKiB));
        m_bareChainPeak.add(double(chain->peakResidentKiB));
    }
    return true;
}

// Treats the two times that every report has as further marks after the program's own, then files
// each time under its name. A phase that one run does not mark simply gets one sample fewer.
void BenchRunner::addPhases(Phases &phases, const RunReport &report)
{
    QList<std::pair<QString, qint64>> reached = report.marks;
    reached.append({u"exposed"_s, report.startupExposedNs});
    reached.append({u"drawn"_s, report.startupDrawnNs});
    for (const auto &[name, ns] : reached) {
        auto known = std::find_if(phases.begin(), phases.end(),
                                  [&name](const auto &phase) { return phase.first == name; });
        // Inserting can move the elements of the list, so the iterator is taken anew from insert()
        // before it is used below.
        if (known == phases.end())
            known = phases.insert(phases.end(), {name, Samples()});
        known->second.add(double(ns));
    }
}

// A name that no counted run has reported yields an empty set. That set is static, so the returned
// reference stays valid after the call.
const Samples &BenchRunner::phase(const Phases &phases, const QString &name)
{
    static const Samples none;
    for (const auto &[known, samples] : phases) {
        if (known == name)
            return samples;
    }
    return none;
}

std::optional<RunReport> BenchRunner::runProgram(const QString &program,
                                                 const QStringList &arguments)
{
    QThread::msleep(ulong(m_options.gapMs));
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    // Taken as late as possible: start-up counts from here, through fork and exec.
    const qint64 spawnNs = ProcessStats::monotonicNs();
    process.start();
    const bool finished = process.waitForFinished(60'000);
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    // finished is false both when the program could not be started and when it was still running
    // after 60 seconds; errorString() tells which. A crash counts as finished and is caught by
    // exitStatus().
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        // One arg() call puts in all three texts at once, so a "%2" inside the program's path or
        // error output is not taken for a placeholder.
        warn(u"%1 failed (%2)%3"_s.arg(
            program, finished ? u"exit code %1"_s.arg(process.exitCode()) : process.errorString(),
            errors.isEmpty() ? QString() : u":\n"_s + errors));
        if (!finished)
            process.kill();
        return std::nullopt;
    }
    QString error;
    auto report = RunReport::parse(process.readAllStandardOutput(), spawnNs, &error);
    if (!report)
        warn(u"%1: %2"_s.arg(program, error));
    return report;
}

bool BenchRunner::print(QTextStream &out) const
{
    struct Row
    {
        QString figure;
        QString quiz;
        QString floor;
        double ratio;
        QString goal;
        bool met;
    };
    // The memory flag tells whether the figures come in KiB or in nanoseconds. The goal is tested
    // on unrounded values: 110.4 ms against a floor of 100 ms gives 1.104, which prints as 1.10
    // and still misses a limit of 1.10.
    const auto row = [](const QString &figure, double quiz, double floor, bool memory, Goal goal) {
        const double ratio = quiz / floor;
        const double shown = memory ? quiz : quiz / NsPerMs;
        const bool met = goal.kind == Goal::RatioAtMost ? ratio <= goal.limit : shown < goal.limit;
        const QString goalText = goal.kind == Goal::RatioAtMost
            ? u"≤ %1 × floor"_s.arg(goal.limit, 0, 'f', 2)
            : u"< %1 ms"_s.arg(goal.limit, 0, 'f', 0);
        return Row{figure,
                   memory ? mebibytes(quiz) : milliseconds(quiz),
                   memory ? mebibytes(floor) : milliseconds(floor),
                   ratio,
                   goalText,
                   met};
    };

    // Kept as whole sets because the slowest single change is read from them further down, besides
    // the median.
    const Samples quizPages = pooled(m_quizDrawn);
    const Samples floorPages = pooled(m_floorDrawn);
    const double quizStartup = phase(m_quizStartup, u"drawn"_s).median();
    const double bareStartup = phase(m_bareFloorStartup, u"drawn"_s).median();
    const QList<Row> rows{
        row(u"start-up to first window"_s, quizStartup,
            phase(m_textFloorStartup, u"drawn"_s).median(), false, StartupGoal),
        row(u"page change, all pages"_s, quizPages.median(), floorPages.median(), false,
            PageChangeGoal),
        row(u"page change, slowest page"_s, slowestPage(m_quizDrawn), slowestPage(m_floorDrawn),
            false, SlowestPageGoal),
        row(u"peak resident memory"_s, m_quizPeak.median(), m_textChainPeak.median(), true,
            PeakMemoryGoal),
    };

    // Each arg() fills the lowest-numbered placeholder still left, so the calls have to follow the
    // order of the numbers.
    out << u"Platform %1; medians of %2 runs of each program (after %3 not counted); %4 ms "
           u"between pages, %5 ms of quiet before each start; load average %6 before, %7 after.\n\n"_s
               .arg(qEnvironmentVariable("QT_QPA_PLATFORM", u"(default)"_s))
               .arg(m_options.runs)
               .arg(m_options.warmUps)
               .arg(m_options.pauseMs)
               .arg(m_options.gapMs)
               .arg(m_loadBefore, m_loadAfter);
    // The headings are spaced to the widths used in the loop below: 28, 12, 12, 7 and 18.
    out << u"figure                      quiz        floor       ratio  goal              met?\n"_s;
    bool allMet = true;
    for (const Row &r : rows) {
        out << r.figure.leftJustified(28) << r.quiz.leftJustified(12) << r.floor.leftJustified(12)
            << QString::number(r.ratio, 'f', 2).leftJustified(7) << r.goal.leftJustified(18)
            << (r.met ? u"yes"_s : u"NO"_s) << u'\n';
        // A missed goal makes the result false, yet the remaining rows are still printed.
        allMet = allMet && r.met;
    }
    out << u"\nThe floors: for start-up, one empty window with the line «Далее» in the quiz's "
           u"font; for a page change, a new empty window shown and the one before hidden; for "
           u"peak memory, %1 windows with that line shown in turn and all kept.\n"_s.arg(
               WindowCount);
    out << u"Against the bare empty window, with no text (no goal): start-up %1 against %2, "
           u"ratio %3; peak resident memory %4 against %5, ratio %6.\n"_s.arg(
               milliseconds(quizStartup), milliseconds(bareStartup),
               ratio(quizStartup, bareStartup), mebibytes(m_quizPeak.median()),
               mebibytes(m_bareFloorPeak.median()),
               ratio(m_quizPeak.median(), m_bareFloorPeak.median()));

    // The first name of each pair is the key for phase() and must match what addPhases() stored:
    // the first three come from the programs' own marks, while "exposed" and "drawn" are added
    // there.
    static constexpr std::array<std::pair<QStringView, QStringView>, 5> PhaseNames{{
        {u"main", u"main() entered"},
        {u"application", u"application object made"},
        {u"shown", u"first window built and shown"},
        {u"exposed", u"its first expose arrived"},
        {u"drawn", u"that expose handled (drawn)"},
    }};
    out << u"\nStart-up, from the runner starting the program (medians):\n"_s;
    out << u"phase                           quiz        floor       bare window\n"_s;
    for (const auto &[name, description] : PhaseNames) {
        out << description.toString().leftJustified(32)
            << milliseconds(phase(m_quizStartup, name.toString()).median()).leftJustified(12)
            << milliseconds(phase(m_textFloorStartup, name.toString()).median()).leftJustified(12)
            << milliseconds(phase(m_bareFloorStartup, name.toString()).median()) << u'\n';
    }
    out << u'\n';
    out << u"Slowest single page change of all runs: quiz %1, floor %2.\n"_s.arg(
        milliseconds(quizPages.max()), milliseconds(floorPages.max()));
    // The floor in this line is the chain of windows with text, as in the peak memory row, while
    // the bare window is a single one.
    out << u"Resident at the end, anonymous / file-backed / shared memory: quiz %1, floor %2, "
           u"bare window %3.\n"_s.arg(residentKinds(m_quizResident),
                                      residentKinds(m_textChainResident),
                                      residentKinds(m_bareFloorResident));
    out << u"Peak resident memory of one window with the line of text: %1; of %2 bare windows "
           u"shown in turn: %3.\n"_s.arg(mebibytes(m_textFloorPeak.median()))
               .arg(WindowCount)
               .arg(mebibytes(m_bareChainPeak.median()));

    out << u"\nEach page change, from the press of «Далее» (medians; floor: a new empty window):\n"_s;
    out << u"page       built       exposed     drawn       slowest     floor drawn\n"_s;
    for (int i = 0; i < PageChanges; ++i) {
        // Pages count from 1 and i from 0: i = 0 gives "1→2", and the last, i = 9, gives
        // "10→result".
        const QString change
            = i + 1 < PageChanges ? u"%1→%2"_s.arg(i + 1).arg(i + 2) : u"%1→result"_s.arg(i + 1);
        out << change.leftJustified(11)
            << milliseconds(m_quizBuilt.at(i).median()).leftJustified(12)
            << milliseconds(m_quizExposed.at(i).median()).leftJustified(12)
            << milliseconds(m_quizDrawn.at(i).median()).leftJustified(12)
            << milliseconds(m_quizDrawn.at(i).max()).leftJustified(12)
            << milliseconds(m_floorDrawn.at(i).median()) << u'\n';
    }
    // The stream buffers its text, so it is written out before the caller gets the result.
    out.flush();
    return allMet;
}
