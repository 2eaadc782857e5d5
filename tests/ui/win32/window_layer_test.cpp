// The window layer on real windows: a buffered paint reaches the window only at its end, the
// picture button shows the picture of its state, and the skinned dialog's labels.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "platform/win32/gdi_handles.h"
#include "platform/win32/windows_api.h"
#include "screen_pixels.h"
#include "ui/bitmap_button.h"
#include "ui/bitmap_resources.h"
#include "ui/buffer_dc.h"
#include "ui/dialog_keyboard.h"
#include "ui/owner_draw.h"
#include "ui/picture_view.h"
#include "ui/skin_dialog.h"

namespace solvane::ui {
namespace {

using platform::win32::GdiObject;
using platform::win32::WindowDc;
using testing_win32::CaptureScreen;
using testing_win32::ImageOfBitmap;

// Runs this thread's messages until the condition holds or the time is up.
bool PumpUntil(const std::function<bool()>& condition, DWORD timeoutMs = 3000) {
    const DWORD start = GetTickCount();
    while (!condition()) {
        if (GetTickCount() - start > timeoutMs) return condition();
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        Sleep(5);
    }
    return true;
}

void PumpFor(DWORD ms) {
    const DWORD start = GetTickCount();
    PumpUntil([&] { return GetTickCount() - start >= ms; }, ms + 100);
}

// A frameless top-level window whose messages go to a function, and which hands owner-drawn
// children their WM_DRAWITEM back as the dialogs do.
class ProbeWindow {
  public:
    using Handler = std::function<bool(HWND, UINT, WPARAM, LPARAM)>;

    ProbeWindow(int x, int y, int width, int height, Handler handler, bool activate = true)
        : handler_(std::move(handler)) {
        static const ATOM windowClass = [] {
            WNDCLASSW description{};
            description.lpfnWndProc = &ProbeWindow::Procedure;
            description.hInstance = GetModuleHandleW(nullptr);
            description.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
            description.lpszClassName = L"SolvaneUiProbe";
            return RegisterClassW(&description);
        }();
        (void)windowClass;
        hwnd_ = CreateWindowExW(WS_EX_TOPMOST, L"SolvaneUiProbe", L"probe", WS_POPUP, x, y, width,
                                height, nullptr, nullptr, GetModuleHandleW(nullptr), this);
        ShowWindow(hwnd_, activate ? SW_SHOW : SW_SHOWNOACTIVATE);
        UpdateWindow(hwnd_);
    }
    ~ProbeWindow() {
        if (hwnd_ != nullptr) DestroyWindow(hwnd_);
    }
    ProbeWindow(const ProbeWindow&) = delete;
    ProbeWindow& operator=(const ProbeWindow&) = delete;
    HWND Hwnd() const { return hwnd_; }

  private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_NCCREATE) {
            const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
            SetWindowLongPtrW(window, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        }
        auto* self = reinterpret_cast<ProbeWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (message == WM_DRAWITEM) {
            const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            return SendMessageW(item->hwndItem, kReflectedDrawItem, 0, lParam);
        }
        if (self != nullptr && self->handler_ && self->handler_(window, message, wParam, lParam)) {
            return 0;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

    Handler handler_;
    HWND hwnd_ = nullptr;
};

COLORREF PixelOf(HWND window, int x, int y) {
    const HDC dc = GetDC(window);
    const COLORREF colour = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    return colour;
}

TEST(CBufferDC, DrawingReachesTheWindowOnlyWhenThePaintEnds) {
    constexpr COLORREF kBefore = RGB(0, 0, 200);
    constexpr COLORREF kDrawn = RGB(220, 30, 30);
    bool painted = false;
    COLORREF duringPaint = 0;
    COLORREF afterPaint = 0;
    RECT bufferClient{};
    const ProbeWindow window(60, 60, 80, 50, [&](HWND hwnd, UINT message, WPARAM, LPARAM) {
        if (message != WM_PAINT) return false;
        {
            const CBufferDC buffer(hwnd);
            bufferClient = buffer.ClientRect();
            if (buffer.Get() != nullptr) {
                const GdiObject<HBRUSH> brush(CreateSolidBrush(kDrawn));
                const RECT all{0, 0, 80, 50};
                FillRect(buffer.Get(), &all, brush.Get());
            }
            duringPaint = PixelOf(hwnd, 40, 25);
        }
        afterPaint = PixelOf(hwnd, 40, 25);
        painted = true;
        return true;
    });
    PumpFor(200);
    // Paint the window blue behind the paint handler's back, then let it repaint.
    {
        const HDC dc = GetDC(window.Hwnd());
        const GdiObject<HBRUSH> brush(CreateSolidBrush(kBefore));
        const RECT all{0, 0, 80, 50};
        FillRect(dc, &all, brush.Get());
        ReleaseDC(window.Hwnd(), dc);
    }
    painted = false;
    InvalidateRect(window.Hwnd(), nullptr, FALSE);
    ASSERT_TRUE(PumpUntil([&] { return painted; }));
    EXPECT_EQ(duringPaint, kBefore);
    EXPECT_EQ(afterPaint, kDrawn);
    EXPECT_EQ(bufferClient.right, 80);
    EXPECT_EQ(bufferClient.bottom, 50);
    // BeginPaint validated the window: no second paint follows.
    painted = false;
    PumpFor(200);
    EXPECT_FALSE(painted);
}

// Without a paint context from the system there is nowhere to draw: the buffer says so with a
// null context rather than hand out one that reaches no window.
TEST(CBufferDC, APaintTheSystemRefusesGivesNoContextAndCopiesNothing) {
    const HWND closed = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                        GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(closed, nullptr);
    DestroyWindow(closed);
    const CBufferDC buffer(closed);
    EXPECT_EQ(buffer.Get(), nullptr);
    buffer.CopyToScreen();
}

// The AUTOPLAY pictures of the skin: normal, hover, pressed, disabled.
constexpr int kNormal = 150;
constexpr int kHover = 151;
constexpr int kPressed = 152;
constexpr int kDisabled = 164;

class BitmapButtonTest : public ::testing::Test {
  protected:
    void SetUp() override {
        button_ = CreateWindowExW(0, L"BUTTON", L"AutoPlay", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10,
                                  10, 100, 30, parent_.Hwnd(), reinterpret_cast<HMENU>(1003),
                                  GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(button_, nullptr);
        ASSERT_TRUE(control_.Attach(button_));
        control_.SetBitmaps(kNormal, kHover, kPressed, kDisabled);
        SetForegroundWindow(parent_.Hwnd());
        SetActiveWindow(parent_.Hwnd());
        PumpFor(100);
    }
    void TearDown() override {
        if (GetCapture() == button_) ReleaseCapture();
        DestroyWindow(button_);
    }

    // Whether the button shows exactly the picture of this resource id now.
    bool Shows(int id) {
        InvalidateRect(button_, nullptr, TRUE);
        UpdateWindow(button_);
        PumpFor(50);
        RECT rect{};
        GetWindowRect(button_, &rect);
        const BitmapHandle picture = LoadBitmapResource(id);
        return CaptureScreen(rect) == ImageOfBitmap(picture.Get());
    }

    void MoveOver() { SendMessageW(button_, WM_MOUSEMOVE, 0, MAKELPARAM(20, 10)); }

    int clicks_ = 0;
    ProbeWindow parent_{
        200, 200, 140, 60, [this](HWND, UINT message, WPARAM wParam, LPARAM) {
            if (message == WM_COMMAND && LOWORD(wParam) == 1003 && HIWORD(wParam) == BN_CLICKED) {
                ++clicks_;
            }
            return false;
        }};
    HWND button_ = nullptr;
    CBitmapBtn control_;
};

TEST_F(BitmapButtonTest, StaysARealButtonOwnerDrawnWithoutTabStop) {
    const LONG_PTR style = GetWindowLongPtrW(button_, GWL_STYLE);
    EXPECT_EQ(style & BS_TYPEMASK, BS_OWNERDRAW);
    EXPECT_EQ(style & WS_TABSTOP, 0);
    // BM_CLICK, as automation sends it, still presses it: the owner hears BN_CLICKED once.
    SendMessageW(button_, BM_CLICK, 0, 0);
    EXPECT_EQ(clicks_, 1);
}

TEST_F(BitmapButtonTest, ShowsThePictureOfItsState) {
    EXPECT_TRUE(Shows(kNormal));
    EnableWindow(button_, FALSE);
    EXPECT_TRUE(Shows(kDisabled));
    EnableWindow(button_, TRUE);
    SendMessageW(button_, BM_SETSTATE, TRUE, 0);
    EXPECT_TRUE(Shows(kPressed));
    SendMessageW(button_, BM_SETSTATE, FALSE, 0);
    EXPECT_TRUE(Shows(kNormal));
}

TEST_F(BitmapButtonTest, PointerOverLightsItAndPressedWinsOverHover) {
    ASSERT_NE(GetActiveWindow(), nullptr);
    MoveOver();
    EXPECT_TRUE(control_.IsHover());
    EXPECT_EQ(GetCapture(), button_);
    EXPECT_TRUE(Shows(kHover));
    SendMessageW(button_, BM_SETSTATE, TRUE, 0);
    EXPECT_TRUE(Shows(kPressed));
    SendMessageW(button_, BM_SETSTATE, FALSE, 0);
    // New pictures drop the hover look and the capture.
    control_.SetBitmaps(kNormal, kHover, kPressed, kDisabled);
    EXPECT_FALSE(control_.IsHover());
    EXPECT_NE(GetCapture(), button_);
    EXPECT_TRUE(Shows(kNormal));
}

TEST_F(BitmapButtonTest, LosingTheFocusDropsTheHover) {
    MoveOver();
    ASSERT_TRUE(control_.IsHover());
    SendMessageW(button_, WM_KILLFOCUS, 0, 0);
    EXPECT_FALSE(control_.IsHover());
}

TEST_F(BitmapButtonTest, ADragFromElsewhereDoesNotLightIt) {
    SendMessageW(button_, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(20, 10));
    EXPECT_FALSE(control_.IsHover());
    EXPECT_NE(GetCapture(), button_);
}

TEST_F(BitmapButtonTest, ThePointerOverItWhileAnotherThreadIsActiveDoesNotLightIt) {
    // A window of another thread in the foreground leaves this thread without an active window.
    HWND other = nullptr;
    bool done = false;
    std::thread foreground([&] {
        const ProbeWindow window(400, 400, 50, 50, nullptr);
        other = window.Hwnd();
        SetForegroundWindow(window.Hwnd());
        PumpUntil([&] { return done; }, 10000);
    });
    PumpUntil([&] { return other != nullptr && GetActiveWindow() == nullptr; }, 3000);
    if (GetActiveWindow() != nullptr) {
        done = true;
        foreground.join();
        GTEST_SKIP() << "this desktop kept the probe window active";
    }
    MoveOver();
    EXPECT_FALSE(control_.IsHover());
    done = true;
    foreground.join();
}

TEST(CSkinDialog, LabelsAreFiveAndAnIndexAboveFourChangesNothing) {
    CSkinDialog dialog(102, 156, nullptr);
    for (int index = 0; index < kLabelCount; ++index) {
        EXPECT_TRUE(dialog.SetLabelText(index, "label " + std::to_string(index), true));
        EXPECT_EQ(dialog.LabelText(index), "label " + std::to_string(index));
    }
    EXPECT_FALSE(dialog.SetLabelText(5, "no", true));
    EXPECT_FALSE(dialog.SetLabelText(-1, "no", false));
    EXPECT_EQ(dialog.LabelText(5), "");
}

// ---- The picture view and dialog keys for any window ----

// A picture whose every pixel says where it is: red the column, green the row (each modulo 256).
Image CoordinatePicture(int32_t width, int32_t height) {
    Image picture(width, height);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            picture.Set(x, y, {128, static_cast<uint8_t>(y % 256), static_cast<uint8_t>(x % 256)});
        }
    }
    return picture;
}

LPARAM ClientPoint(int x, int y) {
    return MAKELPARAM(x, y);
}

TEST(PictureView, AClickGivesThePicturePixelDrawnUnderItAtEveryZoom) {
    const ProbeWindow parent(40, 40, 260, 200, [](HWND, UINT, WPARAM, LPARAM) { return false; });
    PictureView view;
    std::optional<Point> clicked;
    ASSERT_TRUE(view.Create(parent.Hwnd(), 7, L"view",
                            {[&](Point p) { clicked = p; }, [](int32_t, int32_t) {}}));
    MoveWindow(view.Hwnd(), 0, 0, 260, 200, TRUE);
    // Larger than the view: every point below lies on the picture at every zoom.
    view.SetPicture(CoordinatePicture(400, 300));
    view.SetMarker(Point{200, 150});
    RECT client{};
    GetClientRect(view.Hwnd(), &client);
    for (const int32_t zoom : {0, 1, 2, 4}) {
        SCOPED_TRACE(zoom);
        view.SetZoom(zoom);
        // The marker's cross is drawn in red over the picture; these points keep clear of it.
        const POINT points[] = {{client.right / 4, client.bottom / 4},
                                {client.right / 4 + 3, client.bottom * 3 / 4},
                                {client.right * 3 / 4, client.bottom / 4 + 5}};
        UpdateWindow(view.Hwnd());
        PumpFor(50);
        for (const POINT& at : points) {
            clicked.reset();
            SendMessageW(view.Hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, ClientPoint(at.x, at.y));
            ASSERT_TRUE(clicked.has_value()) << at.x << "," << at.y;
            const COLORREF drawn = PixelOf(view.Hwnd(), at.x, at.y);
            // Reduced to fit, a drawn pixel averages its neighbours: within one of the clicked.
            const int allowance = zoom == 0 ? 1 : 0;
            EXPECT_NEAR(GetRValue(drawn), clicked->x % 256, allowance) << "the column drawn there";
            EXPECT_NEAR(GetGValue(drawn), clicked->y % 256, allowance) << "the row drawn there";
        }
    }
    view.SetZoom(4);
    UpdateWindow(view.Hwnd());
    const COLORREF middle = PixelOf(view.Hwnd(), client.right / 2 + 6, client.bottom / 2 - 6);
    // The view's middle shows the marker's neighbourhood: a few pixels from it, where a fitted
    // view's middle would be a hundred away.
    EXPECT_NEAR(GetRValue(middle), 200, 8)
        << "zoomed in around the marker; drawn " << int{GetRValue(middle)} << ","
        << int{GetGValue(middle)} << "," << int{GetBValue(middle)};
    EXPECT_NEAR(GetGValue(middle), 150, 8);
}

TEST(PictureView, TellsArrowKeysAndIgnoresClicksBesideAFittedPicture) {
    const ProbeWindow parent(40, 40, 300, 100, [](HWND, UINT, WPARAM, LPARAM) { return false; });
    PictureView view;
    std::optional<Point> clicked;
    std::vector<std::pair<int32_t, int32_t>> arrows;
    ASSERT_TRUE(view.Create(parent.Hwnd(), 7, L"view",
                            {[&](Point p) { clicked = p; },
                             [&](int32_t dx, int32_t dy) { arrows.emplace_back(dx, dy); }}));
    MoveWindow(view.Hwnd(), 0, 0, 300, 100, TRUE);
    view.SetPicture(CoordinatePicture(100, 100));  // fitted: bands left and right of it
    SendMessageW(view.Hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, ClientPoint(3, 50));
    EXPECT_FALSE(clicked.has_value()) << "beside the picture is no picture pixel";
    EXPECT_EQ(SendMessageW(view.Hwnd(), WM_GETDLGCODE, 0, 0) & DLGC_WANTARROWS, DLGC_WANTARROWS);
    for (const WPARAM key : {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_SPACE}) {
        SendMessageW(view.Hwnd(), WM_KEYDOWN, key, 1);
    }
    const std::vector<std::pair<int32_t, int32_t>> expected = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    EXPECT_EQ(arrows, expected);
}

TEST(DialogKeyboard, TabAndEscWorkInAWindowThatIsNoDialogOnlyWhileRegistered) {
    bool cancelled = false;
    const ProbeWindow window(40, 40, 200, 80, [&](HWND, UINT message, WPARAM wParam, LPARAM) {
        if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) cancelled = true;
        return false;
    });
    SetWindowLongPtrW(window.Hwnd(), GWL_EXSTYLE,
                      GetWindowLongPtrW(window.Hwnd(), GWL_EXSTYLE) | WS_EX_CONTROLPARENT);
    const auto button = [&](int id, int x) {
        return CreateWindowExW(0, L"Button", L"b", WS_CHILD | WS_VISIBLE | WS_TABSTOP, x, 10, 60,
                               24, window.Hwnd(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                               GetModuleHandleW(nullptr), nullptr);
    };
    const HWND first = button(11, 10);
    const HWND second = button(12, 100);
    const auto press = [&](HWND control, WPARAM key) {
        PostMessageW(control, WM_KEYDOWN, key, 1);
        PostMessageW(control, WM_KEYUP, key, 0xC0000001);
        PumpFor(100);
    };
    SetForegroundWindow(window.Hwnd());
    SetFocus(first);
    {
        const DialogKeyboard keys(window.Hwnd());
        press(first, VK_TAB);
        EXPECT_EQ(GetFocus(), second) << "Tab goes on to the next control";
        press(second, VK_ESCAPE);
        EXPECT_TRUE(cancelled) << "Esc is the window's cancel command";
    }
    cancelled = false;
    press(second, VK_TAB);
    EXPECT_EQ(GetFocus(), second) << "without the hook a button keeps the focus";
    press(second, VK_ESCAPE);
    EXPECT_FALSE(cancelled);
}

}  // namespace
}  // namespace solvane::ui
