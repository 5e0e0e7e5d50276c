#include "exposeprobe.h"

#include "processstats.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {
// Marks a native window whose first exposure has been seen; a property rather than a
// set of pointers, so that a new window at a freed window's address still counts.
constexpr char SeenProperty[] = "_kovund_bench_exposed";

QWidget *topLevelWidgetOf(const QWindow *window)
{
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *widget : windows) {
        if (widget->windowHandle() == window)
            return widget;
    }
    return nullptr;
}
} // namespace

ExposeProbe::ExposeProbe(QObject *parent)
    : QObject(parent)
{
    Q_ASSERT(qApp);
    qApp->installEventFilter(this);
}

bool ExposeProbe::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Expose)
        return false;
    const qint64 exposedNs = ProcessStats::monotonicNs();
    auto *window = qobject_cast<QWindow *>(watched);
    // An expose that takes a window off the screen arrives as the same event type.
    if (!window || !window->isExposed() || window->property(SeenProperty).toBool())
        return false;
    QWidget *widget = topLevelWidgetOf(window);
    if (!widget)
        return false;
    window->setProperty(SeenProperty, true);

    // Runs once the event loop is free again, after this expose has been painted.
    QMetaObject::invokeMethod(
        this,
        [this, widget = QPointer<QWidget>(widget), exposedNs] {
            const qint64 drawnNs = ProcessStats::monotonicNs();
            if (widget)
                Q_EMIT firstExposed(widget, exposedNs, drawnNs);
        },
        Qt::QueuedConnection);
    return false;
}
