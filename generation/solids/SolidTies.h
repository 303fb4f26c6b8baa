#pragma once
// Tying the line and shell model into solids: a model node inside a member's solid is linked to
// the elements that hold it, and the nodes of one member's faces that lie on a face of another
// member's solid are restrained to that face (the store's surface restraints).
#include "model/solid/SupSolid.h"

#include <cstdint>
#include <set>
#include <vector>

class CPDataSS;
class CPGJ;

// Links node to the elements of member's solid that hold it (a node on the plane between two
// elements to both), under the node and under its link node. A supported, restrained node instead
// becomes the link node of the base-face nodes of those elements (a column's end face j, a wall's
// bottom). Nothing happens for a member without solid.
void TieNodeToSolid(CPDataSS& store, int32_t node, const CPGJ& member);

// Restrains every node of faces to the face of solid that holds it, where a face list of solid
// (of the given kinds; every kind when kinds is null) lies in the plane of faces: within 0.03 in
// the normal and 5 mm (wide: 0.1 and 20 mm). A node already restrained, or a node of the matched
// list itself, is left alone. 1 when a node of faces lay on a face, else 0.
int32_t MatchFacesToSolid(CPDataSS& store, const std::vector<kvq::model::SolidFace>& faces, const CPSupSolid& solid,
                          const std::set<int32_t>* kinds, bool wide);

// 1 when the planes fitted through the two point lists have the same or the opposite normal (each
// component within normalTolerance) and the second point of the second list lies within
// distanceTolerance of the first plane; 0 otherwise, and for lists of fewer than three points or
// without area.
int32_t ArePolygonsCoplanar(int count1, const double* x1, const double* y1, const double* z1, int count2,
                            const double* x2, const double* y2, const double* z2, double normalTolerance,
                            double distanceTolerance);
