// The export model's construction, copy, assignment and destruction: every member copies, assigns
// and frees itself in declaration order, so a copy shares nothing with its source and assigning a
// model to itself leaves it as it was.
#include "export/abaqus/model/DataModel.h"

namespace kvq::abaqus {

DataModel::DataModel() = default;
DataModel::DataModel(const DataModel& other) = default;
DataModel& DataModel::operator=(const DataModel& other) = default;
DataModel::~DataModel() = default;
bool DataModel::operator==(const DataModel& other) const = default;

}  // namespace kvq::abaqus
