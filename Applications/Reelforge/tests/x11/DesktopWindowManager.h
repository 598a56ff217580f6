#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <QDeadlineTimer>
#include <QRect>
#include <QTest>

#include "tests/support/QtWaits.h"

extern char** environ;

namespace Ordane {
namespace Testing {

// The desktop cases' own connection to the test run's X server, beside Qt's, to read what a window manager made of
// the windows. The server may still be starting: the connection is tried for a few seconds.
class DesktopConnection {
public:
    DesktopConnection()
    {
        const QDeadlineTimer deadline(10000);
        for (;;) {
            m_connection = xcb_connect(nullptr, nullptr);
            if (xcb_connection_has_error(m_connection) == 0 || deadline.hasExpired())
                break;
            xcb_disconnect(m_connection);
            QTest::qWait(100);
        }
        EXPECT_EQ(xcb_connection_has_error(m_connection), 0) << "no connection to the X server of DISPLAY";
        if (xcb_connection_has_error(m_connection) == 0)
            m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    }
    ~DesktopConnection() { xcb_disconnect(m_connection); }
    DesktopConnection(const DesktopConnection&) = delete;
    DesktopConnection& operator=(const DesktopConnection&) = delete;

    // An EWMH window manager runs: the root names a supporting window that names itself (a manager that ended
    // leaves no such window behind).
    bool WindowManagerRunning()
    {
        const std::vector<xcb_window_t> check = Windows(m_root, "_NET_SUPPORTING_WM_CHECK");
        return check.size() == 1 && Windows(check.front(), "_NET_SUPPORTING_WM_CHECK") == check;
    }

    // The window manager has come through its start to its event loop and read what came meanwhile. openbox can
    // leave a request that came while it started unread until another comes: a window mapped then stays unmapped.
    // A request for a window's frame extents, which it answers from its loop alone, is sent until it answers.
    bool WindowManagerAnswers(int timeoutMs)
    {
        const xcb_window_t asking = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, asking, m_root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_client_message_event_t request = {};
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = asking;
        request.type = Atom("_NET_REQUEST_FRAME_EXTENTS");
        const xcb_atom_t extents = Atom("_NET_FRAME_EXTENTS");
        const auto answered = [&] {
            xcb_get_property_reply_t* reply = xcb_get_property_reply(
                m_connection, xcb_get_property(m_connection, 0, asking, extents, XCB_ATOM_ANY, 0, 4), nullptr);
            const bool set = reply && reply->type != XCB_ATOM_NONE;
            std::free(reply);
            return set;
        };
        const QDeadlineTimer deadline(timeoutMs);
        bool answer = false;
        while (!answer && !deadline.hasExpired()) {
            xcb_send_event(m_connection, 0, m_root,
                           XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                           reinterpret_cast<const char*>(&request));
            xcb_flush(m_connection);
            answer = QTest::qWaitFor(answered, 250);
        }
        xcb_destroy_window(m_connection, asking);
        xcb_flush(m_connection);
        return answer;
    }

    // The top-level windows, bottom to top: the manager's stacking list of its clients, else the root's children.
    std::vector<xcb_window_t> Stacking()
    {
        if (WindowManagerRunning())
            return Windows(m_root, "_NET_CLIENT_LIST_STACKING");
        std::vector<xcb_window_t> children;
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr);
        if (tree) {
            const xcb_window_t* first = xcb_query_tree_children(tree);
            children.assign(first, first + xcb_query_tree_children_length(tree));
            std::free(tree);
        }
        return children;
    }

    // Where the first window lies in the stacking above the second; false when either is not in it.
    bool StackedAbove(xcb_window_t upper, xcb_window_t lower)
    {
        const std::vector<xcb_window_t> order = Stacking();
        const auto up = std::find(order.begin(), order.end(), upper);
        const auto low = std::find(order.begin(), order.end(), lower);
        return up != order.end() && low != order.end() && up > low;
    }

    // Where the X server has the window: its inside's top left on the screen and its size; empty when unknown.
    QRect Placed(xcb_window_t window)
    {
        xcb_get_geometry_reply_t* geometry =
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr);
        xcb_translate_coordinates_reply_t* origin = xcb_translate_coordinates_reply(
            m_connection, xcb_translate_coordinates(m_connection, window, m_root, 0, 0), nullptr);
        QRect placed;
        if (geometry && origin)
            placed = QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
        std::free(geometry);
        std::free(origin);
        return placed;
    }

    // A double click of the left button at the point of the screen, as the X server delivers a user's: through
    // the pointer grabs and the window manager, unlike events handed to a widget.
    void DoubleClickAt(int x, int y)
    {
        xcb_test_fake_input(m_connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_root, static_cast<int16_t>(x),
                            static_cast<int16_t>(y), 0);
        for (int click = 0; click < 2; ++click) {
            xcb_test_fake_input(m_connection, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
            xcb_test_fake_input(m_connection, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        }
        xcb_flush(m_connection);
    }

    // Mapped, and every ancestor too: the server draws it.
    bool Viewable(xcb_window_t window)
    {
        xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
            m_connection, xcb_get_window_attributes(m_connection, window), nullptr);
        const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(attributes);
        return viewable;
    }

private:
    xcb_atom_t Atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 1, static_cast<uint16_t>(std::char_traits<char>::length(name)),
                                          name),
            nullptr);
        xcb_atom_t atom = XCB_ATOM_NONE;
        if (reply)
            atom = reply->atom;
        std::free(reply);
        return atom;
    }

    // A WINDOW list property of the window; empty when it has none.
    std::vector<xcb_window_t> Windows(xcb_window_t window, const char* property)
    {
        std::vector<xcb_window_t> windows;
        const xcb_atom_t atom = Atom(property);
        if (atom == XCB_ATOM_NONE)
            return windows;
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, atom, XCB_ATOM_WINDOW, 0, 4096), nullptr);
        if (reply && reply->format == 32) {
            const auto* first = static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
            windows.assign(first, first + xcb_get_property_value_length(reply) / 4);
        }
        std::free(reply);
        return windows;
    }

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = XCB_WINDOW_NONE;
};

// openbox on the test run's X server for the life of the object, which waits until it manages the screen and,
// at the end, until it has let the windows go. posix_spawn, as RunProgram, for the thread sanitizer's sake.
class OpenboxSession {
public:
    OpenboxSession()
    {
        std::string program = "openbox";
        std::string option = "--sm-disable";
        char* argv[] = {program.data(), option.data(), nullptr};
        const int spawned = ::posix_spawnp(&m_pid, "openbox", nullptr, nullptr, argv, environ);
        EXPECT_EQ(spawned, 0) << "openbox could not start";
        if (spawned != 0) {
            m_pid = 0;
            return;
        }
        EXPECT_TRUE(QTest::qWaitFor([this] { return m_desktop.WindowManagerRunning(); }, 20000))
            << "openbox does not manage the screen";
        EXPECT_TRUE(m_desktop.WindowManagerAnswers(kQtPatienceMs)) << "openbox does not come to its event loop";
    }
    ~OpenboxSession()
    {
        if (m_pid == 0)
            return;
        ::kill(m_pid, SIGTERM);
        int status = 0;
        const bool ended = QTest::qWaitFor([&] { return ::waitpid(m_pid, &status, WNOHANG) == m_pid; }, 20000);
        if (!ended) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, &status, 0);
        }
        EXPECT_TRUE(ended) << "openbox did not end on SIGTERM";
        EXPECT_TRUE(QTest::qWaitFor([this] { return !m_desktop.WindowManagerRunning(); }, 20000));
    }
    OpenboxSession(const OpenboxSession&) = delete;
    OpenboxSession& operator=(const OpenboxSession&) = delete;

private:
    DesktopConnection m_desktop;
    pid_t m_pid = 0;
};

} // namespace Testing
} // namespace Ordane
