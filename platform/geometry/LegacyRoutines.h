#pragma once
// Older polygon routines on 1-based arrays (element 0 unused), kept for the callers that still
// address them this way.

// Position of a point relative to a polygon of count points x[1..count], y[1..count] (loops > 1
// are read as one outline of count points). code: 0 outside, 1 inside, 2 on the boundary within
// tol. Returns code.
int geonewdaidongdianquanliwaizcx(double px, double py, int loops, const double* x, const double* y, int count,
                                  double tol, int& code);

// Outline offset of the closed polygon x[1..count], y[1..count] by distance (positive grows it),
// mitred corners. The first resulting outline goes to outX[1..], outY[1..] (room for capacity
// points) and its point count to outCount. Returns the number of outlines produced, 0 when the
// offset leaves nothing or the first outline does not fit.
int geotaizhuihuazcx(const double* x, const double* y, int count, double distance, int capacity, double* outX,
                     double* outY, int& outCount);

// Nodal forces of a uniform pressure over the triangles of a skin: points x[1..count], y[1..count],
// z[1..count] (mm) and triangleCount triangles whose corners are the points first[k], second[k],
// third[k] (k = 1..triangleCount, indexes from 1). Each triangle's area goes in equal thirds to its
// corners, in m². Mode 1: out1, out2, out3 [1..count] get the x, y, z forces of the pressure
// `pressure` pushing against each triangle's normal (right-hand rule of its corner order). Mode 2:
// out3 gets the z forces of `pressure` acting straight down per area of the surface, out1 and out2
// are 0. Forces are kN for a pressure in kN/m². A triangle with an index outside 1..count or no area
// carries nothing. Returns the number of triangles that carried the pressure; -1 (outputs untouched)
// for another mode.
int geomengpihezaizcx(double pressure, int mode, int count, const double* x, const double* y, const double* z,
                      int triangleCount, const int* first, const int* second, const int* third, double* out1,
                      double* out2, double* out3);

// The rectangle of least area that encloses the points x[1..count], y[1..count]: its four corners
// counter-clockwise into rectX[1..4], rectY[1..4]. The side from the first corner to the second
// lies along an edge of the points' convex hull. Returns 1, or 0 with nothing written when the
// points enclose no area (fewer than three of them off one line).
int geominrectzcx(const double* x, const double* y, int count, double* rectX, double* rectY);

// Convex hull of the points x[1..count], y[1..count] (geConvexHull): counter-clockwise into
// hullX[1..], hullY[1..], which need room for count points (a hull never has more). Fewer than
// three distinct points come back as they are, sorted by x then y. Returns the hull's point count.
int geoduodiantubaozcx(const double* x, const double* y, int count, double* hullX, double* hullY);

// Removes from the closed polygon x[1..count], y[1..count], in place, every point that lies within
// tol of the line through the points before and after it (a point on a straight run, a repeated
// point, the tip of a spike that folds back along its own line), until no point is left to remove;
// when the two neighbours are one point, the distance to that point counts. The points keep their
// order from the first one left. Two points are always kept. Returns the count.
int geoqudiaopingmianxianshangdianzcx(double* x, double* y, int count, double tol);

// Polygon A (xA[1..countA]) less polygon B (xB[1..countB]): each piece's outline (counter-clockwise)
// followed by its holes (clockwise), one ring after the other into outX[1..], outY[1..]; ends[k]
// (k = 1..) is the position of ring k's last point. A point closer than tol to the point kept
// before it is dropped, and so is a ring left with fewer than three points. Returns the number of
// rings (0 when nothing is left), or -1 with nothing written when they need more than
// pointCapacity points or endCapacity rings.
int geonewmianjianmianzcx(const double* xA, const double* yA, int countA, const double* xB, const double* yB,
                          int countB, double tol, double* outX, double* outY, int pointCapacity, int* ends,
                          int endCapacity);

// The most points and pieces geo2013miantupoufenxianzcx serves.
constexpr int kPolygonPiecesMaxPoints = 999;
constexpr int kPolygonPiecesMaxPieces = 99;
// Answers of geo2013miantupoufenxianzcx other than a piece count.
constexpr int kPolygonPiecesNotSplit = 0;        // fewer than three points, no area, or a crossing outline
constexpr int kPolygonPiecesTooManyPoints = -1;  // more than kPolygonPiecesMaxPoints points
constexpr int kPolygonPiecesTooManyPieces = -2;  // more than kPolygonPiecesMaxPieces pieces

// Splits the plan polygon x[1..count], y[1..count] (one loop, in either sense) into convex pieces
// of three or four of its own points, no point added (geSplit::SplitPolygon). Piece k (k = 1..)
// has cornerCounts[k] corners, corner j (j = 1..) at cornerX[4 * (k - 1) + j], cornerY[...], in
// the polygon's own sense; the arrays need room for kPolygonPiecesMaxPieces pieces (index 0
// unused). Returns the number of pieces, or one of the answers above with nothing written.
int geo2013miantupoufenxianzcx(const double* x, const double* y, int count, int* cornerCounts, double* cornerX,
                               double* cornerY);
