#include "app/forms.h"
#include "app/formsapplication.h"

int main(int argc, char *argv[])
{
    // Fractional scale factors are kept as they are, so that controls, fonts and
    // pictures grow together and every button stays beside its answer line.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    FormsApplication app(argc, argv);
    Forms forms;
    forms.start();
    return FormsApplication::exec();
}
