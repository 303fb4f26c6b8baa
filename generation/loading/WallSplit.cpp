// The split of a wall of several openings into panels between them.
#include "generation/loading/WallSplit.h"

#include "generation/driver/CPProcSS.h"
#include "generation/loads/SplitLineLoad.h"
#include "model/DataStore.h"
#include "model/Wall.h"

#include <algorithm>
#include <utility>

namespace kvq::gen {

namespace {

constexpr int32_t kOpeningAtSecondEnd = -1;

// Turns the mark for the second end into a distance: an opening 900 wide in a length of 6000
// starts at 5100.
int32_t StartAlong(const PanelOpening& opening, int32_t length) {
  return opening.start == kOpeningAtSecondEnd ? length - opening.width : opening.start;
}

}  // namespace

// Each cut falls halfway between neighbouring openings, and a start becomes the distance from its
// own panel's first end. In a length of 6000, openings at 500 (1000 wide) and 3000 (900 wide) are
// cut at 1500 + 750 = 2250, so the second starts at 750. Touching openings are cut where they
// touch; overlapping ones give no layout.
std::optional<PanelLayout> LayOutPanels(std::vector<PanelOpening> openings, int32_t length) {
  std::stable_sort(openings.begin(), openings.end(), [length](const PanelOpening& a, const PanelOpening& b) {
    return StartAlong(a, length) < StartAlong(b, length);
  });
  PanelLayout layout;
  int32_t panelStart = 0;
  for (std::size_t k = 0; k < openings.size(); ++k) {
    PanelOpening opening = openings[k];
    const int32_t start = StartAlong(opening, length);
    if (k + 1 < openings.size()) {
      const int32_t end = start + opening.width;
      const int32_t next = StartAlong(openings[k + 1], length);
      if (next < end) return std::nullopt;
      layout.cuts.push_back(end + (next - end) / 2);
    }
    // An opening at the second end keeps its mark, which is then read against the panel's second
    // end.
    if (opening.start != kOpeningAtSecondEnd) opening.start = start - panelStart;
    layout.openings.push_back(opening);
    if (!layout.cuts.empty()) panelStart = layout.cuts.back();
  }
  return layout;
}

bool ReplaceByPanels(CPProcSS& pipeline, int32_t wholeId, const std::vector<WallPanel>& panels,
                     const PanelLayout& layout, const std::vector<double>& shares) {
  CPDataSS& store = *pipeline.data;
  const CPWA* stored = store.walls.Find(wholeId);
  if (stored == nullptr || panels.size() != layout.openings.size() || panels.size() != shares.size() ||
      stored->boundary.empty())
    return false;
  // Copied because erasing the wall ends the life of the stored one, while its fields are still
  // needed below.
  const CPWA whole = *stored;
  const CPWG* topLine = store.FindGridLine(whole.boundary.front());
  const int32_t topCentre = topLine != nullptr ? topLine->arcCentre : 0;
  store.walls.Erase(wholeId);

  std::vector<int32_t> chain{panels.front().topI};
  for (const WallPanel& panel : panels) chain.push_back(panel.topJ);
  std::vector<CPWA> walls(panels.size(), whole);
  for (std::size_t k = 0; k < panels.size(); ++k) {
    PlacePanel(panels[k], layout.openings[k], walls[k]);
    walls[k].lineLoads.clear();
    walls[k].loadingValue = static_cast<float>(whole.loadingValue * shares[k]);
  }
  // Only loads on the top line are split among the panels, each piece filed under its panel's own
  // top line; those on other lines go whole to the first wall under their old line id.
  for (const auto& [line, loads] : whole.lineLoads) {
    if (line != whole.boundary.front()) {
      walls.front().lineLoads[line] = loads;
      continue;
    }
    SplitRegisteredLoads(pipeline, whole, loads, topCentre, chain, [&](int piece, const kvq::model::CaseLoad<CPLoadLn>& load) {
      if (piece >= 0 && static_cast<std::size_t>(piece) < walls.size())
        walls[static_cast<std::size_t>(piece)].lineLoads[panels[static_cast<std::size_t>(piece)].topLine].push_back(load);
    });
  }
  for (std::size_t k = 0; k < walls.size(); ++k) {
    walls[k].id = FreeWallId(store, whole.floor, panels[k].topLine);
    store.AddWall(walls[k]);
  }
  return true;
}

}  // namespace kvq::gen
