// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

// Talks to a top-level window the way a window manager does, for the load test, whose X server
// runs none:
//   x11-window close WINDOW  sends WM_DELETE_WINDOW, as a close button does;
//   x11-window ping WINDOW   sends _NET_WM_PING and waits up to ten seconds for the answer. The
//                            program answers from its event loop once it has read every event
//                            sent before the ping, so the answer marks where the program is.

#include <X11/Xlib.h>
#include <sys/select.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

XEvent ProtocolMessage(Display* display, Window window, const char* protocol) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, protocol, False));
    event.xclient.data.l[1] = CurrentTime;
    event.xclient.data.l[2] = static_cast<long>(window);
    return event;
}

int Close(Display* display, Window window) {
    XEvent event = ProtocolMessage(display, window, "WM_DELETE_WINDOW");
    const Status sent = XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    return sent != 0 ? 0 : 1;
}

int Ping(Display* display, Window window) {
    const Window root = DefaultRootWindow(display);
    // The answer goes to the root window, to the clients that watch its structure.
    XSelectInput(display, root, StructureNotifyMask);
    XEvent event = ProtocolMessage(display, window, "_NET_WM_PING");
    const long stamp = static_cast<long>(std::time(nullptr));
    event.xclient.data.l[1] = stamp;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    const long ping = event.xclient.data.l[0];
    const std::time_t deadline = std::time(nullptr) + 10;
    while (std::time(nullptr) < deadline) {
        while (XPending(display) > 0) {
            XEvent answer;
            XNextEvent(display, &answer);
            if (answer.type == ClientMessage && answer.xclient.data.l[0] == ping &&
                answer.xclient.data.l[1] == stamp &&
                static_cast<Window>(answer.xclient.data.l[2]) == window) {
                return 0;
            }
        }
        const int fd = ConnectionNumber(display);
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        timeval wait{0, 100000};
        select(fd + 1, &readable, nullptr, nullptr, &wait);
    }
    std::fprintf(stderr, "x11-window: no answer to the ping\n");
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 || (std::strcmp(argv[1], "close") != 0 && std::strcmp(argv[1], "ping") != 0)) {
        std::fprintf(stderr, "usage: x11-window close|ping WINDOW-ID\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "x11-window: no display\n");
        return 1;
    }
    const Window window = std::strtoul(argv[2], nullptr, 0);
    const int result =
        std::strcmp(argv[1], "close") == 0 ? Close(display, window) : Ping(display, window);
    XCloseDisplay(display);
    return result;
}
