#pragma once
// Where a conversion reports how far it has come: the dialog's progress area, or nothing.
#include <string>

namespace kvq::etabs {

// The stages of one conversion, in the order they are reached.
enum class EtabsStage {
  kStories,
  kNodes,
  kMaterials,
  kSpecialMembers,
  kMembers,
  kAreas,
  kLoads,
  kPiersAndSpandrels,
  kPoints,
  kWriting,
  kDone,
};

// The stage's text in the progress area.
std::wstring StageText(EtabsStage stage);

class EtabsProgress {
 public:
  virtual ~EtabsProgress() = default;
  virtual void ShowProgress(int percent, const std::wstring& stage) = 0;
  void Report(int percent, EtabsStage stage) { ShowProgress(percent, StageText(stage)); }
};

// A conversion nobody watches.
class NoProgress : public EtabsProgress {
 public:
  void ShowProgress(int, const std::wstring&) override {}
};

}  // namespace kvq::etabs
