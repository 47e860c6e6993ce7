/*
 * Creates Form1 first, which makes it the main window whose closing ends the loop that run()
 * enters.
 */
#include "Unit1.h"
#include "Unit2.h"
#include "application.h"
#include "input_window.h"

int main(int argc, char* argv[])
{
    Application application(argc, argv);
    application.createForm(Form1);
    application.createForm(Form2);
    const InputWindowAttachment modelReadsTheMainWindow(*Form1); // ends before the forms do
    return application.run();
}
