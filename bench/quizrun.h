#pragma once

#include "app/formname.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <array>
#include <chrono>

class ExposeProbe;
class Forms;

// Takes the quiz from its first window to the result window as a person who knows
// every answer would: on each page it clicks the right option, then «Далее», and
// times each press until the next window is on screen. It also checks that each
// window, and with it its picture, is built only when the quiz first reaches it.
// What it measured goes to standard output as one report when the result window
// is up; the program then ends.
class QuizRun : public QObject
{
    Q_OBJECT

public:
    QuizRun(Forms &forms, ExposeProbe &probe, std::chrono::milliseconds pause);

    // Records when start-up reached a phase, to show where its time goes.
    void mark(const QString &phase, qint64 ns);

private:
    void windowLoaded(FormName name);
    void windowExposed(QWidget *window, qint64 exposedNs, qint64 drawnNs);
    void answerCurrentPage();
    void finish();
    void fail(const QString &why);

    static void click(QWidget *widget);

    Forms &m_forms;
    const std::chrono::milliseconds m_pause;
    int m_shown = 0; // the number of the window on screen; 0 before the first
    qint64 m_pressedNs = 0;
    qint64 m_loadedNs = 0;
    QStringList m_report;
    QTimer m_watchdog;
};
