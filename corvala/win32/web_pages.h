#pragma once

namespace solvane::corvala {

// Opens the web page in the user's default browser; when the system cannot, a message box gives
// the address so the user can open it by hand.
void OpenWebPage(const char* address);

}  // namespace solvane::corvala
