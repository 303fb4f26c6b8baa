#include "specdef/dialogs/ProductCatalogue.h"

#include "resources/strings/LinkDialogStringIds.h"

#include <array>

using SpecialDefine::SNLProp;

namespace kvq::specdef {

namespace {

using Values = std::array<float, 6> SNLProp::*;

// A catalogue column's destination: a value family of the block and the rows (0 U1 … 5 R3) it fills.
struct Destination {
  int typeCode;
  const wchar_t* column;
  Values values;
  std::vector<int> rows;
};

const std::vector<ProductCatalogue>& Catalogues() {
  static const std::vector<ProductCatalogue> catalogues{
      {3,
       "SELECT COUNT(*) FROM ISOLATOR01",
       "SELECT A*.001 AS A_, * FROM ISOLATOR01",
       {{L"type", kStrCatalogueProductModel},
        {L"Kv0", kStrCatalogueVerticalInitialStiffness},
        {L"Kvt", kStrCatalogueTensileStiffness},
        {L"A_", kStrCatalogueSectionArea},
        {L"Kh0", kStrCatalogueHorizontalInitialStiffness},
        {L"Qd", kStrCatalogueHorizontalYieldForce},
        {L"Keq100", kStrCatalogueEquivalentStiffness100},
        {L"Heq100", kStrCatalogueEquivalentDamping100},
        {L"Kd", kStrCataloguePostYieldStiffness100},
        {L"Kyr", kStrCataloguePostYieldStiffnessRatio},
        {L"Keq50", kStrCatalogueEquivalentStiffness50},
        {L"Heq50", kStrCatalogueEquivalentDamping50},
        {L"Kd50", kStrCataloguePostYieldStiffness50},
        {L"Keq250", kStrCatalogueEquivalentStiffness250},
        {L"Kd250", kStrCataloguePostYieldStiffness250},
        {L"Heq250", kStrCatalogueEquivalentDamping250}}},
      {2,
       "SELECT COUNT(*) FROM DAMPER01",
       "SELECT * FROM DAMPER01",
       {{L"type", kStrCatalogueDamperModel},
        {L"Keu1", kStrCatalogueEffectiveStiffness},
        {L"Ceu1", kStrCatalogueEffectiveDamping},
        {L"c", kStrCatalogueDamping},
        {L"K", kStrCatalogueStiffness},
        {L"alphamin", kStrCatalogueLowestDampingExponent},
        {L"alphamax", kStrCatalogueHighestDampingExponent},
        {L"length", kStrCatalogueLengthL},
        {L"vmin", kStrCatalogueLowestVelocity},
        {L"vmax", kStrCatalogueHighestVelocity}}},
      {8,
       "SELECT COUNT(*) FROM BRB01",
       "SELECT 1.2*Fd/Sd*1000 AS Ke__, 1.2*Fd/Sd*1000 AS K__, * FROM BRB01",
       {{L"type", kStrCatalogueBrbModel},
        {L"Ke__", kStrCatalogueEffectiveStiffnessOneLine},
        {L"Kc", kStrCatalogueEffectiveDampingOneLine},
        {L"K__", kStrCatalogueStiffness},
        {L"Fd", kStrCatalogueYieldForce},
        {L"Kyr", kStrCataloguePostYieldStiffnessRatio},
        {L"Rd", kStrCatalogueYieldExponent},
        {L"L", kStrCatalogueLength},
        {L"Sd", kStrCatalogueYieldDisplacement},
        {L"Fu", kStrCatalogueUltimateForce},
        {L"Su", kStrCatalogueUltimateDisplacement}}},
      {6,
       "SELECT COUNT(*) FROM wen01",
       "SELECT Fd/Sd*1000 AS Ke__, Fd/Sd*1000 AS K__, * FROM wen01",
       {{L"type", kStrCatalogueModel},
        {L"Ke__", kStrCatalogueEffectiveStiffnessOneLine},
        {L"Kc", kStrCatalogueEffectiveDampingOneLine},
        {L"K__", kStrCatalogueStiffness},
        {L"Fd", kStrCatalogueYieldForce},
        {L"Kyr", kStrCataloguePostYieldStiffnessRatio},
        {L"Rd", kStrCatalogueYieldExponent},
        {L"Sd", kStrCatalogueYieldDisplacement},
        {L"Fu", kStrCatalogueUltimateForce},
        {L"Su", kStrCatalogueUltimateDisplacement}}},
  };
  return catalogues;
}

const std::vector<Destination>& Destinations() {
  static const std::vector<Destination> destinations{
      {2, L"Keu1", &SNLProp::ke, {0}},
      {2, L"Ceu1", &SNLProp::ce, {0}},
      {2, L"K", &SNLProp::k, {0}},
      {2, L"c", &SNLProp::p2, {0}},
      {2, L"alphamin", &SNLProp::p3, {0}},
      {8, L"Ke__", &SNLProp::ke, {0}},
      {8, L"Kc", &SNLProp::ce, {0}},
      {8, L"K__", &SNLProp::k, {0}},
      {8, L"Fd", &SNLProp::p2, {0}},
      {8, L"Kyr", &SNLProp::p3, {0}},
      {8, L"Rd", &SNLProp::p4, {0}},
      {6, L"Ke__", &SNLProp::ke, {1, 2}},
      {6, L"Kc", &SNLProp::ce, {1, 2}},
      {6, L"K__", &SNLProp::k, {1, 2}},
      {6, L"Fd", &SNLProp::p2, {1, 2}},
      {6, L"Kyr", &SNLProp::p3, {1, 2}},
      {6, L"Rd", &SNLProp::p4, {1, 2}},
      {3, L"Kv0", &SNLProp::ke, {0}},
      {3, L"Kv0", &SNLProp::k, {0}},
      {3, L"Kvt", &SNLProp::p2, {0}},
      {3, L"A_", &SNLProp::p3, {0}},
      {3, L"Kh0", &SNLProp::k, {1, 2}},
      {3, L"Qd", &SNLProp::p2, {1, 2}},
      {3, L"Keq100", &SNLProp::ke, {1, 2}},
      {3, L"Kyr", &SNLProp::p3, {1, 2}},
  };
  return destinations;
}

}  // namespace

const ProductCatalogue* CatalogueOf(int typeCode) {
  for (const ProductCatalogue& catalogue : Catalogues())
    if (catalogue.typeCode == typeCode) return &catalogue;
  return nullptr;
}

void TakeProductValue(int typeCode, const std::wstring& column, float value, SNLProp& block) {
  for (const Destination& d : Destinations())
    if (d.typeCode == typeCode && column == d.column)
      for (int row : d.rows) (block.*d.values)[static_cast<size_t>(row)] = value;
}

void SetProductFlags(int typeCode, SNLProp& block) {
  const int rows = typeCode == 3 ? 3 : typeCode == 2 || typeCode == 8 ? 1 : 0;
  for (size_t r = 0; r < static_cast<size_t>(rows); ++r) {
    block.dofActive[r] = 1;
    block.dofNonlinear[r] = 1;
  }
}

}  // namespace kvq::specdef
