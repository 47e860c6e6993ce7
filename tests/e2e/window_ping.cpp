#include "window_ping.h"

#include <cstring>
#include <memory>
#include <poll.h>
#include <xcb/xcb.h>

namespace {

using Connection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Whether `event` is the window's answer: the ping sent back to the root window.
bool isReply(const xcb_generic_event_t* event, xcb_atom_t ping, std::uint32_t token)
{
    if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE)
        return false;
    const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
    return message->data.data32[0] == ping && message->data.data32[1] == token;
}

bool sendPing(xcb_connection_t* connection, std::uint32_t window, xcb_atom_t protocols, xcb_atom_t ping,
              std::uint32_t token)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = protocols;
    message.data.data32[0] = ping;
    message.data.data32[1] = token; // stands where a time stamp would
    message.data.data32[2] = window;
    xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    return xcb_flush(connection) > 0;
}

bool awaitReply(xcb_connection_t* connection, xcb_atom_t ping, std::uint32_t token,
                std::chrono::steady_clock::time_point deadline)
{
    pollfd readable{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (std::chrono::steady_clock::now() < deadline) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const bool replied = isReply(event, ping, token);
            std::free(event);
            if (replied)
                return true;
        }
        poll(&readable, 1, 50);
    }
    return false;
}

} // namespace

bool pingWindow(const std::string& display, std::uint32_t window, std::chrono::milliseconds timeout)
{
    const Connection connection(xcb_connect(display.c_str(), nullptr), &xcb_disconnect);
    if (xcb_connection_has_error(connection.get()))
        return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection.get())).data->root;
    const xcb_atom_t protocols = atom(connection.get(), "WM_PROTOCOLS");
    const xcb_atom_t ping = atom(connection.get(), "_NET_WM_PING");

    // Replies go to the root window, to whoever listens to its structure (as
    // Qt sends them) or to its children's (as Wine does).
    const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection.get(), root, XCB_CW_EVENT_MASK, &mask);

    // Two rounds: the first answer may leave behind input that reached the
    // program in the same round, queued to be delivered after it.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (std::uint32_t token = 1; token <= 2; ++token)
        if (!sendPing(connection.get(), window, protocols, ping, token) ||
            !awaitReply(connection.get(), ping, token, deadline))
            return false;
    return true;
}
