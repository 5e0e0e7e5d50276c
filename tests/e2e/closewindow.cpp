// Closes a window as its close box does: sends it the WM_DELETE_WINDOW message
// that a window manager sends when the close box in the frame is clicked. The
// end-to-end test runs without a window manager, and none of xdotool's commands
// sends this message (its windowclose destroys the window, windowkill ends the client).
//
//     closewindow WINDOW_ID     (decimal, or hexadecimal with 0x)

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

namespace {

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t internAtom(xcb_connection_t *connection, std::string_view name)
{
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, name.size(), name.data()),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// A window manager sends WM_DELETE_WINDOW only to a window that lists it in its
// WM_PROTOCOLS; any other window it would kill.
bool takesDeleteWindow(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t protocols,
                       xcb_atom_t deleteWindow)
{
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, protocols, XCB_ATOM_ATOM, 0, 64),
            nullptr),
        &std::free);
    if (!reply || reply->format != 32)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < count; ++i) {
        if (atoms[i] == deleteWindow)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fputs("usage: closewindow WINDOW_ID\n", stderr);
        return 2;
    }
    char *end = nullptr;
    const auto window = static_cast<xcb_window_t>(std::strtoul(argv[1], &end, 0));
    if (!*argv[1] || *end) {
        std::fprintf(stderr, "closewindow: not a window id: %s\n", argv[1]);
        return 2;
    }

    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fputs("closewindow: cannot open the display\n", stderr);
        return 1;
    }
    const xcb_atom_t protocols = internAtom(connection, "WM_PROTOCOLS");
    const xcb_atom_t deleteWindow = internAtom(connection, "WM_DELETE_WINDOW");
    if (!takesDeleteWindow(connection, window, protocols, deleteWindow)) {
        std::fprintf(stderr, "closewindow: window 0x%x does not take WM_DELETE_WINDOW\n", window);
        xcb_disconnect(connection);
        return 1;
    }

    xcb_client_message_event_t message;
    std::memset(&message, 0, sizeof message);
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = protocols;
    message.data.data32[0] = deleteWindow;
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_generic_error_t *error
        = xcb_request_check(connection,
                            xcb_send_event_checked(connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                                                   reinterpret_cast<const char *>(&message)));
    const bool sent = !error;
    std::free(error);
    xcb_disconnect(connection);
    if (!sent) {
        std::fprintf(stderr, "closewindow: cannot send to window 0x%x\n", window);
        return 1;
    }
    return 0;
}
