#include "handler_guard.h"

#include "fault_box.h"

#include <QString>

#include <exception>

void runHandler(const std::function<void()>& handler)
{
    if (!handler)
        return;
    try {
        handler();
    } catch (const std::exception& fault) {
        showFaultBox(QString::fromUtf8(fault.what()));
    } catch (...) {
        showFaultBox(QStringLiteral("Unknown exception"));
    }
}
