#pragma once
// The entities of the current drawing as the dump gives them, every real number rounded to a
// thousandth so that computed coordinates compare exactly.
#include "host/DrawingDatabase.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace diagramtest {

inline nlohmann::json RoundedToThousandths(nlohmann::json value) {
  if (value.is_number_float()) return std::round(value.get<double>() * 1e3) / 1e3 + 0.0;  // no -0
  if (!value.is_structured()) return value;
  for (auto& item : value) item = RoundedToThousandths(item);
  return value;
}

inline nlohmann::json DrawnEntities() {
  return RoundedToThousandths(nlohmann::json::parse(CurrentDrawing().DumpJson())["entities"]);
}

}  // namespace diagramtest
