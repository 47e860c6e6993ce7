// The floor for start-up and memory: the smallest Qt Widgets program with a
// window of lepravo's size, built in the same tree with the same flags.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("minimal");
    window.resize(544, 472);
    window.show();
    return app.exec();
}
