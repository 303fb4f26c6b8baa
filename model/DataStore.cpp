#include "model/DataStore.h"

#include "core/ProcessState.h"

#include <algorithm>
#include <memory>

using namespace kvq::model;

CPDataSS* CurrentAnalysisData = nullptr;

namespace {

std::shared_ptr<CPDataSS>& AnalysisDataHolder() {
  static std::shared_ptr<CPDataSS> holder;
  return holder;
}

// Section resolution reads the section table and the generated-section list of the current store.
// Lookups never insert: an id the table lacks reads as an empty record, which resolves to no section.
class CurrentStoreSections final : public SectionStoreAccess {
 public:
  CurrentStoreSections() { SetSectionStoreAccess(this); }
  ~CurrentStoreSections() override { SetSectionStoreAccess(nullptr); }
  CurrentStoreSections(const CurrentStoreSections&) = delete;
  CurrentStoreSections& operator=(const CurrentStoreSections&) = delete;

  CPSect& SectionRecord(int32_t id) override {
    if (CurrentAnalysisData != nullptr) {
      if (auto at = CurrentAnalysisData->sections.find(id); at != CurrentAnalysisData->sections.end())
        return at->second;
    }
    missing_ = CPSect();
    return missing_;
  }

  bool GeneratedSectionAt(int32_t n, GeneratedSection& entry) const override {
    if (CurrentAnalysisData == nullptr || n < 1) return false;
    const std::vector<GeneratedSection>& list = CurrentAnalysisData->generatedSections;
    if (static_cast<size_t>(n) > list.size()) return false;
    entry = list[static_cast<size_t>(n - 1)];
    return true;
  }

 private:
  CPSect missing_;
};

CurrentStoreSections currentStoreSections;

}  // namespace

CPDataSS& GetAnalysisData() {
  std::shared_ptr<CPDataSS>& holder = AnalysisDataHolder();
  if (!holder) holder = std::make_shared<CPDataSS>();
  return *holder;
}

void SetAnalysisData(std::shared_ptr<CPDataSS> store) { AnalysisDataHolder() = std::move(store); }

// Destroying the store clears CurrentAnalysisData when it named it.
void ReleaseAnalysisData() { AnalysisDataHolder().reset(); }

namespace {
const kvq::core::ResetRegistration kResetStore(L"analysis data", kvq::core::ResetOrder::kModule,
                                               [] { ReleaseAnalysisData(); });
}  // namespace

CPDataSS::~CPDataSS() {
  if (CurrentAnalysisData == this) CurrentAnalysisData = nullptr;
}

namespace kvq::model {

int64_t GridLineKey(int32_t nodeI, int32_t nodeJ) {
  const int32_t larger = std::max(nodeI, nodeJ);
  const int32_t smaller = std::min(nodeI, nodeJ);
  const uint64_t bits = (static_cast<uint64_t>(static_cast<uint32_t>(larger)) << 32) | static_cast<uint32_t>(smaller);
  return static_cast<int64_t>(bits);
}

}  // namespace kvq::model

const CPJD* CPDataSS::FindNode(int32_t id) const { return nodes.FindValue(id); }

CPJD* CPDataSS::FindNode(int32_t id) { return nodes.FindValue(id); }

const CPWG* CPDataSS::FindGridLine(int32_t id) const { return gridLines.FindValue(id); }

Point3f CPDataSS::GetNodeCoord(int32_t id) const {
  if (auto adjusted = adjustedCoords.find(id); adjusted != adjustedCoords.end()) return adjusted->second;
  if (const CPJD* node = FindNode(id)) return node->Position();
  return Point3f{};
}

void CPDataSS::GetOwnAndAdjustedCoord(int32_t id, Point3f& own, Point3f& adjusted) const {
  const CPJD* node = FindNode(id);
  own = node ? node->Position() : Point3f{};
  auto recorded = adjustedCoords.find(id);
  adjusted = recorded != adjustedCoords.end() ? recorded->second : own;
}

int32_t CPDataSS::AddGridLine(CPWG& line, int& counter) {
  const int64_t key = GridLineKey(line.nodeI, line.nodeJ);
  // One probe of the index for the search and the new entry: a pair the index does not hold gets
  // an entry, named below or taken out again.
  const std::size_t heldBefore = gridLineIndex.size();
  int32_t& indexed = gridLineIndex[key];
  const bool made = gridLineIndex.size() != heldBefore;
  if (!made) {
    const CPWG* stored = FindGridLine(indexed);
    if (stored != nullptr && stored->IsArc() == line.IsArc()) {
      line.id = stored->id;
      return line.id;
    }
  }
  const int number = line.numberOnFloor;
  const int32_t id = ChooseFloorId(line.floor, number >= 0 ? number : -1, counter,
                                   [this](int32_t candidate) { return gridLines.contains(candidate); });
  if (id == kUnsetId) {
    if (made) gridLineIndex.erase(key);
    return kUnsetId;
  }
  counter = std::max(counter, number);
  line.id = id;
  gridLines.try_emplace(id, line);
  indexed = id;
  return id;
}

void CPDataSS::CompactIndexes() {
  nodeIndex.Compact();
  solidNodeIndex.Compact();
  meshNodeIndex.Compact();
  gridLineIndex.Compact();
}

void CPDataSS::ReleaseUnusedTableRoom() {
  nodes.ReleaseUnusedRoom();
  gridLines.ReleaseUnusedRoom();
  beams.ReleaseUnusedRoom();
  beamElements.ReleaseUnusedRoom();
  columns.ReleaseUnusedRoom();
  columnElements.ReleaseUnusedRoom();
  braces.ReleaseUnusedRoom();
  braceElements.ReleaseUnusedRoom();
  walls.ReleaseUnusedRoom();
  slabs.ReleaseUnusedRoom();
  nodeLinks.ReleaseUnusedRoom();
  loads.lineLoads.ReleaseUnusedRoom();
  loads.nodalLoads.ReleaseUnusedRoom();
  loads.panelLoads.ReleaseUnusedRoom();
}

void CPDataSS::RebuildGridLineIndex() {
  // Of the lines on one pair of nodes the last in id order is named.
  gridLineIndex.clear();
  for (const auto& [id, line] : gridLines) gridLineIndex[GridLineKey(line.nodeI, line.nodeJ)] = id;
}
