#pragma once
// The surface loads of the slabs written as elements of the model's own planar section (slabs with
// a special slab value): their room loads, own loads and the host's point and line loads spread
// over their elements, one block of records per load case.
#include "output/feadat/RecordWriter.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace kvq::output {
class FeaWriter;
}  // namespace kvq::output

namespace kvq::output {

class PlanarSlabLoads {
 public:
  // Reads what the slabs carry from the host once, for every load case.
  explicit PlanarSlabLoads(kvq::output::FeaWriter& pipeline);
  ~PlanarSlabLoads();

  // The records of one load case; keyword is called before each slab's records (it writes the
  // section keyword once per case).
  void Write(RecordWriter& out, int loadCase, const std::function<void()>& keyword) const;

 private:
  struct Slab;
  std::vector<Slab> slabs_;
};

}  // namespace kvq::output
