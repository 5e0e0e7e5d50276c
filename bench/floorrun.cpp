/*
 * Shows a chain of plain windows one after another and times each from the request until it has
 * been drawn. start() shows the first; each exposure the probe then reports adds a line to the
 * report and, after the pause, leads to the next window, until the wanted count is reached. Lines
 * gather in memory and go to standard output only when the whole chain succeeds. A watchdog,
 * restarted at each expected exposure, ends the run with a failure if the next one stays away.
 */
#include "floorrun.h"

#include "exposeprobe.h"
#include "processstats.h"

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

#include <cstdio>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

FloorRun::FloorRun(ExposeProbe &probe, int windowCount, bool withText,
                   std::chrono::milliseconds pause)
    : m_windowCount(windowCount)
    , m_withText(withText)
    , m_pause(pause)
{
    connect(&probe, &ExposeProbe::firstExposed, this, &FloorRun::windowExposed);

    m_watchdog.setSingleShot(true);
    m_watchdog.setInterval(20s);
    connect(&m_watchdog, &QTimer::timeout, this,
            [this] { fail(u"window %1 was not exposed in time"_s.arg(m_windows.size())); });
}

FloorRun::~FloorRun() = default;

void FloorRun::start()
{
    m_watchdog.start();
    showNextWindow();
}

void FloorRun::showNextWindow()
{
    m_requestedNs = ProcessStats::monotonicNs();
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QString::number(m_windows.size() + 1));
    window->setFixedSize(ClientSize);
    if (m_withText) {
        // The quiz's button text in the quiz's font, where a page has its button.
        auto *text = new QLabel(u"Далее"_s, window.get());
        QFont font(u"Times New Roman"_s);
        font.setPixelSize(19);
        text->setFont(font);
        text->setGeometry(280, 112, 81, 33);
    }
    m_builtNs = ProcessStats::monotonicNs();
    window->show();
    // back() is still the previous window here, since the new one is pushed only afterwards. It is
    // hidden but not destroyed, so its memory still counts in the final report.
    if (!m_windows.empty())
        m_windows.back()->hide();
    m_windows.push_back(std::move(window));
}

void FloorRun::mark(const QString &phase, qint64 ns)
{
    m_report << u"mark %1 %2"_s.arg(phase).arg(ns);
}

void FloorRun::windowExposed(QWidget *window, qint64 exposedNs, qint64 drawnNs)
{
    if (window != m_windows.back().get()) {
        fail(u"window \"%1\" came up where window %2 was awaited"_s.arg(window->windowTitle())
                 .arg(m_windows.size()));
        return;
    }
    const int shown = int(m_windows.size());
    if (shown == 1) {
        m_report << u"startup %1 %2"_s.arg(exposedNs).arg(drawnNs);
    } else {
        // The second window yields "page 1", the change away from the first. Requested at 100,
        // built at 130, exposed at 150 and drawn at 180, it reads "page 1 30 50 80".
        m_report << u"page %1 %2 %3 %4"_s.arg(shown - 1)
                        .arg(m_builtNs - m_requestedNs)
                        .arg(exposedNs - m_requestedNs)
                        .arg(drawnNs - m_requestedNs);
    }
    // The interval restarted here has to cover the pause as well as the next window's appearance.
    m_watchdog.start();
    if (shown < m_windowCount) {
        QTimer::singleShot(m_pause, this, &FloorRun::showNextWindow);
        return;
    }
    m_watchdog.stop();
    m_report << ProcessStats::memoryReport();
    std::fputs(qPrintable(m_report.join(u'\n') + u'\n'), stdout);
    std::fflush(stdout);
    QCoreApplication::exit(EXIT_SUCCESS);
}

void FloorRun::fail(const QString &why)
{
    m_watchdog.stop();
    std::fputs(qPrintable(u"floor bench: "_s + why + u'\n'), stderr);
    QCoreApplication::exit(EXIT_FAILURE);
}
