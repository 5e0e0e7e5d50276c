// Runs the quiz and the floor side by side and prints their figures against the goals.

#include "benchrunner.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include <cstdio>

using namespace Qt::StringLiterals;

// Turns the command line into the runner's options, lets it measure, then prints the figures. The
// exit status is a failure when run() returns false, 2 when a goal is missed and --require-goals
// was given, and success otherwise, so a missed goal alone does not fail the command.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Start-up, page change and peak memory of the quiz against a minimal Qt program."_s);
    parser.addHelpOption();
    const QCommandLineOption runs(u"runs"_s, u"Counted runs of each program."_s, u"n"_s, u"15"_s);
    const QCommandLineOption warmUps(u"warm-ups"_s, u"Runs first made and not counted."_s, u"n"_s,
                                     u"1"_s);
    const QCommandLineOption pause(u"pause-ms"_s, u"Pause between two pages."_s, u"ms"_s, u"50"_s);
    const QCommandLineOption gap(u"gap-ms"_s, u"Quiet time before each program starts."_s, u"ms"_s,
                                 u"250"_s);
    const QCommandLineOption quiz(
        u"quiz"_s, u"The quiz program to measure, to try out a change of it."_s, u"path"_s);
    const QCommandLineOption requireGoals(u"require-goals"_s,
                                          u"Exit with status 2 when a goal is missed."_s);
    parser.addOptions({runs, warmUps, pause, gap, quiz, requireGoals});
    parser.process(app);

    // Both bench programs are looked for beside this executable, not in the working directory;
    // --quiz replaces only the path of the quiz.
    const QDir here(QCoreApplication::applicationDirPath());
    BenchRunner::Options options;
    options.quizProgram
        = parser.isSet(quiz) ? parser.value(quiz) : here.filePath(u"kovund_bench_quiz"_s);
    options.floorProgram = here.filePath(u"kovund_bench_floor"_s);
    // toInt() gives 0 for text that is not a number, so "--runs abc" makes one run, not the
    // default 15. The other three numbers likewise fall to 0 when they are unreadable or negative.
    options.runs = qMax(1, parser.value(runs).toInt());
    options.warmUps = qMax(0, parser.value(warmUps).toInt());
    options.pauseMs = qMax(0, parser.value(pause).toInt());
    options.gapMs = qMax(0, parser.value(gap).toInt());

    BenchRunner runner(options);
    if (!runner.run())
        return EXIT_FAILURE;
    QTextStream out(stdout);
    const bool met = runner.print(out);
    return !met && parser.isSet(requireGoals) ? 2 : EXIT_SUCCESS;
}
