#pragma once

#include <string>
#include <string_view>

#include "tools/practice-table/scene.h"

namespace solvane::practice {

// A scene as text, one "key value ..." line per setting ('#' starts a comment):
//   kind table|panel|none      view desktop|document      window W H      content X Y
//   shown <26 of X and .>      hide157 0|1                 bet teal|brown plain|light
//   call brown|light           check plain|light           fold plain|light
//   yellow gold|pale|lemon     marker cream|dark           cards C0 C1 C2 C3 C4 C5 C6
//   noise N SEED               opponents N
// Keys left out keep the defaults of Scene.
std::string FormatScene(const Scene& scene);

// Reads a scene from text. On failure returns false and sets error to one line naming the line
// number; the scene is then unspecified. A scene that reads cleanly but cannot be drawn is
// refused with ValidateScene's reason.
bool ParseScene(std::string_view text, Scene& scene, std::string& error);

// "ah", "t.", ".."; the card letters of the command line.
std::string CardText(const CardFace& face);

}  // namespace solvane::practice
