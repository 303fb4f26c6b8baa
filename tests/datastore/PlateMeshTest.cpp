/*
 * Checks the rounding of spring values and the centroid and plan area of mesh faces. Faces are
 * numbered from 1 in the order of the face list, and a face names its corners by point numbers
 * that also start at 1. The geometry tests share one mesh of a square and a triangle, whose
 * results can be worked out by hand.
 */
#include "model/PlateMesh.h"

#include <gtest/gtest.h>

#include <limits>

using namespace kvq::model;

namespace {

// A square of side 1000 (points 1..4) and a triangle on three of its corners.
CPSup SquareAndTriangle() {
  CPSup mesh;
  mesh.points = {{11, 0, 0.0f, 0.0f, 0.0f, 0},
                 {12, 0, 1000.0f, 0.0f, 0.0f, 0},
                 {13, 0, 1000.0f, 1000.0f, 0.0f, 0},
                 {0, 0, 0.0f, 1000.0f, 0.0f, 0}};
  MeshFace square;
  square.pointCount = 4;
  square.points = {1, 2, 3, 4};
  MeshFace triangle;
  triangle.pointCount = 3;
  // With a pointCount of 3 the fourth slot is unused; 0 names no point.
  triangle.points = {1, 2, 3, 0};
  mesh.faces = {square, triangle};
  return mesh;
}

TEST(PlateMesh, NewMeshIsEmpty) {
  CPSup mesh;
  EXPECT_TRUE(mesh.points.empty());
  EXPECT_TRUE(mesh.faces.empty());
  EXPECT_EQ(mesh.openingCorners, (std::array<int32_t, 4>{}));
  EXPECT_FALSE(mesh.HasSpringDirection());
  MeshFace face;
  EXPECT_EQ(face.loads, nullptr);
}

// Soil-spring values are kept as the nearest whole number within the int32 range; a direction
// counts when a component is not 0.
TEST(PlateMesh, SpringValuesAreKeptAsTheNearestWholeNumberInRange) {
  EXPECT_EQ(MeshWholeNumber(1499.5), 1500);
  // Halves go away from zero. Values beyond int32 stop at its limits and NaN gives 0, since
  // converting either directly to an integer is undefined in C++.
  EXPECT_EQ(MeshWholeNumber(-0.5), -1);
  EXPECT_EQ(MeshWholeNumber(-0.49), 0);
  EXPECT_EQ(MeshWholeNumber(1e12), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(MeshWholeNumber(-1e12), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(MeshWholeNumber(std::numeric_limits<double>::quiet_NaN()), 0);
  CPSup mesh;
  mesh.springDirection = {0, 0, -1};
  EXPECT_TRUE(mesh.HasSpringDirection());
}

TEST(PlateMesh, FaceCentroidIsTheMeanOfItsPoints) {
  const CPSup mesh = SquareAndTriangle();
  float x = -1.0f, y = -1.0f;
  MeshFaceCentroid(mesh, 1, x, y);
  EXPECT_FLOAT_EQ(x, 500.0f);
  EXPECT_FLOAT_EQ(y, 500.0f);
  MeshFaceCentroid(mesh, 2, x, y);
  EXPECT_FLOAT_EQ(x, 2000.0f / 3.0f);
  EXPECT_FLOAT_EQ(y, 1000.0f / 3.0f);
}

TEST(PlateMesh, FaceAreaIsThePlanAreaWhicheverWayTheFaceRuns) {
  CPSup mesh = SquareAndTriangle();
  EXPECT_FLOAT_EQ(MeshFaceArea(mesh, 1), 1.0e6f);
  EXPECT_FLOAT_EQ(MeshFaceArea(mesh, 2), 5.0e5f);
  // Run the other way, the corners give a signed area of -1.0e6; the result has to be its
  // magnitude.
  mesh.faces[0].points = {4, 3, 2, 1};
  EXPECT_FLOAT_EQ(MeshFaceArea(mesh, 1), 1.0e6f);
}

TEST(PlateMesh, FaceNumbersOutsideTheMeshGiveZero) {
  const CPSup mesh = SquareAndTriangle();
  for (int number : {0, -1, 3}) {
    // Starting from -1 shows that the outputs are set to 0 and not merely left alone.
    float x = -1.0f, y = -1.0f;
    MeshFaceCentroid(mesh, number, x, y);
    EXPECT_EQ(MeshFaceArea(mesh, number), 0.0f) << number;
    EXPECT_EQ(x, 0.0f) << number;
    EXPECT_EQ(y, 0.0f) << number;
  }
}

TEST(PlateMesh, DamagedFaceUsesOnlyThePointsItCanName) {
  CPSup mesh = SquareAndTriangle();
  mesh.faces[0].pointCount = 9;          // more than a face holds
  // Points 1, 2 and 3 remain usable, so the square is measured as the triangle: x is (0 + 1000 +
  // 1000) / 3 and the area is half the square's.
  mesh.faces[0].points = {1, 2, 3, 99};  // a point the mesh does not have
  float x = 0.0f, y = 0.0f;
  MeshFaceCentroid(mesh, 1, x, y);
  EXPECT_FLOAT_EQ(x, 2000.0f / 3.0f);
  EXPECT_FLOAT_EQ(y, 1000.0f / 3.0f);
  EXPECT_FLOAT_EQ(MeshFaceArea(mesh, 1), 5.0e5f);
}

}  // namespace
