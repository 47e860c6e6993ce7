// The floor for start-up and memory: the smallest Qt Widgets program with a
// window of lepravo's size, built in the same tree with the same flags. With
// --label it also shows one line of text, which costs it the font set-up
// that any window with text pays.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("minimal");
    window.resize(544, 472);
    if (argc > 1 && std::strcmp(argv[1], "--label") == 0)
        new QLabel(QStringLiteral("grafico"), &window);
    window.show();
    return app.exec();
}
