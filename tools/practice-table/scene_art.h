#pragma once

// The painters of the parts of a window picture, one file each. Positions come from the scene
// and the layout, so every part lands where the reader looks.

#include "tools/practice-table/painter.h"
#include "tools/practice-table/scene.h"

namespace solvane::practice {

// Frame, tab strip, toolbar and the site bar with the home icon; leaves the content alone.
void DrawBrowserChrome(Painter& painter, const Scene& scene);
// The top-left corner of the home icon (template 988) in window coordinates.
Point HomeIconCorner(const Scene& scene);

// The page behind the game, the seats and the table with both anchor pieces.
void DrawGameBackground(Painter& painter, const Scene& scene);
void DrawTable(Painter& painter, const Scene& scene);

// The seven card places.
void DrawCards(Painter& painter, const Scene& scene);

// Action buttons, row marker, dialogs and the yellow button, as the scene shows them.
void DrawActionButtons(Painter& painter, const Scene& scene);
void DrawDialog(Painter& painter, const Scene& scene);
void DrawYellowButton(Painter& painter, const Scene& scene);

// A whole window without a game: a desktop or a text document.
void DrawNoGameWindow(Painter& painter, const Scene& scene);

}  // namespace solvane::practice
