#pragma once

#include <QObject>
#include <QSize>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <memory>
#include <vector>

class ExposeProbe;
class QWidget;

// The least a Qt Widgets program can do to put up the quiz's windows: empty
// top-level widgets of the first page's client size, captioned "1", "2" and on.
// With a chain of them, each shown while the one before it is hidden and kept, it
// is the floor for a change of page. With a line of text in each window, one window
// is the floor for start-up and a chain of eleven the floor for memory; without the
// text they tell what the text costs. Reports in the same form as QuizRun, then the
// program ends.
class FloorRun : public QObject
{
    Q_OBJECT

public:
    FloorRun(ExposeProbe &probe, int windowCount, bool withText, std::chrono::milliseconds pause);
    ~FloorRun() override;

    void start();
    // Records when start-up reached a phase, to show where its time goes.
    void mark(const QString &phase, qint64 ns);

private:
    void showNextWindow();
    void windowExposed(QWidget *window, qint64 exposedNs, qint64 drawnNs);
    void fail(const QString &why);

    // The first question page's client area in pixels.
    static constexpr QSize ClientSize{619, 145};

    const int m_windowCount;
    const bool m_withText;
    const std::chrono::milliseconds m_pause;
    std::vector<std::unique_ptr<QWidget>> m_windows;
    qint64 m_requestedNs = 0;
    qint64 m_builtNs = 0;
    QStringList m_report;
    QTimer m_watchdog;
};
