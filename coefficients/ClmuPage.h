#pragma once
// The effective-length page: its view mode, entering it, its redraw hook and its labels.

namespace kvq::coefficients {

// Which values the labels show (bits of ClmuLabels.h); 1 at load, kept across visits of the page.
int& ClmuViewMode();
// Enters the page unless it is open: mode "VORN_COLMU", the store loaded and completed with the
// automatic values, natural floors in the floor list, the view drawn.
void EnterClmuPage();
// The page's redraw hook: the current natural floor in plan or 3D, then its labels.
void RedrawClmuView();
// The labels of natural floor n (0: the current floor); a mode other than 255 replaces the view mode.
void DrawClmuLabels(int floor, int mode);

inline constexpr int kKeepClmuViewMode = 255;

}  // namespace kvq::coefficients
