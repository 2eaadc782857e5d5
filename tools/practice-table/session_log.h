#pragma once

// The lines PracticeTable.exe writes about a session, one event a line, each beginning with the
// tick count in milliseconds, so that a script can judge a whole session from the file:
//   T state S cards C0 C1 C2 C3 C4 C5 C6   a new picture of the game (S: 26 of 'X' and '.')
//   T press CODE X Y                       a click on the element in slot CODE
//   T miss X Y                             a click on no element
//   T key ctrl+0                           the zoom-reset keystroke
//   T resize W H                           the window's new outer size
//   T game-end N                           the end of a game shown, N games ended so far
// and, for finding out why a click went wrong, lines that the game's events do not depend on:
//   T mouse E X Y cursor CX CY handled H   a mouse message (E: down, up or move) the system
//                                          stamped T, at X Y; the cursor stood at CX CY when
//                                          the window handled it at tick H
//   T painted                              the picture of the last state or resize is on screen
// Points are window coordinates; cards are printed as `solvane-cli render` prints them.

#include <cstdint>
#include <string>

#include "base/geometry.h"
#include "tools/practice-table/scene.h"

namespace solvane::practice {

std::string StateLine(uint32_t tick, const Scene& scene);
std::string PressLine(uint32_t tick, int32_t slot, Point point);
std::string MissLine(uint32_t tick, Point point);
std::string ZoomResetKeyLine(uint32_t tick);
std::string ResizeLine(uint32_t tick, int32_t width, int32_t height);
std::string GameEndLine(uint32_t tick, int32_t gamesEnded);
std::string MouseLine(uint32_t tick, const char* event, Point point, Point cursor,
                      uint32_t handled);
std::string PaintedLine(uint32_t tick);

// True for the events that only describe what the window saw (mouse, painted): a replay of the
// session writes none of them.
bool IsDiagnosticEvent(const std::string& event);

}  // namespace solvane::practice
