#pragma once
// A one-storey export model filled by hand: four 500 × 500 columns, five 300 × 600 beams round the
// top, a 200 mm wall of four triangles under the beams of the side x = 0, and a 120 mm roof slab
// of one quad; the base restrained, 10 t on each top corner. Units kN, m, t. Model and loads are
// symmetric about y = 3000, so the base's reaction moments (which CalculiX does not report) cancel.
//
//   top (z = 3000):   8 (0, 6000) ---- 7 (6000, 6000)      base: 4 ---- 3
//                     10 (0, 3000)     |                          9    |
//                     5 (0, 0) ------- 6 (6000, 0)                1 ---- 2
//
// Dead loads: −100 kN on each top corner; live −20 kN on node 10 (factors 1.0 and 0.5). In named-set
// mode the beams carry 5 kN/m dead and 2 kN/m live instead of nodal dead loads.
#include "export/abaqus/model/DataModel.h"

namespace kvqtest {

inline kvq::abaqus::DataModel FrameWallSlabModel(int beamLoadMode) {
  using namespace kvq::abaqus;
  DataModel model;
  model.m_dLengthUnit = model.m_dForceUnit = model.m_dMassUnit = 0.001;
  model.m_nBeamLoadMode = beamLoadMode;
  model.m_nBeamElemType = 1;
  model.m_nRigidFloorMode = 2;
  model.m_nFloorCount = 1;
  model.m_fDeadFactor = 1.0f;
  model.m_fLiveFactor = 0.5f;
  model.m_dMassDamping = 0.1;
  model.m_dStiffDamping = 0.001;
  const struct {
    int id, floor;
    double x, y, z;
  } nodes[] = {{1, 0, 0, 0, 0},    {2, 0, 6000, 0, 0},    {3, 0, 6000, 6000, 0},    {4, 0, 0, 6000, 0},
               {5, 1, 0, 0, 3000}, {6, 1, 6000, 0, 3000}, {7, 1, 6000, 6000, 3000}, {8, 1, 0, 6000, 3000},
               {9, 0, 0, 3000, 0}, {10, 1, 0, 3000, 3000}};
  for (const auto& n : nodes) {
    DmNode& node = model.m_mapNode[n.id];
    node.id = n.id;
    node.floor = n.floor;
    node.tower = 1;
    node.floorNode = 1;
    node.x = n.x;
    node.y = n.y;
    node.z = n.z;
    if (n.floor == 0) model.m_mapFixedNode[n.id] = 1;
  }
  DmMaterial concrete;
  concrete.name = L"C30";
  concrete.kind = 1;
  concrete.concreteGrade = 30;
  concrete.elasticModulus = 30000;
  concrete.poissonRatio = 0.2f;
  model.m_mapMaterial[L"C30"] = concrete;

  const auto section = [&](const wchar_t* key, const wchar_t* elset, float b, float h, std::array<double, 3> n1) {
    DmSection& s = model.m_mapSection[key];
    s.name = key;
    s.elementSet = elset;
    s.concreteMaterial = L"C30";
    s.sectionType = kSectionRect;
    s.dimensions = {b, h, 0, 0, 0, 0};
    s.area = b * h;
    s.n1Direction = n1;
  };
  section(L"KZ", L"KZ_500x500", 500, 500, {1, 0, 0});
  section(L"KL", L"KL_300x600", 300, 600, {0, 0, 1});
  // Columns 1–4 and beams 5–9 with a node off their axis for the orientation.
  const struct {
    int id, i, j, orientation;
    const wchar_t* section;
  } bars[] = {{1, 1, 5, 2, L"KZ"}, {2, 2, 6, 1, L"KZ"}, {3, 3, 7, 2, L"KZ"},  {4, 4, 8, 1, L"KZ"}, {5, 5, 6, 1, L"KL"},
              {6, 6, 7, 2, L"KL"}, {7, 7, 8, 3, L"KL"}, {8, 8, 10, 4, L"KL"}, {9, 10, 5, 1, L"KL"}};
  for (const auto& b : bars) {
    DmBarElem bar;
    bar.number = b.id;
    bar.nodeI = b.i;
    bar.nodeJ = b.j;
    bar.orientationNode = b.orientation;
    bar.section = b.section;
    bar.floor = 1;
    bar.tower = 1;
    const bool beam = CString(b.section) == L"KL";
    if (beam && beamLoadMode == 1) {
      bar.deadLineLoad = 5000;  // N/m
      bar.liveLineLoad = 2000;
    }
    model.m_mapBarElem[b.id] = bar;
    if (beamLoadMode == 0) {
      model.m_mapSectionBars[b.section].push_back(b.id);
    } else {
      const CString set = CString(b.section) + L".1";
      model.m_mapBarSetA[set].push_back(b.id);
      model.m_mapSectionSetGroup[b.section][set] = 1;
    }
  }
  const struct {
    int id;
    std::vector<int> nodes;
  } walls[] = {{1000001, {1, 9, 10}}, {1000002, {1, 10, 5}}, {1000003, {9, 4, 10}}, {1000004, {4, 8, 10}}};
  for (const auto& w : walls) {
    DmShellElem shell;
    shell.id = w.id;
    shell.wallId = 1;
    shell.material = L"C30";
    shell.thickness = 200;
    shell.nodes = w.nodes;
    shell.floor = 1;
    shell.tower = 1;
    model.m_mapWallShellElem[w.id] = shell;
    model.m_mapWallColumnElem[1000001].push_back(w.id);
  }
  const struct {
    int id;
    std::vector<int> nodes;
  } slabs[] = {{10, {5, 6, 7, 8}}};
  for (const auto& s : slabs) {
    DmSlab& slab = model.m_mapSlab[s.id];
    slab.slabId = 1;
    slab.elementId = s.id;
    slab.floor = 1;
    slab.tower = 1;
    slab.material = L"C30";
    slab.thickness = 120;
    slab.slabKind = 2;
    slab.nodes = s.nodes;
  }
  model.m_mapSlabShellIds[1] = {10};
  model.m_nNextElemId = 11;
  for (const int corner : {5, 6, 7, 8}) {
    model.m_mapNodeMass[corner] = 10000;                                                           // kg
    if (beamLoadMode == 0) model.m_mapNodeLoadDead[corner].components = {0, 0, -100000, 0, 0, 0};  // N
  }
  model.m_mapNodeLoadLive[10].components = {0, 0, -20000, 0, 0, 0};
  return model;
}

// The slab's material as the decks of the other analysis kinds name it ("C30-2DElem_Plate"), which
// the converter makes beside "C30" in those kinds.
inline void AddSlabPlateMaterial(kvq::abaqus::DataModel& model) {
  kvq::abaqus::DmMaterial plate = model.m_mapMaterial.at(L"C30");
  plate.name = L"C30-2DElem_Plate";
  model.m_mapMaterial[plate.name] = plate;
}

}  // namespace kvqtest
