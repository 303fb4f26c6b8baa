#pragma once
// The boundary block of the boundary part file: every degree of freedom of the base nodes fixed,
// and the out-of-plane freedoms of each rigid floor's master node.
#include "export/abaqus/model/DataModel.h"

namespace kvq {
class TextStream;
}

namespace kvq::abaqus {

// The restrained base nodes form the set "BASENODESET"; a model without any has no such set.
constexpr const wchar_t* kBaseNodeSet = L"BASENODESET";
bool HasBaseNodeSet(const DataModel& model);

void WriteBoundaryBlock(TextStream& out, const DataModel& model);

}  // namespace kvq::abaqus
