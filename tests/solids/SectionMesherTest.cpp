// The host's section meshers: outline points kept as the first nodes, structured quadrilaterals
// for four-sided outlines, triangles otherwise, counter-clockwise elements and the work limits.
#include "geometry/SectionMesher.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

double SignedArea(const SectionMesh& mesh, const std::vector<int32_t>& element) {
  double sum = 0;
  for (std::size_t k = 0; k < element.size(); ++k) {
    int a = element[k] - 1, b = element[(k + 1) % element.size()] - 1;
    sum += mesh.x[a] * mesh.y[b] - mesh.x[b] * mesh.y[a];
  }
  return sum / 2;
}

SectionMeshStatus MeshOf(const std::vector<double>& x, const std::vector<double>& y, SectionMesh& mesh) {
  return geoloubanwanggezcx_c(100000, 10000).Mesh(1, static_cast<int>(x.size()), x.data(), y.data(), mesh);
}

// A 600 × 300 rectangle divided 2 × 2 along its sides, as the solid splits give it.
TEST(SectionMesherTest, AFourSidedOutlineBecomesAGridOfQuadrilaterals) {
  const std::vector<double> x{-300, 0, 300, 300, 300, 0, -300, -300}, y{-150, -150, -150, 0, 150, 150, 150, 0};
  SectionMesh mesh;
  ASSERT_EQ(MeshOf(x, y, mesh), SectionMeshStatus::kDone);
  ASSERT_EQ(mesh.NodeCount(), 9);
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(mesh.outlinePoint[k], k + 1);
    EXPECT_EQ(mesh.x[k], x[k]);
  }
  EXPECT_EQ(mesh.outlinePoint[8], 0);
  EXPECT_DOUBLE_EQ(mesh.x[8], 0);
  EXPECT_DOUBLE_EQ(mesh.y[8], 0);
  ASSERT_EQ(mesh.elements.size(), 4u);
  EXPECT_EQ(mesh.elements[0], (std::vector<int32_t>{1, 2, 9, 8}));
  double area = 0;
  for (const auto& element : mesh.elements) {
    EXPECT_GT(SignedArea(mesh, element), 0);
    area += SignedArea(mesh, element);
  }
  EXPECT_DOUBLE_EQ(area, 600.0 * 300.0);
  // A clockwise outline gives the same mesh with its elements still counter-clockwise.
  SectionMesh reversed;
  std::vector<double> rx(x.rbegin(), x.rend()), ry(y.rbegin(), y.rend());
  ASSERT_EQ(MeshOf(rx, ry, reversed), SectionMeshStatus::kDone);
  for (const auto& element : reversed.elements) EXPECT_GT(SignedArea(reversed, element), 0);
}

TEST(SectionMesherTest, UnevenSideDivisionsKeepTheirPointsInTheGrid) {
  // A wall section 200 wide and 3000 high whose faces carry an opening's sill and head points.
  std::vector<double> x{100, -100, -100, -100, -100, 100, 100, 100}, y{0, 0, -500, -2100, -3000, -3000, -2100, -500};
  SectionMesh mesh;
  ASSERT_EQ(MeshOf(x, y, mesh), SectionMeshStatus::kDone);
  ASSERT_EQ(mesh.elements.size(), 3u);
  for (const auto& element : mesh.elements) EXPECT_EQ(element.size(), 4u);
  EXPECT_EQ(mesh.NodeCount(), 8);
}

TEST(SectionMesherTest, OtherOutlinesAreTriangulatedOnTheirPoints) {
  // An L shape: six corners.
  const std::vector<double> x{0, 600, 600, 200, 200, 0}, y{0, 0, 200, 200, 600, 600};
  SectionMesh mesh;
  ASSERT_EQ(MeshOf(x, y, mesh), SectionMeshStatus::kDone);
  EXPECT_EQ(mesh.NodeCount(), 6);
  ASSERT_EQ(mesh.elements.size(), 4u);
  double area = 0;
  for (const auto& element : mesh.elements) {
    ASSERT_EQ(element.size(), 3u);
    EXPECT_GT(SignedArea(mesh, element), 0);
    area += SignedArea(mesh, element);
  }
  EXPECT_DOUBLE_EQ(area, 600.0 * 200 + 200.0 * 400);
  // The same input gives the same mesh.
  SectionMesh again;
  MeshOf(x, y, again);
  EXPECT_EQ(again.elements, mesh.elements);
}

TEST(SectionMesherTest, OutlinesBeyondTheWorkArraysOrWithoutAreaAreRefused) {
  // 600 parts on each long side and 2 on each short one: 1200 quadrilaterals exceed the 500 elements.
  std::vector<double> x, y;
  for (int k = 0; k < 600; ++k) x.push_back(k), y.push_back(0);
  x.push_back(600), y.push_back(0);
  x.push_back(600), y.push_back(1);
  for (int k = 600; k > 0; --k) x.push_back(k), y.push_back(2);
  x.push_back(0), y.push_back(2);
  x.push_back(0), y.push_back(1);
  SectionMesh mesh;
  EXPECT_EQ(MeshOf(x, y, mesh), SectionMeshStatus::kTooLarge);
  EXPECT_EQ(mesh.NodeCount(), 0);
  EXPECT_EQ(MeshOf({0, 1, 2}, {0, 0, 0}, mesh), SectionMeshStatus::kBadOutline);
  EXPECT_EQ(MeshOf({0, 1}, {0, 1}, mesh), SectionMeshStatus::kBadOutline);
}

TEST(SectionMesherTest, ACircleIsMeshedInRingsWithinTheLimits) {
  std::vector<CircleMeshElement> elements;
  // Radius 300, size 300: one ring of triangles, 8 sectors.
  ASSERT_EQ(Yuanzhuwghf(300, 300, elements), SectionMeshStatus::kDone);
  ASSERT_EQ(elements.size(), 8u);
  EXPECT_EQ(elements[0].x.size(), 3u);
  EXPECT_DOUBLE_EQ(std::hypot(elements[0].x[1], elements[0].y[1]), 300);
  // Radius 400, size 200: two rings, 16 sectors; the outer ring of quadrilaterals.
  ASSERT_EQ(Yuanzhuwghf(200, 400, elements), SectionMeshStatus::kDone);
  ASSERT_EQ(elements.size(), 32u);
  EXPECT_EQ(elements[16].x.size(), 4u);
  double area = 0;
  for (const auto& e : elements)
    for (std::size_t k = 0; k < e.x.size(); ++k) {
      std::size_t n = (k + 1) % e.x.size();
      area += (e.x[k] * e.y[n] - e.x[n] * e.y[k]) / 2;
    }
  EXPECT_GT(area, 0.97 * 3.14159 * 400 * 400);
  EXPECT_EQ(Yuanzhuwghf(10, 5000, elements), SectionMeshStatus::kTooLarge);
  EXPECT_TRUE(elements.empty());
  EXPECT_EQ(Yuanzhuwghf(0, 300, elements), SectionMeshStatus::kBadOutline);
}

}  // namespace
