#include "specdef/dialogs/ProductCatalogue.h"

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
       {{L"type", L"产品型号"},
        {L"Kv0", L"竖向初始\r\n刚度(kN/m)"},
        {L"Kvt", L"抗拉刚度\nKt(kN/m)"},
        {L"A_", L"截面积\nA(m2)"},
        {L"Kh0", L"水平初始\n刚度(kN/m)"},
        {L"Qd", L"水平屈\n服力(kN)"},
        {L"Keq100", L"100%等效\n刚度(kN/m)"},
        {L"Heq100", L"100%等效\n阻尼比(%)"},
        {L"Kd", L"100%屈服后\n水平刚度(kN/m)"},
        {L"Kyr", L"屈服后\n刚度比"},
        {L"Keq50", L"50%等效\n刚度(kN/m)"},
        {L"Heq50", L"50%等效\n阻尼比(%)"},
        {L"Kd50", L"50%屈服后\n水平刚度(kN/m)"},
        {L"Keq250", L"250%等效\n刚度(kN/m)"},
        {L"Kd250", L"250%屈服后\n水平刚度kN/m)"},
        {L"Heq250", L"250%等效\n阻尼比(%)"}}},
      {2,
       "SELECT COUNT(*) FROM DAMPER01",
       "SELECT * FROM DAMPER01",
       {{L"type", L"阻尼器型号"},
        {L"Keu1", L"有效\n刚度(kN/m)"},
        {L"Ceu1", L"有效\n阻尼(kN.s/m)"},
        {L"c", L"阻尼\n(kN.s/m)"},
        {L"K", L"刚度\n(kN/m)"},
        {L"alphamin", L"阻尼指数下限"},
        {L"alphamax", L"阻尼指数上限"},
        {L"length", L"长度L(mm)"},
        {L"vmin", L"最低速度"},
        {L"vmax", L"最高速度"}}},
      {8,
       "SELECT COUNT(*) FROM BRB01",
       "SELECT 1.2*Fd/Sd*1000 AS Ke__, 1.2*Fd/Sd*1000 AS K__, * FROM BRB01",
       {{L"type", L"BRB型号"},
        {L"Ke__", L"有效刚度\n(kN/m)"},
        {L"Kc", L"有效阻尼\n(kN.s/m)"},
        {L"K__", L"刚度\n(kN/m)"},
        {L"Fd", L"屈服力\n(kN)"},
        {L"Kyr", L"屈服后\n刚度比"},
        {L"Rd", L"屈服指数"},
        {L"L", L"长度(mm)"},
        {L"Sd", L"屈服位移\n(mm)"},
        {L"Fu", L"极限力\n(kN)"},
        {L"Su", L"极限位移\n(mm)"}}},
      {6,
       "SELECT COUNT(*) FROM wen01",
       "SELECT Fd/Sd*1000 AS Ke__, Fd/Sd*1000 AS K__, * FROM wen01",
       {{L"type", L"型号"},
        {L"Ke__", L"有效刚度\n(kN/m)"},
        {L"Kc", L"有效阻尼\n(kN.s/m)"},
        {L"K__", L"刚度\n(kN/m)"},
        {L"Fd", L"屈服力\n(kN)"},
        {L"Kyr", L"屈服后\n刚度比"},
        {L"Rd", L"屈服指数"},
        {L"Sd", L"屈服位移\n(mm)"},
        {L"Fu", L"极限力\n(kN)"},
        {L"Su", L"极限位移\n(mm)"}}},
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
