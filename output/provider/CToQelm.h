#pragma once
// The design-data provider: what sibling member-design modules read of a generated model, through
// the exported FP (output/provider/ProviderAccess.h). They call its operations by their place in
// the table of virtual operations, so the order, results and arguments of the operations after the
// destructor are fixed: output/provider/ProviderOperations.h lists them, and this class, the
// record-set provider (CToQelmSS) and the old-file provider (CToQelmOld) are all declared from
// that one list.
//
// Floors and towers are 1-based. A floor or tower outside what the provider holds answers 0, 0.0
// or null and writes no list (floor 0 is accepted where an operation says so).
//
// Addresses handed out (lists, records, answer buffers) point into the provider. They stay valid
// until the provider goes, with two exceptions: the answer buffers of GetNodeCoords and of the old
// provider's GetTowerRel1 and GetTowerRel2 are shared by the class and overwritten by the next
// call; GetTowerParams and GetTowerRecord point into the tower data, which LoadTowers replaces.
//
// Reload, and LoadPart, LoadWRPT and LoadQT3D that call it, replace the current provider of the
// class by a fresh one read from the folder current at that moment and destroy the old one: when
// it is the object the call was made on, that object is gone when the call returns, and with it
// every address it handed out. The caller takes the new provider from FP. None of these calls
// touches the object after replacing it.
#include "mfc/Array.h"
#include "mfc/CString.h"
#include "output/provider/DefaultAnswers.h"

class ProjectFolders;

// Member kind codes of the kind-dispatch operations.
namespace kvq::output {
inline constexpr int kKindColumn = 11;
inline constexpr int kKindBeam = 12;
inline constexpr int kKindBrace = 13;
// The seismic grade code of grade two, the answer for a kind without grades.
inline constexpr int kSeismicGradeTwo = 70103;
}  // namespace kvq::output

#define KVQ_CTOQELM_Pure(Result, Name, Parameters, Arguments) virtual Result Name Parameters = 0;
#define KVQ_CTOQELM_Own(Result, Name, Parameters, Arguments) virtual Result Name Parameters;
#define KVQ_CTOQELM_Frame(Result, Name, Parameters, Arguments) virtual Result Name Parameters;
#define KVQ_CTOQELM_DEFAULT(Answer, Result, Name, Parameters, Arguments) \
  virtual Result Name Parameters { return static_cast<Result>(::kvq::output::defaults::Answer Arguments); }
#define KVQ_CTOQELM_Zero(Result, Name, Parameters, Arguments) \
  KVQ_CTOQELM_DEFAULT(Zero, Result, Name, Parameters, Arguments)
#define KVQ_CTOQELM_One(Result, Name, Parameters, Arguments) \
  KVQ_CTOQELM_DEFAULT(One, Result, Name, Parameters, Arguments)
#define KVQ_CTOQELM_Nothing(Result, Name, Parameters, Arguments) \
  KVQ_CTOQELM_DEFAULT(Nothing, Result, Name, Parameters, Arguments)
#define KVQ_CTOQELM_Zeros(Result, Name, Parameters, Arguments) \
  KVQ_CTOQELM_DEFAULT(Zeros, Result, Name, Parameters, Arguments)

class CToQelm {
 public:
  virtual ~CToQelm() = default;

#define KVQ_PROVIDER_OP(Default, Result, Name, Parameters, Arguments) \
  KVQ_CTOQELM_##Default(Result, Name, Parameters, Arguments)
#define KVQ_PROVIDER_OP_AS(Target, Result, Name, Parameters, Arguments) \
  virtual Result Name Parameters { return Target Arguments; }
#include "output/provider/ProviderOperations.h"
#undef KVQ_PROVIDER_OP
#undef KVQ_PROVIDER_OP_AS

 protected:
  CToQelm() = default;
  CToQelm(const CToQelm&) = delete;
  CToQelm& operator=(const CToQelm&) = delete;

 private:
  // Makes a work folder current with enter; when that worked reloads and makes the project folder
  // current again: 1; else 0 and nothing else.
  int LoadWorkFolder(bool (ProjectFolders::*enter)());
};

#undef KVQ_CTOQELM_Pure
#undef KVQ_CTOQELM_Own
#undef KVQ_CTOQELM_Frame
#undef KVQ_CTOQELM_DEFAULT
#undef KVQ_CTOQELM_Zero
#undef KVQ_CTOQELM_One
#undef KVQ_CTOQELM_Nothing
#undef KVQ_CTOQELM_Zeros
