#pragma once
// The mesh of one plate (wall or slab): its mesh points, its triangular and quadrilateral faces with
// the surface loads on each face, and seven integer values of the mesher (the opening corners and the
// spring direction). The meshers fill it and attach it to the plate through a shared reference;
// copies of the plate share it.
#include "model/CaseLoad.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class CPLoadPn;

namespace kvq::model {

struct MeshPoint {
  int32_t nodeId = 0;  // 0 for a mesh point that is no node of the model
  int32_t pointValue = 0;
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  int32_t springStiffness = 0;  // the point's soil-spring stiffness, kN/m, a whole number as archived
};

// A panel load on a face under a load case; the load is a record of the load container.
using FaceLoad = CaseLoad<CPLoadPn>;
using FaceLoadList = std::vector<FaceLoad>;

struct MeshFace {
  int16_t pointCount = 0;           // 3 or 4
  std::array<int16_t, 4> points{};  // numbers of its points, from 1; the fourth 0 for a triangle
  int16_t faceValue = 0;
  std::shared_ptr<FaceLoadList> loads;  // none until a load is attached; copies of a face share it
};

}  // namespace kvq::model

class CPSup {
 public:
  // True when a component of the spring direction is not 0.
  bool HasSpringDirection() const;

  std::vector<kvq::model::MeshPoint> points;  // numbered from 1 in list order
  std::vector<kvq::model::MeshFace> faces;    // numbered from 1 in list order
  // Point numbers of an opening's corners, as the mesher records them: bottom-left, bottom-right,
  // top-left, top-right (0 where none is recorded).
  std::array<int32_t, 4> openingCorners{};
  std::array<int32_t, 3> springDirection{};   // of the soil springs, whole numbers as archived
};

// The recorded opening-corner points in order round the opening: bottom-left, bottom-right,
// top-right, top-left.
inline std::array<int32_t, 4> OpeningCornersAround(const CPSup& mesh) {
  return {mesh.openingCorners[0], mesh.openingCorners[1], mesh.openingCorners[3], mesh.openingCorners[2]};
}

// The whole number a mesh keeps for a soil-spring value: the nearest one, held within the int32
// range (not-a-number gives 0).
int32_t MeshWholeNumber(double value);

// The plan area of face number (from 1), mm²; 0 for a number outside the faces.
float MeshFaceArea(const CPSup& mesh, int faceNumber);

// The mean plan position of the points of face number; x and y start at 0 and stay 0 for a number
// outside the faces.
void MeshFaceCentroid(const CPSup& mesh, int faceNumber, float& x, float& y);
