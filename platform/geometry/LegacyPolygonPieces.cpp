// The 1-based polygon split of the older callers, over the polygon splitter.
#include "geometry/LegacyRoutines.h"
#include "geometry/PolygonSplitter.h"

#include <vector>

int geo2013miantupoufenxianzcx(const double* x, const double* y, int count, int* cornerCounts, double* cornerX,
                               double* cornerY) {
  if (count > kPolygonPiecesMaxPoints) return kPolygonPiecesTooManyPoints;
  if (count < 3) return kPolygonPiecesNotSplit;
  const std::vector<double> xs(x + 1, x + 1 + count);
  const std::vector<double> ys(y + 1, y + 1 + count);
  std::vector<std::vector<int>> pieces;
  if (geSplit::SplitPolygon(xs, ys, pieces) != geSplit::SplitStatus::kDone) return kPolygonPiecesNotSplit;
  if (pieces.size() > static_cast<std::size_t>(kPolygonPiecesMaxPieces)) return kPolygonPiecesTooManyPieces;
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    cornerCounts[k + 1] = static_cast<int>(pieces[k].size());
    for (std::size_t j = 0; j < pieces[k].size(); ++j) {
      const std::size_t at = 4 * k + j + 1;
      cornerX[at] = xs[static_cast<std::size_t>(pieces[k][j])];
      cornerY[at] = ys[static_cast<std::size_t>(pieces[k][j])];
    }
  }
  return static_cast<int>(pieces.size());
}
