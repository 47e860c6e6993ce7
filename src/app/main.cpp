#include "Unit1.h"
#include "Unit2.h"
#include "application.h"

int main(int argc, char* argv[])
{
    Application application(argc, argv);
    application.createForm(Form1);
    application.createForm(Form2);
    return application.run();
}
