#pragma once
// What a calculation data file (fea.dat) carries, read from the file alone: each load case's
// vertical load and the weight of the nodes' masses. The yardstick against which the exported
// files of the same run are judged.
#include <map>
#include <string>
#include <vector>

namespace kvqtest {

struct FeaDatTotals {
  // Per load case (*USE-STLD LCID=), the vertical force in kN, z up (gravity loads are negative):
  // nodal Fz, the vertical part of frame loads (CONLOAD as it is, UNILOAD integrated over the
  // element's length from its nodes; GZ, or along the element's axis), vertical wall loads (a uniform FU over the wall part's plan length, a force F)
  // and the slab parts' surface loads (mean pressure × element area along the part's z). The
  // wall-beam loads (*WBLOAD) restate loads the walls carry and are not added again.
  std::map<int, double> vertical;
  // The x masses (t) of the nodes of the node section; the rigid-floor masters and mass centres
  // (kinds 2 to 4), which sum the masses of others, left out.
  double mass = 0.0;
  // What the reader could not total (an arc wall's loads, a frame load on an element the file does
  // not define), one line each; a balance is only as good as this list is empty.
  std::vector<std::string> unread;
};

FeaDatTotals ReadFeaDatTotals(const std::string& bytes);

}  // namespace kvqtest
