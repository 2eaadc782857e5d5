#pragma once

#include <windows.h>

#include <string>

#include "base/geometry.h"
#include "base/image.h"
#include "tools/practice-table/table_session.h"

namespace solvane::practice {

// The practice game as a browser window: a frameless top-level window of class
// "Chrome_WidgetWin_1" that draws the whole rendered browser (frame, bars and home icon
// included), and a "Chrome_RenderWidgetHostHWND" child over the content area that draws its own
// part of the same picture. Left-button presses and Ctrl+0 on either go to the session; the
// picture is drawn again whenever the session's screen or the window's size changes.
class TableWindow {
  public:
    // Lines about the mouse messages and paints the window sees go to diagnostics (see
    // session_log.h); the session logs the game's own events.
    TableWindow(TableSession& session, TableSession::LineSink diagnostics);
    ~TableWindow();
    TableWindow(const TableWindow&) = delete;
    TableWindow& operator=(const TableWindow&) = delete;

    // Creates both windows at the position on the screen, in the session's window size, shows
    // them and asks for the foreground. False when Windows refuses a class or a window.
    bool Create(HINSTANCE instance, Point position, const std::wstring& title);

  private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    void Bind(HWND window);
    void OnPaint(HWND window);
    void OnLeftButtonDown(HWND window, POINT clientPoint);
    void LogMouse(HWND window, const char* event, POINT clientPoint);
    void OnKeyDown(WPARAM key, LPARAM flags);
    void OnWindowPosChanging(WINDOWPOS& place);
    void OnSize();
    void OnActivate(WORD state);
    void OnDestroy();

    // A point in a window's client area in the frame's window coordinates.
    Point ToFramePoint(HWND window, POINT clientPoint) const;
    void PlaceContent();
    void ShowNewPicture();

    TableSession& session_;
    TableSession::LineSink diagnostics_;
    Image picture_;
    // A new picture has been made that no paint has put on the screen yet.
    bool paintPending_ = false;
    HWND frame_ = nullptr;
    HWND content_ = nullptr;
};

}  // namespace solvane::practice
