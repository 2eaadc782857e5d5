#pragma once

// Names of what the program keeps in its own folder, shared by the program and its support
// library.

namespace solvane {

// Pictures of the game window the reader could not use (see table/unread_pictures.h).
inline constexpr char kUnreadPictureFolder[] = "unread pictures";

}  // namespace solvane
