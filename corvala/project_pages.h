#pragma once

// The project's web pages that the support library opens in the user's browser.

namespace solvane::corvala {

inline constexpr char kForumPage[] = "https://solvane.example.org/forum";
inline constexpr char kRequestAFeaturePage[] = "https://solvane.example.org/request-a-feature";

}  // namespace solvane::corvala
