// The designed reinforcement of a bar from the design library, by its sides: the element's rebar
// record and layers, and the total area its equivalent steel carries.
#include "export/abaqus/model/FeaInfoReader.h"

#include "building/RcDesignLibrary.h"
#include "export/abaqus/model/MaterialNames.h"

#include <algorithm>
#include <numeric>

namespace kvq::abaqus {

namespace {

constexpr const char* kBarSidesProcedure = "BarSidesPJ";
constexpr int kLibraryBeamTop = 1;
constexpr int kLibraryBeamBottom = 2;
constexpr int kLibraryColumn = 3;
constexpr int kLibraryBrace = 4;
constexpr int kLibraryBeamSides = 5;
constexpr double kEndInset = 0.1;  // share of the span the end reference points lie inside

// The answer of one library call.
struct SideCall {
  int result = 0;
  int count = 0;
  std::vector<float> areas, first, second, sides;
  kvqhost::RcBarRecord record;
};

// The first n areas (all when n is larger).
double SumOfFirst(const std::vector<float>& areas, int n) {
  const std::size_t k = std::min<std::size_t>(areas.size(), static_cast<std::size_t>(std::max(0, n)));
  return std::accumulate(areas.begin(), areas.begin() + static_cast<std::ptrdiff_t>(k), 0.0);
}

void AppendItems(const SideCall& call, int grade, DmRebarLayer& layer) {
  for (std::size_t i = 0; i < call.areas.size(); ++i)
    FeaInfoReader::AppendRebarItem(grade, {call.first[i], call.second[i], call.areas[i], CString()}, layer);
}

void CopyDesign(const kvqhost::RcBarRecord& record, DmBarDesign& design) {
  std::copy(record.designCounts.begin(), record.designCounts.end(), design.counts.begin());
}

}  // namespace

void FeaInfoReader::AppendRebarItem(int gradeCode, DmRebarItem item, DmRebarLayer& layer) {
  item.grade = RebarGradeName(gradeCode);
  layer.push_back(std::move(item));
}

double FeaInfoReader::ReadBarSideRebar(int barKind, DataModel* model, DmBarElem& element, int& gradeCode,
                                       std::vector<double>& sides) {
  if (m_hRcDesignLib == nullptr && LoadRcDesignLib() == 0) return 0;
  const auto barSides = reinterpret_cast<kvqhost::BarSidesProc>(GetProcAddress(m_hRcDesignLib, kBarSidesProcedure));
  if (barSides == nullptr) return 0;
  const int floor = element.floor;
  const int index = element.memberNumber - 1;
  gradeCode = 0;
  std::uint8_t flag = 0;
  double callerValue = 0;
  const auto call = [&](int kind, int position, double x, double y) {
    SideCall answer;
    answer.result = barSides(kind, floor, index, position, &gradeCode, &answer.count, &answer.areas, &answer.first,
                             &answer.second, &answer.sides, &answer.record, &callerValue, &flag, x, y);
    // A list shorter than the areas is the library's fault; the bars it leaves out are not read.
    const std::size_t bars = std::min({answer.areas.size(), answer.first.size(), answer.second.size()});
    answer.areas.resize(bars);
    answer.first.resize(bars);
    answer.second.resize(bars);
    return answer;
  };
  DmBarRebar rebar;
  DmBarDesign design;

  if (barKind != 0) {
    const bool column = barKind == 1;
    const SideCall bars = call(column ? kLibraryColumn : kLibraryBrace, 0, 0, 0);
    if (bars.result == 0) return 0;
    CopyDesign(bars.record, element.design.Edit());
    const double total =
        column ? SumOfFirst(bars.areas, static_cast<int>(bars.areas.size())) : SumOfFirst(bars.areas, bars.count);
    sides.assign(bars.sides.begin(), bars.sides.end());
    DmRebarLayer layer;
    AppendItems(bars, gradeCode, layer);
    element.rebar = rebar;
    DmBarRebar& kept = element.rebar.Edit();
    kept.layers.push_back(layer);
    if (bars.sides.empty()) {
      kept.sideGrades[0].value = kept.sideGrades[1].value = static_cast<float>(total);
      kept.sideAreas[0] = static_cast<float>(total);
      const std::size_t first = column ? 5 : 3;
      element.design.Edit().counts[first] += 2;
      element.design.Edit().counts[first + 1] += 2;
      if (column) {
        kept.sideCounts[0] = bars.count;
        kept.libraryValue = bars.record.libraryValue;
      }
    } else {
      const std::vector<float>& s = bars.sides;
      const auto at = [&s](std::size_t k) { return k < s.size() ? s[k] : 0.0f; };
      const float base = bars.areas.empty() ? 0.0f : bars.areas[0];
      const std::array<float, 4> values = {at(0), at(2), at(1), at(3)};
      for (std::size_t k = 0; k < (column ? 4u : 2u); ++k) kept.sideGrades[k].value = values[k] + base;
      for (std::size_t k = 0; k < 4; ++k) kept.sideAreas[k] = at(k);
      if (column) {
        std::copy(bars.record.sideCounts.begin(), bars.record.sideCounts.end(), kept.sideCounts.begin());
        kept.libraryValue = bars.record.libraryValue;
      }
    }
    for (DmBarRebar::SideGrade& side : kept.sideGrades) side.gradeCode = gradeCode;
    return total;
  }

  // Beams: reference points inside the span near each end and at its middle, (-1, -1) without
  // both end nodes.
  sides.assign(4, 0.0);
  double sx = -1, sy = -1, rx = -1, ry = -1, qx = -1, qy = -1;
  if (model != nullptr && model->m_mapNode.contains(element.nodeI) && model->m_mapNode.contains(element.nodeJ)) {
    const DmNode& i = model->m_mapNode.at(element.nodeI);
    const DmNode& j = model->m_mapNode.at(element.nodeJ);
    qx = (i.x + j.x) / 2;
    qy = (i.y + j.y) / 2;
    sx = i.x + kEndInset * (j.x - i.x);
    sy = i.y + kEndInset * (j.y - i.y);
    rx = j.x + kEndInset * (i.x - j.x);
    ry = j.y + kEndInset * (i.y - j.y);
  }
  const SideCall endI = call(kLibraryBeamTop, 1, sx, sy);
  const SideCall endJ = call(kLibraryBeamTop, 2, rx, ry);
  const SideCall bottom = call(kLibraryBeamBottom, 0, qx, qy);
  const SideCall sideBars = call(kLibraryBeamSides, 0, qx, qy);
  const SideCall middle = call(kLibraryBeamTop, 0, qx, qy);
  element.rebar = rebar;
  for (const SideCall* top : {&endI, &middle, &endJ}) {
    DmRebarLayer layer;
    for (const SideCall* part : {top, &bottom, &sideBars}) AppendItems(*part, gradeCode, layer);
    element.rebar.Edit().layers.push_back(layer);
  }
  // Every call fills the one design record: the last call with data leaves it.
  element.design = design;
  for (const SideCall* last : {&middle, &sideBars, &bottom, &endJ, &endI})
    if (last->result != 0) {
      CopyDesign(last->record, element.design.Edit());
      break;
    }
  if (endI.result == 0 || endJ.result == 0 || bottom.result == 0) return 0;

  const double y = SumOfFirst(endI.areas, endI.count);
  const double x = SumOfFirst(endJ.areas, endJ.count);
  const double w = sideBars.count >= 1 && !sideBars.areas.empty() ? sideBars.count * sideBars.areas[0] : 0.0;
  const bool governingI = flag != 0 ? y > x : y < x;
  const SideCall& governing = governingI ? endI : endJ;
  const double top = governingI ? y : x;
  const double b = SumOfFirst(bottom.areas, bottom.count);
  const auto firstSide = [](const SideCall& c) { return c.sides.empty() ? 0.0 : static_cast<double>(c.sides[0]); };
  sides[0] = top - firstSide(governing);
  sides[1] = b - firstSide(bottom);
  sides[2] = sides[3] = (firstSide(governing) + firstSide(bottom) + w) * 0.5;
  DmBarRebar& kept = element.rebar.Edit();
  kept.sideGrades[0].value = static_cast<float>(std::min(x, y));
  kept.sideGrades[1].value = static_cast<float>(b);
  for (std::size_t k = 0; k < 4; ++k) kept.sideAreas[k] = static_cast<float>(sides[k]);
  kept.sideCounts = {endJ.count, bottom.count, static_cast<int>(sideBars.count * 0.5 + 2),
                     static_cast<int>(sideBars.count * 0.5 + 2)};
  kept.libraryValue = sideBars.record.libraryValue;
  for (DmBarRebar::SideGrade& side : kept.sideGrades) side.gradeCode = gradeCode;
  return top + b + w;
}

}  // namespace kvq::abaqus
