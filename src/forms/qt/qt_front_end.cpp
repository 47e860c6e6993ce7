#include "front_end.h"
#include "qt_window.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>

#include <vector>

namespace {

// Disables every enabled top-level window but `except` for its lifetime;
// afterwards the window that was active is active again, with its focus.
class OtherWindowsDisabled {
public:
    explicit OtherWindowsDisabled(const QWidget& except)
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window != &except && window->isEnabled()) {
                disabled.emplace_back(window);
                window->setEnabled(false);
            }
        }
    }
    ~OtherWindowsDisabled()
    {
        for (const QPointer<QWidget>& window : disabled) {
            if (window)
                window->setEnabled(true);
        }
        if (active)
            active->activateWindow();
        if (focus)
            focus->setFocus(Qt::OtherFocusReason);
    }
    OtherWindowsDisabled(const OtherWindowsDisabled&) = delete;
    OtherWindowsDisabled& operator=(const OtherWindowsDisabled&) = delete;

private:
    // The box has no parent window, so nothing else hands activation back;
    // and disabling a window takes the focus from its controls.
    QPointer<QWidget> active = QApplication::activeWindow();
    QPointer<QWidget> focus = QApplication::focusWidget();
    std::vector<QPointer<QWidget>> disabled;
};

class QtFrontEnd : public FrontEnd {
public:
    void start(int& argc, char** argv) override
    {
        // Forms scale themselves from the screen density, and drawing surfaces
        // must be one to one with screen pixels: Qt's own scaling stays off.
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
        application = std::make_unique<QApplication>(argc, argv);
        // The main window alone decides when the program ends.
        QApplication::setQuitOnLastWindowClosed(false);
        showProgramIcon();
    }
    void stop() override { application.reset(); }
    int run() override { return QApplication::exec(); }
    void quit() override { QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection); }

    std::unique_ptr<WindowPeer> createWindow(Form& owner, const StoredLayout& layout) override
    {
        return std::make_unique<QtWindow>(owner, layout);
    }

    void showFaultBox(const std::string& caption, const std::string& text) override
    {
        // No parent: disabling the program's windows would disable a child box too.
        QMessageBox box(QMessageBox::Critical, QString::fromStdString(caption), QString::fromStdString(text),
                        QMessageBox::Ok);
        box.setWindowModality(Qt::ApplicationModal);
        const OtherWindowsDisabled disabled(box);
        box.exec();
    }

    std::string executablePath() const override { return QCoreApplication::applicationFilePath().toStdString(); }

private:
    // A program installs its desktop file and its icon under its own name; the
    // desktop file's name is the window's application id, by which Wayland
    // finds the icon in the theme. Every window carries the program's icon
    // too (X11's _NET_WM_ICON), for the title bars and task bars that show a
    // window's own: the sizes built into the program, ready made, read by
    // Qt's own PNG reader. (Given a file, Qt would look for icon engines and
    // load every image format plugin to guess the file's format, the SVG one
    // among them.)
    static void showProgramIcon()
    {
        const QString name = QCoreApplication::applicationName();
        QGuiApplication::setDesktopFileName(name);
        QIcon icon;
        for (const int size : {16, 24, 32, 48, 64}) {
            QImageReader png(QStringLiteral(":/icons/%1-%2.png").arg(name).arg(size), "png");
            png.setAutoDetectImageFormat(false);
            icon.addPixmap(QPixmap::fromImage(png.read()));
        }
        QApplication::setWindowIcon(icon);
    }

    std::unique_ptr<QApplication> application; // when this front end started Qt itself
};

} // namespace

FrontEnd& currentFrontEnd()
{
    static QtFrontEnd frontEnd;
    return frontEnd;
}
