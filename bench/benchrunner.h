#pragma once

#include "samples.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <utility>

class QTextStream;
struct RunReport;

// Starts the quiz and the floor programs over and over, one after the other in
// each round so that both see the same machine, and sets their figures side by side.
// Any window that draws text pays for starting the font system, so start-up is held
// to one window with a line of text in the quiz's font, and peak memory to eleven
// such windows shown in turn and kept, as the quiz keeps its eleven. The bare empty
// window is measured too, to show what the text costs.
class BenchRunner
{
public:
    struct Options
    {
        QString quizProgram;
        QString floorProgram;
        int runs = 15;
        int warmUps = 1; // rounds run first and not counted: caches filled, libraries paged in
        int pauseMs = 50;
        // Quiet time before each start: a program started while the last one is still
        // being cleared away (by the X server above all) starts much more slowly.
        int gapMs = 250;
    };

    explicit BenchRunner(Options options);

    // False, with the reason on standard error, when a program failed or reported nonsense.
    bool run();
    // The table of figures and goals, then the details behind them. True when every goal is met.
    bool print(QTextStream &out) const;

private:
    std::optional<RunReport> runProgram(const QString &program, const QStringList &arguments);

    static constexpr int PageChanges = 10;
    static constexpr int WindowCount = PageChanges + 1;

    Options m_options;
    QString m_loadBefore;
    QString m_loadAfter;
    // The phases of start-up by name, in the order the programs reach them: the
    // ones they mark, then "exposed" and "drawn" (the start-up figure).
    using Phases = QList<std::pair<QString, Samples>>;
    static void addPhases(Phases &phases, const RunReport &report);
    static const Samples &phase(const Phases &phases, const QString &name);

    Phases m_quizStartup;
    Phases m_textFloorStartup;
    Phases m_bareFloorStartup;
    std::array<Samples, PageChanges> m_quizBuilt;
    std::array<Samples, PageChanges> m_quizExposed;
    std::array<Samples, PageChanges> m_quizDrawn;
    std::array<Samples, PageChanges> m_floorDrawn;
    std::array<Samples, 3> m_quizResident;
    std::array<Samples, 3> m_textChainResident;
    std::array<Samples, 3> m_bareFloorResident;
    Samples m_quizPeak;
    Samples m_textChainPeak;
    Samples m_textFloorPeak;
    Samples m_bareFloorPeak;
    Samples m_bareChainPeak;
};
