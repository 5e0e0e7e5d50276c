#pragma once

#include <QObject>

class QWidget;

// Watches the whole application for the first exposure of each top-level
// widget's native window. The exposure is reported once it has been handled:
// Qt paints and flushes a newly exposed window while it handles the event, so by
// then the window's first picture has gone to the window system.
class ExposeProbe : public QObject
{
    Q_OBJECT

public:
    // Installs itself as an event filter on the application, which must exist.
    explicit ExposeProbe(QObject *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    // exposedNs: the expose reached the application; drawnNs: the application was
    // back in its event loop after handling it. Both on ProcessStats::monotonicNs().
    void firstExposed(QWidget *window, qint64 exposedNs, qint64 drawnNs);
};
