/*
 * Asks an X11 window manager, through XCB, for the frame it gives a window and for where the
 * window's inner area lies on the screen, and returns both in Qt's device-independent pixels.
 * FrameFromWindowManager first reads frame extents already set on the window. If there are none
 * and the manager lists _NET_REQUEST_FRAME_EXTENTS as supported, it sends that request and polls
 * until an answer comes or the wait runs out. Both functions go through X11Connection, so they
 * return nothing off X11 or on a failed connection.
 */
#include "platform/qt/window_manager_frame.h"

#include <QGuiApplication>
#include <QWindow>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <cmath>
#include <optional>
#include <thread>

#include "platform/qt/x11_properties.h"

namespace {

// How long the window manager has to answer; one that follows the
// conventions answers within a few milliseconds.
constexpr auto kAnswerTime = std::chrono::milliseconds(250);
// Polling each millisecond within kAnswerTime reads the extents up to about 250 times before the
// wait ends.
constexpr auto kPollInterval = std::chrono::milliseconds(1);

void RequestFrameExtents(xcb_connection_t* c, xcb_window_t root, xcb_window_t w, xcb_atom_t request) {
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = w;
  event.type = request;
  // The message goes to the root window with the substructure masks, as the desktop conventions
  // direct for requests meant for the window manager; the event's data words stay zero.
  xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&event));
  // Flushed at once, because the caller starts polling for the answer right after.
  xcb_flush(c);
}

// The window system's pixels in Qt's own.
QMargins InQtPixels(const QMargins& m, double ratio) {
  // Device pixels are divided by the ratio and rounded, e.g. at ratio 2 a 37-pixel title bar
  // becomes lround(18.5) = 19.
  if (ratio == 1.0) return m;
  const auto q = [ratio](int v) { return static_cast<int>(std::lround(v / ratio)); };
  return {q(m.left()), q(m.top()), q(m.right()), q(m.bottom())};
}

}  // namespace

xcb_connection_t* X11Connection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* c = x11 ? x11->connection() : nullptr;
  return c && !xcb_connection_has_error(c) ? c : nullptr;
}

QMargins FrameFromWindowManager(QWindow& window) {
  xcb_connection_t* c = X11Connection();
  if (!c) return {};
  const auto w = static_cast<xcb_window_t>(window.winId());
  std::optional<QMargins> frame = X11FrameExtents(c, w);
  if (!frame) {
    const xcb_window_t root = X11RootOf(c, w);
    const xcb_atom_t request = X11Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    // Without a root or a manager that lists the request, no answer would come, so no time is
    // spent waiting.
    if (root == XCB_WINDOW_NONE || !X11WindowManagerSupports(c, root, request)) return {};
    RequestFrameExtents(c, root, w, request);
    const auto end = std::chrono::steady_clock::now() + kAnswerTime;
    while (!(frame = X11FrameExtents(c, w)) && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(kPollInterval);
  }
  return frame ? InQtPixels(*frame, window.devicePixelRatio()) : QMargins();
}

std::optional<QRect> InnerOnScreen(QWindow& window) {
  xcb_connection_t* c = X11Connection();
  if (!c) return std::nullopt;
  const auto w = static_cast<xcb_window_t>(window.winId());
  using GeometryReply = std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)>;
  using TranslateReply = std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)>;
  // XCB replies are allocated with malloc, hence the std::free deleters; a null reply means the
  // request failed.
  const GeometryReply g(xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr), &std::free);
  if (!g) return std::nullopt;
  // Translating the window's origin into root coordinates gives its place on screen whatever frame
  // windows the manager has wrapped around it.
  const TranslateReply at(xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, g->root, 0, 0), nullptr),
                          &std::free);
  if (!at) return std::nullopt;
  const double ratio = window.devicePixelRatio();
  const auto q = [ratio](int v) { return static_cast<int>(std::lround(v / ratio)); };
  return QRect(q(at->dst_x), q(at->dst_y), q(g->width), q(g->height));
}
