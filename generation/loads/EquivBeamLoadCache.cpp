// The result library's equivalent loads of the floor's beam segments, by host beam id.
#include "building/LoadLibraries.h"
#include "building/ModelRelationData.h"
#include "generation/driver/CPProcSS.h"
#include "generation/loading/LoadingSteps.h"
#include "generation/loads/LoadCaches.h"
#include "generation/loads/LoadRegistry.h"

void ReadEquivalentBeamLoads(CPProcSS& pipeline, int floor) {
  EquivBeamLoadCache& cache = pipeline.equivBeamLoadCache;
  if (cache.loaded == 0) {
    RslDb::LoadRslEqualLoadRst(kvq::gen::WorkingFolderForLibraries());
    cache.loaded = 1;
  }
  cache.segments.clear();
  const ModelRelationData* host = Get();
  if (host->floorTableNos == nullptr || host->naturalCount == nullptr || floor < 1 || floor > *host->naturalCount)
    return;
  const int tableNo = host->floorTableNos[floor - 1];
  std::vector<int32_t> ids;
  RslDb::GetRslEqualLoadBeamSegIds(tableNo, ids);
  for (int32_t id : ids) {
    std::vector<std::array<double, 6>> records;
    if (RslDb::GetRslEqualLoadByBeamSeg(tableNo, id, records) <= 0) continue;
    std::vector<kvq::gen::EquivalentLoadRecord>& list = cache.segments[id];
    list.clear();
    for (const auto& record : records) {
      kvq::gen::EquivalentLoadRecord values{};
      for (std::size_t k = 0; k < values.size(); ++k) values[k] = static_cast<float>(record[k]);
      list.push_back(values);
    }
  }
}

EquivBeamLoadCache::~EquivBeamLoadCache() {
  if (loaded != 0) RslDb::UnLoadRslEqualLoadRst();
}
