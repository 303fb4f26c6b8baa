#pragma once
// What the export reads of a section beyond its area and inertia: elastic and plastic section
// moduli, and the rolled shape behind a section of the section tables.
#include "geometry/GeSect.h"
#include "geometry/SteelShapes.h"

// Elastic section moduli (mm³): Ic over the largest distance of the outline from the centroid
// across the height (bending about x), Ic2 over the largest distance across the width. Round kinds
// take the diameter; 0 for an invalid shape.
double geSectWc(const geSect& section);
double geSectWc2(const geSect& section);
// Plastic section moduli (mm³): about the axis parallel to x (resp. y) that splits the area into
// equal halves, the sum of the halves' first moments. Round kinds take the closed form
// (d³ − bore³) / 6; 0 for an invalid shape.
double geSectWp(const geSect& section);
double geSectWp2(const geSect& section);
// The rolled shape of a kind-26 section, found by the section's name in the section tables; null
// for any other kind or a name the tables do not hold.
const geSteelShape* geSectRolledShape(const geSect& section);
