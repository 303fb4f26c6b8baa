// The storey stiffness section of the calculation data file: per tower of the embedding floor, the
// storeys from that floor down to the basement and the storeys below them up to about the same
// height, whose lateral stiffness the solver compares.
#include "output/feadat/FeaWriter.h"
#include "output/feadat/RecordWriter.h"
#include "output/feadat/SectionSupport.h"
#include "services/SSStdioFile.h"
#include "specrecords/SpecialDefinitions.h"
#include "tower/Tower.h"
#include "output/feadat/RecordFormat.h"

#include <string>
#include <vector>

using kvq::specdef::IntParameter;

namespace {

// A group of storeys: their numbers and total height (mm).
struct StoreyGroup {
  std::string numbers;
  long long height = 0;

  void Add(int number, int storeyHeight) {
    kvq::output::AppendListItem(numbers, std::to_string(number));
    height += storeyHeight;
  }
};

// The storey of the first pair of those directly below; none when the list is empty, or when the
// pair does not lie lower (a chain of links that came back up would never end).
const StructureTowerInfo::STow* FirstBelow(const StructureTowerInfo::STow& storey) {
  if (storey.vDownTow.empty() || storey.vDownTow.front().floor >= storey.nFlr) return nullptr;
  return StructureTowerInfo::GetSTow(storey.vDownTow.front().floor, storey.vDownTow.front().tower);
}

}  // namespace

void kvq::output::FeaWriter::WriteFeaStoryStiff() {
  const int embedding = IntParameter(105);
  if (embedding == 0 || IntParameter(106) >= embedding) return;
  const int m = IntParameter(648) == 64802 ? 2 : 0;
  const auto storeyNumber = [this](const StructureTowerInfo::STow& storey) {
    const auto found = numbering.StoreyNumberMap.find({storey.nFlr, storey.nTow});
    return found == numbering.StoreyNumberMap.end() ? 0 : found->second;
  };

  const std::vector<int> towers = kvq::output::FloorTowers(embedding);
  kvq::output::RecordWriter out(*outFile);
  out.Keyword(options.elasticSlabs ? "*STORY_STIFF Auto=0" : "*STORY_STIFF Auto=1");
  for (std::size_t i = 0; i < towers.size(); ++i) {
    const StructureTowerInfo::STow* start = StructureTowerInfo::GetSTow(embedding, towers[i]);
    StoreyGroup upper;
    for (const StructureTowerInfo::STow* storey = start; storey && !IsBasementFloor(storey->nFlr);
         storey = FirstBelow(*storey))
      upper.Add(storeyNumber(*storey), storey->nTowH);
    StoreyGroup lower;
    for (const StructureTowerInfo::STow* storey = start ? FirstBelow(*start) : nullptr; storey;
         storey = FirstBelow(*storey)) {
      if (storey->nTowH + lower.height >= upper.height + 100) break;
      lower.Add(storeyNumber(*storey), storey->nTowH);
    }
    const int number = 3 * static_cast<int>(i);
    out.Line("%d\tL=%d TWR=%d T=-1 LA=%s H=%g M=%d", number + 1, embedding, towers[i], upper.numbers,
             upper.height * 0.001, m);
    out.Line("%d\tL=%d TWR=%d T=1 LA=%s H=%g M=%d", number + 3, embedding, towers[i], lower.numbers,
             lower.height * 0.001, m);
  }
}
