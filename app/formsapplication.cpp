#include "app/formsapplication.h"

#include "app/appinfo.h"
#include "app/forms.h"

#include <QMessageBox>

#include <exception>

using namespace Qt::StringLiterals;

FormsApplication::FormsApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    // No display name: Qt would add it to every window's caption ("1 — Kovund"),
    // and each window's caption is its own, "1" to "10" and "Результат".
    setApplicationName(AppInfo::name.toString());
    setOrganizationName(AppInfo::organization.toString());
    setApplicationVersion(AppInfo::version.toString());
    setDesktopFileName(AppInfo::desktopFileName.toString());
    // The program ends through its exit button or a window's close box, never
    // because the page it has just passed was hidden.
    setQuitOnLastWindowClosed(false);
}

void FormsApplication::prepareScreenScaling()
{
    // Fractional scale factors are kept as they are, so that controls, fonts and
    // pictures grow together and every button stays beside its answer line.
    setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

bool FormsApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        reportError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        reportError(u"неизвестная ошибка"_s);
    }
    return true;
}

void FormsApplication::reportError(const QString &what)
{
    QMessageBox::critical(nullptr, u"Ошибка"_s,
                          u"Программа будет закрыта из-за ошибки: %1"_s.arg(what));
    Forms::instance().end(EXIT_FAILURE);
}
