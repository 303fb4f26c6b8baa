#pragma once
// The load container of the data store: one copy of every distinct load, in a table per kind under
// a per-kind identifier, the load cases used, the category names of the host's load types and the
// crane loads read from the host. Nodes, members and plates refer to the stored copies.
#include "mfc/CString.h"
#include "model/LoadOrder.h"
#include "model/FuzzyOrderedMap.h"
#include "model/IdMap.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

class CPLoadData {
 public:
  // One crane load as the host gives it, its thirty values widened to doubles; the 17th value is
  // the number of the member the load acts on.
  struct SCraneLoad {
    static constexpr int kValueCount = 30;
    static constexpr int kMemberNumberPlace = 16;
    std::array<double, kValueCount> values{};
  };
  using HostCraneRecord = std::array<float, SCraneLoad::kValueCount>;

  CPLoadData() = default;
  // The de-duplication index points into the tables: a container is not copied.
  CPLoadData(const CPLoadData&) = delete;
  CPLoadData& operator=(const CPLoadData&) = delete;

  // Records the load case as used and returns the identifier of the stored load equal to load,
  // storing a copy first when there is none (the identifier is written into load then). A new
  // load takes the largest identifier of its kind's table + 1, so it never lands on an entry that
  // was created under its identifier by an archive reader. A load of no known kind, or one whose
  // table has no identifier left (reported), is not stored: 0.
  int32_t AddLoad(int32_t loadCase, CPLoad& load);
  // AddLoad answering the stored load itself (the equal one met, or the copy stored), which is of
  // load's own class; null when nothing is stored.
  CPLoad* AddLoadAndGetStored(int32_t loadCase, CPLoad& load);

  // Appends a host crane record to the list under floor × 1,000,000 + its member number. A record
  // whose member number is not a whole number in the floor's range is reported and left out.
  void AddCraneLoad(int32_t floor, const HostCraneRecord& record);

  // The load stored under id, an empty load with that identifier being stored first when there is
  // none (how archive readers resolve the identifiers they read).
  CPLoadLn& LineLoadAt(int32_t id);
  CPLoadJD& NodalLoadAt(int32_t id);
  CPLoadPn& PanelLoadAt(int32_t id);

  // Enters every stored load into the de-duplication index anew, in table order (line, nodal,
  // panel loads, each by identifier), so that loads added later are matched against them. The
  // archive reader calls it once the container has been read.
  void RebuildIndex();

  kvq::model::IdMap<CPLoadLn> lineLoads;
  kvq::model::IdMap<CPLoadJD> nodalLoads;
  kvq::model::IdMap<CPLoadPn> panelLoads;
  std::set<int32_t> usedCases;
  std::map<int32_t, CString> caseCategories;  // host load-type code → category name
  std::map<int32_t, std::shared_ptr<std::vector<SCraneLoad>>> craneLoads;
  std::map<int32_t, std::vector<float>> craneDefinitions;  // read by the crane-load writer
  // The stored loads (entries of the tables above), keyed with their prefixes, under their
  // identifiers.
  using DedupIndex = kvq::model::FuzzyOrderedMap<kvq::model::LoadKey, int32_t, kvq::model::LoadKeyBefore>;
  DedupIndex dedupIndex;

 private:
  // Records the case and answers the index entry of the load equal to load, storing a copy first
  // when there is none; kNoEntry when nothing is stored.
  DedupIndex::Handle Add(int32_t loadCase, CPLoad& load);
  // A copy of load in table under the next identifier, as the index entry that refers to it.
  template <class Load>
  std::optional<std::pair<CPLoad*, int32_t>> Store(kvq::model::IdMap<Load>& table, CPLoad& load);
};
