// The quiz as app/main.cpp starts it, with the probe and the driver of the bench
// added; everything else is the program's own code from the kovund library. What
// main() does before the first window is shown must stay the same as there.

#include "exposeprobe.h"
#include "processstats.h"
#include "quizrun.h"

#include "app/forms.h"
#include "app/formsapplication.h"

#include <QCommandLineParser>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    const qint64 enteredNs = ProcessStats::monotonicNs();
    FormsApplication::prepareScreenScaling();
    FormsApplication app(argc, argv);
    const qint64 applicationNs = ProcessStats::monotonicNs();

    QCommandLineParser parser;
    const QCommandLineOption pause(u"pause-ms"_s, u"Pause between two pages."_s, u"ms"_s, u"50"_s);
    parser.addOption(pause);
    parser.process(app);

    ExposeProbe probe;
    Forms forms;
    QuizRun run(forms, probe, std::chrono::milliseconds(parser.value(pause).toInt()));
    run.mark(u"main"_s, enteredNs);
    run.mark(u"application"_s, applicationNs);
    forms.start();
    run.mark(u"shown"_s, ProcessStats::monotonicNs());
    return FormsApplication::exec();
}
