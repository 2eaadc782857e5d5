#pragma once

namespace solvane {

// Puts every process-wide value of the table reader back to its start-up state: the search
// state, BlankTableState rebuilt, LastTableState, TableCards, ElementImages, SnapshotBitmap,
// MatchTolerance 0 and the engine's click point. For a new run of the reader and for tests;
// settings and the play flags are the caller's.
void ResetReaderState();

}  // namespace solvane
