// The window-manager side of the simulated desktop: children, visibility, the foreground window,
// resizing and the delivery of input to the windows' hooks.

#include <algorithm>

#include "platform/fake/fake_desktop.h"

namespace solvane::platform {

namespace {

bool Contains(const Rect& r, Point p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

constexpr uint32_t kButtonFlags = mouse_flags::kLeftDown | mouse_flags::kLeftUp |
                                  mouse_flags::kRightDown | mouse_flags::kRightUp |
                                  mouse_flags::kMiddleDown | mouse_flags::kMiddleUp;

}  // namespace

WindowHandle FakeDesktop::NewHandle() {
    const auto handle = static_cast<WindowHandle>(nextHandle_);
    nextHandle_ += 4;
    return handle;
}

WindowHandle FakeDesktop::AddChild(WindowHandle parent, const Rect& offset, std::string className,
                                   std::string title) {
    if (Find(parent) == nullptr && FindChild(parent) == nullptr) return WindowHandle::None;
    FakeChildWindow child;
    child.handle = NewHandle();
    child.parent = parent;
    child.offset = offset;
    child.className = std::move(className);
    child.title = std::move(title);
    children_.push_back(std::move(child));
    return children_.back().handle;
}

FakeChildWindow* FakeDesktop::FindChild(WindowHandle handle) {
    const auto it = std::find_if(children_.begin(), children_.end(),
                                 [handle](const FakeChildWindow& c) { return c.handle == handle; });
    return it == children_.end() ? nullptr : &*it;
}

const FakeChildWindow* FakeDesktop::FindChild(WindowHandle handle) const {
    return const_cast<FakeDesktop*>(this)->FindChild(handle);
}

bool FakeDesktop::RemoveWindow(WindowHandle handle) {
    if (!Exists(handle) || handle == kDesktop) return false;
    std::vector<WindowHandle> doomed = Descendants(handle);
    doomed.push_back(handle);
    const auto isDoomed = [&doomed](WindowHandle h) {
        return std::find(doomed.begin(), doomed.end(), h) != doomed.end();
    };
    std::erase_if(children_, [&](const FakeChildWindow& c) { return isDoomed(c.handle); });
    std::erase_if(windows_, [&](const FakeWindow& w) { return w.handle == handle; });
    if (isDoomed(foreground_)) foreground_ = WindowHandle::None;
    return true;
}

bool FakeDesktop::SetMinimized(WindowHandle handle, bool minimized) {
    FakeWindow* window = Find(handle);
    if (window == nullptr) return false;
    window->minimized = minimized;
    if (minimized && foreground_ == handle) foreground_ = WindowHandle::None;
    return true;
}

bool FakeDesktop::SetVisible(WindowHandle handle, bool visible) {
    if (FakeWindow* window = Find(handle)) {
        window->visible = visible;
        if (!visible && foreground_ == handle) foreground_ = WindowHandle::None;
        return true;
    }
    if (FakeChildWindow* child = FindChild(handle)) {
        child->visible = visible;
        return true;
    }
    return false;
}

bool FakeDesktop::MoveTo(WindowHandle handle, int32_t left, int32_t top) {
    FakeWindow* window = Find(handle);
    if (window == nullptr) return false;
    Rect& b = window->bounds;
    b = {left, top, left + (b.right - b.left), top + (b.bottom - b.top)};
    return true;
}

bool FakeDesktop::DeliverKey(const KeyInput& input) {
    const FakeWindow* window = Find(foreground_);
    if (window == nullptr || !window->onKey) return false;
    const KeyHook hook = window->onKey;  // the hook may change the window list
    hook(*this, foreground_, input);
    return true;
}

void FakeDesktop::DeliverMouse(const MouseInput& input, Point cursor) {
    if ((input.flags & kButtonFlags) == 0) return;
    const WindowHandle target = TopLevelOf(WindowFromPoint(cursor));
    const FakeWindow* window = Find(target);
    if (window == nullptr) return;
    // A press activates the window under the cursor, as a real click does.
    if ((input.flags &
         (mouse_flags::kLeftDown | mouse_flags::kRightDown | mouse_flags::kMiddleDown)) != 0) {
        foreground_ = target;
        BringToTop(target);
        window = Find(target);
    }
    if (!window->onMouse) return;
    const MouseHook hook = window->onMouse;
    const Point inWindow{cursor.x - window->bounds.left, cursor.y - window->bounds.top};
    hook(*this, target, input, inWindow);
}

std::vector<WindowHandle> FakeDesktop::TopLevelWindows() const {
    std::vector<WindowHandle> handles;
    handles.reserve(windows_.size());
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) handles.push_back(it->handle);
    return handles;
}

std::vector<WindowHandle> FakeDesktop::Descendants(WindowHandle window) const {
    std::vector<WindowHandle> out;
    AppendDescendants(window, out);
    return out;
}

void FakeDesktop::AppendDescendants(WindowHandle parent, std::vector<WindowHandle>& out) const {
    for (const FakeChildWindow& child : children_) {
        if (child.parent != parent) continue;
        out.push_back(child.handle);
        AppendDescendants(child.handle, out);
    }
}

bool FakeDesktop::Exists(WindowHandle window) const {
    return window == kDesktop || Find(window) != nullptr || FindChild(window) != nullptr;
}

bool FakeDesktop::IsVisible(WindowHandle window) const {
    if (window == kDesktop) return true;
    if (const FakeWindow* top = Find(window)) return top->visible;
    const FakeChildWindow* child = FindChild(window);
    return child != nullptr && child->visible && IsVisible(child->parent);
}

bool FakeDesktop::IsMinimized(WindowHandle window) const {
    const FakeWindow* top = Find(window);
    return top != nullptr && top->minimized;
}

std::string FakeDesktop::ClassName(WindowHandle window) const {
    if (window == kDesktop) return "#32769";
    if (const FakeWindow* top = Find(window)) return top->className;
    const FakeChildWindow* child = FindChild(window);
    return child != nullptr ? child->className : std::string{};
}

std::string FakeDesktop::Title(WindowHandle window) const {
    if (const FakeWindow* top = Find(window)) return top->title;
    const FakeChildWindow* child = FindChild(window);
    return child != nullptr ? child->title : std::string{};
}

WindowHandle FakeDesktop::FindTopLevelWindow(const std::string& className,
                                             const std::string& title) const {
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
        if (it->className == className && it->title == title) return it->handle;
    }
    return WindowHandle::None;
}

bool FakeDesktop::WindowRect(WindowHandle window, Rect& out) const {
    if (window == kDesktop) {
        out = {0, 0, width_, height_};
        return true;
    }
    if (const FakeWindow* top = Find(window)) {
        out = top->bounds;
        return true;
    }
    const FakeChildWindow* child = FindChild(window);
    if (child == nullptr) return false;
    out = ChildScreenRect(*child);
    return true;
}

Rect FakeDesktop::ChildScreenRect(const FakeChildWindow& child) const {
    Rect parent;
    WindowRect(child.parent, parent);
    const Rect& o = child.offset;
    return {parent.left + o.left, parent.top + o.top, parent.left + o.right, parent.top + o.bottom};
}

WindowHandle FakeDesktop::WindowFromPoint(Point screen) const {
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
        if (it->visible && !it->minimized && Contains(it->bounds, screen)) {
            return InnermostChildAt(it->handle, screen);
        }
    }
    return kDesktop;
}

WindowHandle FakeDesktop::InnermostChildAt(WindowHandle parent, Point screen) const {
    // Later siblings lie on top, so the last hit wins.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        if (it->parent == parent && it->visible && Contains(ChildScreenRect(*it), screen)) {
            return InnermostChildAt(it->handle, screen);
        }
    }
    return parent;
}

WindowHandle FakeDesktop::Parent(WindowHandle window) const {
    const FakeChildWindow* child = FindChild(window);
    return child != nullptr ? child->parent : WindowHandle::None;
}

WindowHandle FakeDesktop::TopLevelOf(WindowHandle handle) const {
    for (const FakeChildWindow* child = FindChild(handle); child != nullptr;
         child = FindChild(handle)) {
        handle = child->parent;
    }
    return Find(handle) != nullptr ? handle : WindowHandle::None;
}

bool FakeDesktop::SetForegroundWindow(WindowHandle window) {
    if (refuseForeground_) return false;
    const WindowHandle top = TopLevelOf(window);
    if (top == WindowHandle::None) return false;
    foreground_ = top;
    BringToTop(top);
    return true;
}

bool FakeDesktop::ResizeWindow(WindowHandle window, int32_t width, int32_t height) {
    if (width < 0 || height < 0) return false;
    if (FakeChildWindow* child = FindChild(window)) {
        child->offset.right = child->offset.left + width;
        child->offset.bottom = child->offset.top + height;
        return true;
    }
    FakeWindow* top = Find(window);
    if (top == nullptr) return false;
    top->bounds.right = top->bounds.left + width;
    top->bounds.bottom = top->bounds.top + height;
    if (top->onResize) {
        const ResizeHook hook = top->onResize;  // the hook may change the window list
        hook(*this, window);
    }
    return true;
}

}  // namespace solvane::platform
