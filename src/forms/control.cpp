/*
 * Stores a control's state and mirrors it to the toolkit peer. Changes of place or visibility then
 * reach the derived class's hook and, last, the form, which recomputes its scroll range.
 */
#include "control.h"

#include "form.h"

Control::Control(Form& form, std::unique_ptr<ControlPeer> peer, const Rect& geometry)
    : owner(form), toolkitPeer(std::move(peer)), rect(geometry)
{
    toolkitPeer->setGeometry(rect);
}

Control::~Control() = default;

void Control::setGeometry(const Rect& geometry)
{
    if (geometry == rect)
        return;
    // Stored before anyone is told, because the form reads geometry() back during
    // controlChanged().
    rect = geometry;
    toolkitPeer->setGeometry(rect);
    geometryChanged();
    owner.controlChanged();
}

void Control::setVisible(bool shown)
{
    if (shown == visible)
        return;
    visible = shown;
    toolkitPeer->setVisible(visible);
    visibilityChanged();
    owner.controlChanged();
}

void Control::setAccessibleName(const std::string& accessibleName)
{
    name = accessibleName;
    toolkitPeer->setAccessibleName(name);
}

void Control::setAccessibleDescription(const std::string& accessibleDescription)
{
    description = accessibleDescription;
    toolkitPeer->setAccessibleDescription(description);
}
