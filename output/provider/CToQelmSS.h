#pragma once
// The record-set provider: serves the design data this module wrote, the project's .2ds file read
// from the current folder when the provider is made. Its answers are in
// output/provider/ProviderOperations.h and the comments of the operations below.
//
// A per-member, per-node or per-tower query for a key the set lacks adds a record of zeros under
// that key and answers from it (so GetNodeCount counts nodes asked for); a few queries only find
// and add nothing. Records keep their addresses when records are added.
#include "output/designdata/CToQelmData.h"
#include "output/provider/CToQelm.h"

#include <array>
#include <span>

namespace kvq::output {

// One load of a beam as GetBeamLoads hands it out: the load case number, the load's kind (1 line
// load), its projection flag, direction code and point count, its four positions and four values,
// and its resultant over the beam's length.
struct BeamLoad {
  int loadNo = 0;
  int kind = 0;
  int projection = 0;
  int direction = 0;
  int pointCount = 0;
  std::array<float, 8> values{};
  float resultant = 0.0f;
};

}  // namespace kvq::output

#define KVQ_CTOQELMSS_Pure(Result, Name, Parameters) Result Name Parameters override;
#define KVQ_CTOQELMSS_Own(Result, Name, Parameters) Result Name Parameters override;
#define KVQ_CTOQELMSS_Frame(Result, Name, Parameters)
#define KVQ_CTOQELMSS_Zero(Result, Name, Parameters) Result Name Parameters override;
#define KVQ_CTOQELMSS_One(Result, Name, Parameters) Result Name Parameters override;
#define KVQ_CTOQELMSS_Nothing(Result, Name, Parameters) Result Name Parameters override;
#define KVQ_CTOQELMSS_Zeros(Result, Name, Parameters) Result Name Parameters override;

class CToQelmSS : public CToQelm {
 public:
  // Reads the project's .2ds file of the current folder (a missing file leaves the set empty; a
  // damaged one keeps what was read whole, reported in the log), then has the project's work
  // folders re-read the part list "$auto".
  CToQelmSS();
  ~CToQelmSS() override;

#define KVQ_PROVIDER_OP(Default, Result, Name, Parameters, Arguments) KVQ_CTOQELMSS_##Default(Result, Name, Parameters)
#define KVQ_PROVIDER_OP_AS(Target, Result, Name, Parameters, Arguments) Result Name Parameters override;
#include "output/provider/ProviderOperations.h"
#undef KVQ_PROVIDER_OP
#undef KVQ_PROVIDER_OP_AS

  // After the operations of the interface: the SpecC field of a brace.
  virtual int GetBraceSpecC(int id);

  // The forms of GetBeamLoads, GetPanelSubRegion and GetSlabSubRegion that know the caller's
  // room: each writes at most what fits and answers (or writes into count) the whole number, so
  // that a caller can tell it had too little room. The operations of the interface, which take
  // the caller's arrays without their sizes, write everything as the siblings expect.
  int GetBeamLoads(int id, std::span<kvq::output::BeamLoad> loads);
  void GetPanelSubRegion(int wallId, int index, int* number, int* count, std::span<int> items);
  void GetSlabSubRegion(int id, int index, int* number, int* count, std::span<int> items);

  const CToQelmData& Data() const { return data_; }

 private:
  // The tower record of (floor, tower), added as zeros when the floor has no such tower; null for
  // a floor outside the set.
  DsdTowerFloor* TowerRecord(int floor, int tower);
  // The tower record when the set has it; nothing is added.
  const DsdTowerFloor* FindTowerRecord(int floor, int tower) const;
  // The group of a floor: 1 to the number of groups, and 0 for the free group where allowed; null
  // outside.
  const DsdFloorGroup* FloorGroup(int floor, bool freeGroupAtZero = false) const;

  inline static std::array<float, 3> nodeCoords_{};  // the answer of GetNodeCoords
  CToQelmData data_;
};

#undef KVQ_CTOQELMSS_Pure
#undef KVQ_CTOQELMSS_Own
#undef KVQ_CTOQELMSS_Frame
#undef KVQ_CTOQELMSS_Zero
#undef KVQ_CTOQELMSS_One
#undef KVQ_CTOQELMSS_Nothing
#undef KVQ_CTOQELMSS_Zeros
