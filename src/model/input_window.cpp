/*
 * One global pointer names the current window, and nested attachments form a stack through the
 * predecessor each one saves.
 */
#include "input_window.h"

#include <stdexcept>
#include <utility>

namespace {

InputWindow* attached = nullptr; // not owned

} // namespace

InputWindowAttachment::InputWindowAttachment(InputWindow& window) : previous(std::exchange(attached, &window)) {}

InputWindowAttachment::~InputWindowAttachment()
{
    // Attachments must end in reverse order of creation, or a stale window returns.
    attached = previous;
}

InputWindow& attachedInputWindow()
{
    if (attached == nullptr)
        throw std::logic_error("no input window attached to the model");
    return *attached;
}
