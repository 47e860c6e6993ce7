#include "form.h"

#include "accessibility.h"
#include "edit_box.h"
#include "scaling.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace {

constexpr int scrollLineStep = 8;
constexpr int editBoxTextMargin = 8; // an edit box is one text line plus this, high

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

// Pixels per inch of the screen a new window opens on.
int screenDensity()
{
    return qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
}

bool changesScrollRange(QEvent::Type type)
{
    return type == QEvent::Move || type == QEvent::Resize || type == QEvent::ShowToParent ||
           type == QEvent::HideToParent;
}

} // namespace

Form::Form(const StoredLayout& stored) : layout(stored)
{
    setWindowTitle(layout.caption);
    move(layout.frame.topLeft()); // a window's position is that of its frame
    resize(layout.frame.size());
    // The font is rescaled for the screen before any control lays out its
    // text, so that only one size of it is ever loaded.
    setFont(windowFont(fontHeightAt(screenDensity())));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);

    if (layout.color.isValid()) {
        QPalette colored = palette();
        colored.setColor(QPalette::Window, layout.color);
        setPalette(colored);
    }
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->setAutoFillBackground(true);

    auto* area = new QWidget;
    area->setAutoFillBackground(false);
    area->installEventFilter(this);
    setWidget(area);

    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        bar->setSingleStep(scrollLineStep);
        bar->setTracking(false);
    }
}

void Form::scaleToScreen()
{
    scaleToDensity(screenDensity());
}

void Form::scaleToDensity(int pixelsPerInch)
{
    setFont(windowFont(fontHeightAt(pixelsPerInch)));
    scaleControls(QFontMetrics(font()).height());
}

void Form::scaleControls(int measuredTextHeight)
{
    if (measuredTextHeight == layout.textHeight)
        return;
    const auto scaled = [&](int edge) { return scaledByRatio(edge, measuredTextHeight, layout.textHeight); };
    for (QWidget* control : client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect edges = control->geometry();
        const int left = scaled(edges.x());
        const int top = scaled(edges.y());
        const int right = scaled(edges.x() + edges.width());
        const int bottom = scaled(edges.y() + edges.height());
        const bool followsFont = dynamic_cast<EditBox*>(control) != nullptr;
        control->setGeometry(left, top, right - left,
                             followsFont ? measuredTextHeight + editBoxTextMargin : bottom - top);
    }
}

int Form::fontHeightAt(int pixelsPerInch) const
{
    return scaledByRatio(layout.fontHeight, pixelsPerInch, layout.pixelsPerInch);
}

void Form::setTabOrder(std::initializer_list<QWidget*> controls)
{
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == client() && event->type() == QEvent::ChildAdded) {
        if (auto* control = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
            control->installEventFilter(this);
    } else if (watched != client() && changesScrollRange(event->type())) {
        updateScrollRange();
    }
    return QScrollArea::eventFilter(watched, event);
}

void Form::updateScrollRange()
{
    // The client widget is as large as the range; the scroll area shows a bar
    // wherever it exceeds the viewport.
    int right = 0, bottom = 0;
    for (const QWidget* control : client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isHidden())
            continue;
        right = std::max(right, control->x() + control->width());
        bottom = std::max(bottom, control->y() + control->height());
    }
    client()->resize(right, bottom);
}

void Form::closeEvent(QCloseEvent* event)
{
    QScrollArea::closeEvent(event);
    emit closed();
}

void Form::showEvent(QShowEvent* event)
{
    exposeToAssistiveTechnology(*this);
    QScrollArea::showEvent(event);
    fitToFrame();
}

// A window manager may report its frame only after the window is mapped and
// reparented, which reaches the window as a move.
void Form::moveEvent(QMoveEvent* event)
{
    QScrollArea::moveEvent(event);
    fitToFrame();
}

void Form::fitToFrame()
{
    if (fittedToFrame || !isVisible())
        return;
    // The stored size is the outer one: take the frame that the window manager
    // adds off the client area, once it is known.
    const QMargins frame = windowHandle()->frameMargins();
    if (frame.isNull())
        return;
    fittedToFrame = true;
    resize(layout.frame.width() - frame.left() - frame.right(),
           layout.frame.height() - frame.top() - frame.bottom());
}
