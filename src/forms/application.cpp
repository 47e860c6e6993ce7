#include "application.h"

namespace {

QApplication* startQt(int& argc, char** argv)
{
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    return new QApplication(argc, argv);
}

} // namespace

Application::Application(int& argc, char** argv) : qt(startQt(argc, argv))
{
    // The main window alone decides when the program ends.
    QApplication::setQuitOnLastWindowClosed(false);
}

// The forms go before Qt's application object, which they need to the end.
Application::~Application()
{
    forms.clear();
}

void Application::adopt(std::unique_ptr<Form> form)
{
    form->scaleToScreen();
    if (forms.empty())
        QObject::connect(form.get(), &Form::closed, qt.get(), &QCoreApplication::quit, Qt::QueuedConnection);
    forms.push_back(std::move(form));
}

int Application::run()
{
    if (forms.empty())
        return 0;
    forms.front()->show();
    return QApplication::exec();
}
