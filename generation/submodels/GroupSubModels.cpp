// Plane frames as sub-models: with analysis parameter 685 set, every beam, column and brace whose
// host entity carries the number-array property "GFNO" belongs to the plane frame of its first
// value (first direction) and to that of its second value (second direction). Each frame number
// in use becomes a store of its own that records its direction, so that its data file declares a
// plane structure; with two or more frames each is written into its part folder.
#include "building/BuildingModel.h"
#include "building/Parameters.h"
#include "building/Properties.h"
#include "generation/driver/CPProcSS.h"
#include "generation/submodels/SubModels.h"
#include "model/Beam.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "services/LogManager.h"
#include "resources/StringTable.h"
#include "resources/strings/SubModelStringIds.h"

#include <array>
#include <cmath>
#include <limits>

namespace {

constexpr int kPlaneFramesParameter = 685;
constexpr const wchar_t* kFrameProperty = L"GFNO";

// A stored frame value as a frame number: the value plus 0.001, truncated. A value that is no
// number or lies outside the int range is reported and names no frame.
int FrameNumber(double value, const CPObj& member) {
  const double shifted = value + 0.001;
  if (std::isfinite(shifted) && shifted > std::numeric_limits<int>::min() - 1.0 &&
      shifted < std::numeric_limits<int>::max() + 1.0)
    return static_cast<int>(shifted);
  CString description;
  LogWarning(LoadResString(kStrPlaneFrameNumberOutOfRange), value, member.Describe(description).GetString());
  return 0;
}

// The frame numbers of the member in its first and second direction; 0 where it belongs to none.
std::array<int, 2> FrameNumbers(const CPObj& member) {
  int type = 0, count = 0;
  double values[2] = {0.0, 0.0};
  kvqGetLayerPropertyEx(member.hostEntityId, kFrameProperty, &type, &count, values, 2);
  if (type != kvqhost::kPropertyArray) return {0, 0};
  return {FrameNumber(values[0], member), FrameNumber(values[1], member)};
}

// Copies each member with a host entity into the stores of its frames; a store takes the
// direction of the member it was given last.
template <class Member>
void JoinFrames(kvq::gen::SubModelStores& frames, const kvq::model::ObjectTable<Member>& members,
                kvq::model::ObjectTable<Member> CPDataSS::*table) {
  for (const auto& [id, member] : members) {
    if (member.hostEntityId == 0) continue;
    const std::array<int, 2> numbers = FrameNumbers(member);
    for (int direction = 1; direction <= 2; ++direction) {
      const int number = numbers[static_cast<std::size_t>(direction - 1)];
      if (number == 0) continue;
      CPDataSS& frame = kvq::gen::SubModelStore(frames, number);
      (frame.*table).Put(id, member);
      frame.subModelKind = direction;
    }
  }
}

}  // namespace

void CPProcSS::GenGroupSubModels() {
  if (kvqGetPvel(kPlaneFramesParameter)->Int() == 0) return;
  kvq::gen::SubModelStores frames;
  JoinFrames(frames, data->beams, &CPDataSS::beams);
  JoinFrames(frames, data->columns, &CPDataSS::columns);
  JoinFrames(frames, data->braces, &CPDataSS::braces);
  for (auto& [number, frame] : frames) {
    kvq::gen::CompleteSubModel(*data, *frame);
    kvq::gen::RemoveUnreferencedNodes(*frame);
  }
  kvq::gen::WriteSubModels(*this, frames, {});
}
