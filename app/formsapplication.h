#pragma once

#include <QApplication>

// The application object of the quiz. No error inside an event handler may
// escape into the event loop: it is reported in a message box, and the program
// ends with a failure status.
class FormsApplication : public QApplication
{
    Q_OBJECT

public:
    FormsApplication(int &argc, char **argv);

    // To be called before the application object is made.
    static void prepareScreenScaling();

    bool notify(QObject *receiver, QEvent *event) override;

    static void reportError(const QString &what);
};
