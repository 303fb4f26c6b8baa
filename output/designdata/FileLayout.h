#pragma once
// The order of the .2ds file, written once for both directions: the sections of the record set and
// the entries of the records with arrays. Io is the writer (which also measures the file) or the
// reader (output/designdata/Encoding.cpp, Decoding.cpp); Set and the records are const when
// writing.
//
// Every Io offers: Has(version) (the file carries what that version added); Section(name);
// Version(v); Int(v); Fields(record, table); Array(words, count field) for an array of ints, floats
// or float quadruples; CaseFactors(factors, count field); IntList, IdLists, IntSet, IntMap and
// IntPairs; FixedMap(map, table) for records stored by one table; Map(map, table, transfer) for
// records with arrays, the table being their first run; and Vector(vector, bytes of an empty entry,
// extra count, transfer).
#include "output/designdata/CToQelmData.h"
#include "output/designdata/FileVersions.h"
#include "output/designdata/RecordTables.h"

namespace kvq::output {

template <class Io, class Beam>
void TransferBeam(Io& io, Beam& beam) {
  io.Fields(beam, tables::kBeamTable);
  io.CaseFactors(beam.CaseFactors, beam.CaseFactorCount);
}

template <class Io, class WallBeam>
void TransferWallBeam(Io& io, WallBeam& wallBeam) {
  io.Fields(wallBeam, tables::kWallBeamTable);
  io.Array(wallBeam.Nodes, wallBeam.NodeCount);
  io.Array(wallBeam.Walls, wallBeam.WallCount);
}

template <class Io, class Wall>
void TransferWall(Io& io, Wall& wall) {
  io.Fields(wall, tables::kWallTable);
  io.Array(wall.PanelSide, wall.PanelCount);
  io.Array(wall.PanelNo, wall.PanelCount);
  io.Array(wall.PanelWall, wall.PanelCount);
  io.Array(wall.List1, wall.List1Count);
  io.Array(wall.List2, wall.List2Count);
}

template <class Io, class Slab>
void TransferSlab(Io& io, Slab& slab) {
  io.Fields(slab, tables::kSlabHeadTable);
  io.Array(slab.Nodes, slab.NodeCount);
  io.Fields(slab, tables::kSlabSubCountTable);
  if (slab.SubCount != 0) {
    io.Array(slab.SubNo, slab.SubCount);
    io.Array(slab.SubPoints, slab.SubCount);
    io.Array(slab.SubLevel, slab.SubCount);
    io.Fields(slab, tables::kSlabFrameTable);
  }
  io.Fields(slab, tables::kSlabSubRegionFlagTable);
  if (io.Has(kSlabSubRegionsSince)) io.IdLists(slab.SubRegions);
}

template <class Io, class Panel>
void TransferPanel(Io& io, Panel& panel) {
  io.Fields(panel, tables::kPanelTable);
  if (io.Has(kPanelSubRegionsSince)) io.IdLists(panel.SubRegions);
}

template <class Io, class Group>
void TransferGroup(Io& io, Group& group) {
  io.IntList(group.Beams);
  io.IntList(group.Columns);
  io.IntList(group.Braces);
  io.IntList(group.Walls);
  io.IntList(group.WallBeams);
  if (io.Has(kGroupSlabsSince)) io.IntList(group.Slabs);
  if (io.Has(kGroupLinksSince)) io.IntList(group.Links);
  if (io.Has(kGroupNodeLinksSince)) io.IntList(group.NodeLinks);
}

// Bytes of a floor group with all its lists empty, in a file of the Io's version.
template <class Io>
uint32_t EmptyGroupBytes(const Io& io) {
  return 4 * (5 + (io.Has(kGroupSlabsSince) ? 1 : 0) + (io.Has(kGroupLinksSince) ? 1 : 0) +
              (io.Has(kGroupNodeLinksSince) ? 1 : 0));
}

template <class Io, class Set>
void TransferSections(Io& io, Set& set) {
  io.Section(L"version");
  io.Version(set.Version);
  io.Section(L"FloorCount");
  io.Int(set.FloorCount);
  io.Section(L"TowerFloors");
  io.Vector(set.TowerFloors, 4, 0, [](Io& in, auto& towers) { in.FixedMap(towers, tables::kTowerFloorTable); });
  io.Section(L"flags");
  io.Int(set.HasFloorRelations);
  io.Int(set.HasMultiTower);
  io.Section(L"NodeMap");
  io.FixedMap(set.NodeMap, tables::kNodeTable);
  io.Section(L"BeamMap");
  io.Map(set.BeamMap, tables::kBeamTable, [](Io& in, auto& beam) { TransferBeam(in, beam); });
  if (io.Has(kCompBeamMapSince)) {
    io.Section(L"CompBeamMap");
    io.FixedMap(set.CompBeamMap, tables::kCompBeamTable);
  }
  io.Section(L"ColumnMap");
  io.FixedMap(set.ColumnMap, tables::kColumnTable);
  io.Section(L"BraceMap");
  io.FixedMap(set.BraceMap, tables::kBraceTable);
  io.Section(L"WallBeamMap");
  io.Map(set.WallBeamMap, tables::kWallBeamTable, [](Io& in, auto& wallBeam) { TransferWallBeam(in, wallBeam); });
  io.Section(L"WallMap");
  io.Map(set.WallMap, tables::kWallTable, [](Io& in, auto& wall) { TransferWall(in, wall); });
  if (io.Has(kSlabMapSince)) {
    io.Section(L"SlabMap");
    io.Map(set.SlabMap, tables::kSlabHeadTable, [](Io& in, auto& slab) { TransferSlab(in, slab); });
  }
  io.Section(L"PanelMap");
  io.Map(set.PanelMap, tables::kPanelTable, [](Io& in, auto& panel) { TransferPanel(in, panel); });
  if (io.Has(kLinkMapSince)) {
    io.Section(L"LinkMap");
    io.FixedMap(set.LinkMap, tables::kLinkTable);
  }
  if (io.Has(kNodeLinkMapSince)) {
    io.Section(L"NodeLinkMap");
    io.FixedMap(set.NodeLinkMap, tables::kLinkTable);
  }
  // The group count is one more than the floor groups when the free group follows them.
  io.Section(L"groups");
  const bool freeGroup = io.Has(kFreeGroupSince);
  io.Vector(set.FloorGroups, EmptyGroupBytes(io), freeGroup ? 1 : 0,
            [](Io& in, auto& group) { TransferGroup(in, group); });
  if (freeGroup) TransferGroup(io, set.FreeGroup);
  if (io.Has(kElemNoMapsSince)) {
    io.Section(L"ElemNoMapA");
    io.IntMap(set.ElemNoMapA);
    io.Section(L"ElemNoMapB");
    io.IntMap(set.ElemNoMapB);
  }
  if (io.Has(kEnvelopeSetsSince)) {
    io.Section(L"envelope sets");
    io.IntSet(set.EnvColumns);
    io.IntSet(set.EnvBeams);
    io.IntSet(set.EnvWalls);
    io.IntSet(set.EnvWallBeams);
    io.IntSet(set.EnvBraces);
  }
  if (io.Has(kLinkNodePairsSince)) {
    io.Section(L"LinkNodePairs");
    io.IntPairs(set.LinkNodePairs);
  }
}

}  // namespace kvq::output
