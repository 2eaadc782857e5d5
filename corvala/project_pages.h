#pragma once

// The project's site and e-mail address, and the pages on it that Solvane and its support
// library open in the user's browser. The host name is written here only.

#include <string>
#include <string_view>

namespace solvane::corvala {

inline constexpr std::string_view kProjectSite = "https://solvane.example.org";
inline constexpr std::string_view kSupportMail = "support@solvane.example.org";

// The address of a page of the site; path starts with "/".
inline std::string ProjectPage(std::string_view path) {
    std::string address(kProjectSite);
    address.append(path);
    return address;
}

inline std::string ForumPage() {
    return ProjectPage("/forum");
}
inline std::string RequestAFeaturePage() {
    return ProjectPage("/request-a-feature");
}
inline std::string ContactSupportPage() {
    return ProjectPage("/contact-support.php");
}

}  // namespace solvane::corvala
