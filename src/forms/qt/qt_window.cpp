#include "qt_window.h"

#include "form.h"
#include "qt_accessibility.h"
#include "qt_controls.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>

namespace {

constexpr int scrollLineStep = 8;

// The layout was drawn for a narrow sans face. Liberation Sans Narrow is a free
// face of about its widths: in a common sans such as DejaVu Sans the longer
// captions and initial texts outgrow their panels and boxes, which scale with
// the text's height, not its width. Any sans stands in when it is missing.
QFont windowFont(int pixelHeight)
{
    QFont font(QStringLiteral("Liberation Sans Narrow"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    return font;
}

} // namespace

QtWindow::QtWindow(Form& form, const StoredLayout& layout)
    : owner(form), outerSize(layout.frame.width, layout.frame.height)
{
    setWindowTitle(QString::fromStdString(layout.caption));
    move(layout.frame.left, layout.frame.top); // a window's position is that of its frame
    resize(outerSize);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);

    if (layout.color) {
        QPalette colored = palette();
        colored.setColor(QPalette::Window, toQt(*layout.color));
        setPalette(colored);
    }
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->setAutoFillBackground(true);

    auto* area = new QWidget;
    area->setAutoFillBackground(false);
    setWidget(area);

    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        bar->setSingleStep(scrollLineStep);
        bar->setTracking(false);
    }
}

std::unique_ptr<EditBoxPeer> QtWindow::createEditBox(EditBox&, const std::string& text)
{
    return std::make_unique<QtEditBox>(client(), text);
}

std::unique_ptr<PushButtonPeer> QtWindow::createPushButton(PushButton& button, const std::string& caption)
{
    return std::make_unique<QtPushButton>(client(), button, caption);
}

std::unique_ptr<PanelPeer> QtWindow::createPanel(ClickablePanel& panel, const std::string& caption)
{
    return std::make_unique<QtPanel>(client(), panel, caption);
}

std::unique_ptr<ImagePeer> QtWindow::createImage(ImageControl& image)
{
    return std::make_unique<QtImage>(client(), image);
}

void QtWindow::show()
{
    QScrollArea::show();
}

int QtWindow::screenDensity() const
{
    return qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
}

void QtWindow::setFontHeight(int pixels)
{
    setFont(windowFont(pixels));
}

int QtWindow::textHeight() const
{
    return QFontMetrics(font()).height();
}

void QtWindow::setScrollRange(Size range)
{
    // The scroll area shows a bar wherever its client exceeds the viewport.
    client()->resize(range.width, range.height);
}

void QtWindow::setTabOrder(const std::vector<ControlPeer*>& order)
{
    QWidget* previous = nullptr;
    for (ControlPeer* peer : order) {
        auto* control = dynamic_cast<QWidget*>(peer);
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

void QtWindow::closeEvent(QCloseEvent* event)
{
    QScrollArea::closeEvent(event);
    owner.closed();
}

void QtWindow::showEvent(QShowEvent* event)
{
    exposeToAssistiveTechnology(*this);
    QScrollArea::showEvent(event);
    fitToFrame();
}

// A window manager may report its frame only after the window is mapped and
// reparented, which reaches the window as a move.
void QtWindow::moveEvent(QMoveEvent* event)
{
    QScrollArea::moveEvent(event);
    fitToFrame();
}

void QtWindow::fitToFrame()
{
    if (fittedToFrame || !isVisible())
        return;
    // The stored size is the outer one: take the frame that the window manager
    // adds off the client area, once it is known.
    const QMargins frame = windowHandle()->frameMargins();
    if (frame.isNull())
        return;
    fittedToFrame = true;
    resize(outerSize.width() - frame.left() - frame.right(), outerSize.height() - frame.top() - frame.bottom());
}
