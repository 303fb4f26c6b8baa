#include "host/Color.h"

// The configured colours; the host's drawing shows them on a black background.
const hoxColor hoxColor::ColorCFG[kConfiguredCount] = {
    {0, 0, 0},        // 0 black
    {255, 0, 0},      // 1 red
    {255, 255, 0},    // 2 yellow
    {0, 255, 0},      // 3 green
    {0, 255, 255},    // 4 cyan
    {0, 0, 255},      // 5 blue
    {255, 0, 255},    // 6 magenta
    {255, 255, 255},  // 7 white
    {128, 128, 128},  // 8 grey
    {64, 128, 255},   // 9 light blue: wall openings, local axis 3
    {0, 192, 64},     // 10 green: walls, local axis 2
    {255, 192, 0},    // 11 amber: beams
    {255, 64, 64},    // 12 light red: local axis 1
    {192, 96, 255},   // 13 violet: braces
    {0, 208, 208},    // 14 teal: columns
    {255, 255, 160},  // 15 pale yellow: nodes
};
