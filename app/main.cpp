/*
 * Starts the quiz; forms is declared after app, so its widgets are destroyed first.
 */
#include "app/forms.h"
#include "app/formsapplication.h"

int main(int argc, char *argv[])
{
    FormsApplication::prepareScreenScaling();
    FormsApplication app(argc, argv);
    Forms forms;
    forms.start();
    return FormsApplication::exec();
}
