#pragma once
// Sections for tests of the section views and of the exporters' section shapes: a section from a
// kind and its values, and a fixture that installs a few rolled shapes with round dimensions as
// the section tables for the test's life.
#include "geometry/GeSect.h"
#include "geometry/SteelShapes.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

namespace kvqtest {

inline geSect TestSection(int kind, std::array<double, geShape::kValueCount> values, std::wstring name = L"") {
  return geSect(geShape(kind, values), std::move(name));
}

class RolledShapesFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    auto table = std::make_shared<geSteelShapeTable>();
    using Family = geSteelShape::Family;
    table->Add({L"I20a", Family::kI, L"", 200, 100, 7, 11.4, 9, 4.5});
    table->Add({L"HN300", Family::kH, L"", 300, 150, 6.5, 9, 13});
    table->Add({L"[20a", Family::kChannel, L"", 200, 73, 7, 11, 11, 5.5});
    table->Add({L"L100x10", Family::kAngle, L"", 0, 100, 10, 0, 12, 4});
    table->Add({L"D219x8", Family::kPipe, L"", 219, 0, 8});
    table->Add({L"T100", Family::kT, L"", 100, 200, 8, 12, 13});
    geSetSteelShapeTables(table, nullptr);
  }
  void TearDown() override { geSetSteelShapeTables(nullptr, nullptr); }
};

}  // namespace kvqtest
