#pragma once
// The catalogue of link products in the product database: for dampers (2), isolation bearings (3),
// Wen elements (6) and buckling-restrained braces (8) the table, its two queries, the columns shown
// with their headers, and where a product's values go in a link-property block.
#include "specrecords/SpecialDefinitions.h"

#include <string>
#include <vector>

namespace kvq::specdef {

struct CatalogueColumn {
  const wchar_t* name;    // the result's field name
  unsigned int header;    // the string id of the grid's header text
};

struct ProductCatalogue {
  int typeCode;
  const char* countQuery;
  const char* rowQuery;
  std::vector<CatalogueColumn> columns;
};

// The catalogue of a link type code; null for a type without one (linear, gap, the velocity dampers).
const ProductCatalogue* CatalogueOf(int typeCode);

// A product's value of a column put into the block as the type uses it; a column the type does not
// take changes nothing.
void TakeProductValue(int typeCode, const std::wstring& column, float value, SpecialDefine::SNLProp& block);
// The degree-of-freedom and non-linear flags a product of the type sets: U1..U3 for a bearing, U1
// for a damper or brace, none for a Wen element.
void SetProductFlags(int typeCode, SpecialDefine::SNLProp& block);

}  // namespace kvq::specdef
