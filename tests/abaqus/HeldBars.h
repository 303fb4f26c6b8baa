#pragma once
// Bar sets of the export model in tests: the sets name their elements by number, the elements
// themselves lie in the model's element table.
#include "export/abaqus/model/DataModel.h"

#include <vector>

namespace kvqtest {

// Puts the bars into the model's element table by their numbers and returns those numbers, in the
// bars' order, for a set of them.
inline kvq::abaqus::DataModel::IntList HeldBars(kvq::abaqus::DataModel& model,
                                                const std::vector<kvq::abaqus::DmBarElem>& bars) {
  kvq::abaqus::DataModel::IntList numbers;
  for (const kvq::abaqus::DmBarElem& bar : bars) {
    model.m_mapBarElem[bar.number] = bar;
    numbers.push_back(bar.number);
  }
  return numbers;
}

}  // namespace kvqtest
