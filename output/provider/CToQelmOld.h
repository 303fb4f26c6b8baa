#pragma once
// The old-file provider: serves the design data of models whose calculation data came from an
// older pre-processor, the file "TODES.QRX" of the current folder read when the provider is made
// (output/provider/TodesQrx.h). It serves the operations every provider must serve; the others
// keep CToQelm's defaults. A per-member or per-node query for a key the file lacks adds a record
// of zeros and answers from it.
#include "output/provider/CToQelm.h"
#include "output/provider/TodesQrx.h"

#include <array>

#define KVQ_CTOQELMOLD_Pure(Result, Name, Parameters) Result Name Parameters override;
#define KVQ_CTOQELMOLD_Own(Result, Name, Parameters)
#define KVQ_CTOQELMOLD_Frame(Result, Name, Parameters)
#define KVQ_CTOQELMOLD_Zero(Result, Name, Parameters)
#define KVQ_CTOQELMOLD_One(Result, Name, Parameters)
#define KVQ_CTOQELMOLD_Nothing(Result, Name, Parameters)
#define KVQ_CTOQELMOLD_Zeros(Result, Name, Parameters)

class CToQelmOld : public CToQelm {
 public:
  // Reads "TODES.QRX" (ReadTodesQrx).
  CToQelmOld();
  ~CToQelmOld() override;

#define KVQ_PROVIDER_OP(Default, Result, Name, Parameters, Arguments) KVQ_CTOQELMOLD_##Default(Result, Name, Parameters)
#define KVQ_PROVIDER_OP_AS(Target, Result, Name, Parameters, Arguments)
#include "output/provider/ProviderOperations.h"
#undef KVQ_PROVIDER_OP
#undef KVQ_PROVIDER_OP_AS

  // After the operations of the interface: 1 into both outputs; a column's first two attributes
  // and 0, 0.
  virtual void GetPairDefault(int id, int* a, int* b);
  virtual void GetColumnAttrPair(int id, int* a, int* b, int* c, int* d);

  // Reads "TODES.QRX" of the current folder into fresh tables. Without the file the host's script
  // message box says "Error, can't find pre-proc data!" and the tables stay as they are; a file
  // that cannot be read or is refused is said so in the message box and the log, and the tables
  // are left empty.
  void ReadTodesQrx();

  const kvq::output::OldDesignData& Data() const { return data_; }

 private:
  // The tower entry of (floor, tower), null outside the file's floors and the floor's entries.
  const kvq::output::OldTowerEntry* TowerEntry(int floor, int tower) const;

  inline static std::array<float, 3> nodeCoords_{};  // the answer of GetNodeCoords
  // The answers of GetTowerRel1 and GetTowerRel2.
  inline static kvq::output::OldTowerEntry::Pairs rel1Floors_{}, rel1Towers_{}, rel2Floors_{}, rel2Towers_{};
  kvq::output::OldDesignData data_;
};

#undef KVQ_CTOQELMOLD_Pure
#undef KVQ_CTOQELMOLD_Own
#undef KVQ_CTOQELMOLD_Frame
#undef KVQ_CTOQELMOLD_Zero
#undef KVQ_CTOQELMOLD_One
#undef KVQ_CTOQELMOLD_Nothing
#undef KVQ_CTOQELMOLD_Zeros
