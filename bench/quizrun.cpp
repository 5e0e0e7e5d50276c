#include "quizrun.h"

#include "exposeprobe.h"
#include "processstats.h"

#include "app/forms.h"
#include "app/formwindow.h"
#include "pages/answerkey.h"
#include "pages/questionpage.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <cstdio>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

QuizRun::QuizRun(Forms &forms, ExposeProbe &probe, std::chrono::milliseconds pause)
    : m_forms(forms)
    , m_pause(pause)
{
    connect(&forms, &Forms::loaded, this, &QuizRun::windowLoaded);
    connect(&probe, &ExposeProbe::firstExposed, this, &QuizRun::windowExposed);

    m_watchdog.setSingleShot(true);
    m_watchdog.setInterval(20s);
    connect(&m_watchdog, &QTimer::timeout, this,
            [this] { fail(u"window %1 was not exposed in time"_s.arg(m_shown + 1)); });
    m_watchdog.start();
}

void QuizRun::windowLoaded(FormName name)
{
    m_loadedNs = ProcessStats::monotonicNs();
    const int number = formNumber(name);
    if (number != m_shown + 1) {
        fail(u"window %1 was built while window %2 was on screen"_s.arg(number).arg(m_shown));
        return;
    }
    for (int later = number + 1; later <= FormCount; ++later) {
        if (m_forms.existing(formName(later))) {
            fail(u"window %1 was built before the quiz reached it"_s.arg(later));
            return;
        }
    }
    if (name != FormName::Form11) {
        const auto *picture = m_forms.existing(name)->findChild<QLabel *>(u"Picture1"_s);
        if (!picture || picture->pixmap().isNull())
            fail(u"page %1 has no picture once it is built"_s.arg(number));
    }
}

void QuizRun::mark(const QString &phase, qint64 ns)
{
    m_report << u"mark %1 %2"_s.arg(phase).arg(ns);
}

void QuizRun::windowExposed(QWidget *window, qint64 exposedNs, qint64 drawnNs)
{
    const int expected = m_shown + 1;
    if (expected > FormCount || window != m_forms.existing(formName(expected))) {
        fail(u"window \"%1\" came up where window %2 was awaited"_s.arg(window->windowTitle())
                 .arg(expected));
        return;
    }
    if (m_shown == 0) {
        m_report << u"startup %1 %2"_s.arg(exposedNs).arg(drawnNs);
    } else {
        m_report << u"page %1 %2 %3 %4"_s.arg(m_shown)
                        .arg(m_loadedNs - m_pressedNs)
                        .arg(exposedNs - m_pressedNs)
                        .arg(drawnNs - m_pressedNs);
    }
    m_shown = expected;
    m_watchdog.start();
    if (m_shown == FormCount) {
        finish();
        return;
    }
    // A person takes far longer than this between two pages; the pause lets whatever
    // the last page left behind settle before the next press is timed.
    QTimer::singleShot(m_pause, this, &QuizRun::answerCurrentPage);
}

void QuizRun::answerCurrentPage()
{
    QuestionPage &page = m_forms.page(formName(m_shown));
    const int right = AnswerKey::row(m_shown).rightOption();
    QRadioButton *option = page.option(right);
    if (!option || !option->isVisible()) {
        fail(u"page %1 shows no option %2"_s.arg(m_shown).arg(right));
        return;
    }
    click(option);
    if (!option->isChecked()) {
        fail(u"a click did not select option %1 of page %2"_s.arg(right).arg(m_shown));
        return;
    }
    m_pressedNs = ProcessStats::monotonicNs();
    click(page.command1());
}

void QuizRun::finish()
{
    m_watchdog.stop();
    m_report << ProcessStats::memoryReport();
    std::fputs(qPrintable(m_report.join(u'\n') + u'\n'), stdout);
    std::fflush(stdout);
    m_forms.end(EXIT_SUCCESS);
}

void QuizRun::fail(const QString &why)
{
    m_watchdog.stop();
    std::fputs(qPrintable(u"quiz bench: "_s + why + u'\n'), stderr);
    m_forms.end(EXIT_FAILURE);
    // The first window is built before the event loop runs, and an exit asked for
    // then would be lost.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(EXIT_FAILURE); });
}

// A press and a release in the middle of the widget, delivered through the
// application as a person's click is. QTest would do the same, but linking it would
// load a library that the program itself never loads, and start-up is one of the figures.
void QuizRun::click(QWidget *widget)
{
    const QPointF local = widget->rect().center();
    const QPointF global = widget->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}
