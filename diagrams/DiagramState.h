#pragma once
// The module-wide state of the calculation diagrams: the store the drawers read, the layer table,
// the index of drawn entities, the base drawer and the three drawers. Nothing of it is saved.
#include "diagrams/DiagramLayers.h"
#include "diagrams/DiagramSettings.h"
#include "diagrams/LoadCaseGroups.h"
#include "diagrams/Drawing.h"
#include "host/HoxEntities.h"

#include <map>
#include <utility>

class CPDataSS;

namespace kvq::diagrams {

// The store the drawers read now, found anew at every call: the store of an override that lives,
// else the module's; null when the module has none.
CPDataSS* DiagramStore();

// DiagramStore, its calculation model read from the project first when it holds none (a run that
// did not generate reads the model the last generation saved); null when the module has none.
CPDataSS* LoadedDiagramStore();

// While it lives, the drawers read store instead (the part of a split model that the part view
// draws over the whole); the store read before is read again when it goes, however the draw
// ended.
class DiagramStoreOverride {
 public:
  explicit DiagramStoreOverride(CPDataSS& store);
  ~DiagramStoreOverride();
  DiagramStoreOverride(const DiagramStoreOverride&) = delete;
  DiagramStoreOverride& operator=(const DiagramStoreOverride&) = delete;

 private:
  CPDataSS* previous_;
};

DiagramLayerNames& DiagramLayers();

// The names of the load cases the panel lists, and those the hover tip shows, kept for the life of
// the module.
LoadCaseNames& DiagramLoadCaseNames();
LoadCaseNames& DiagramTipCaseNames();
// The case names of the slab load labels, kept for the life of the module.
class SlabCaseNameTable;
SlabCaseNameTable& DiagramSlabCaseNames();

// (kind code, member or node number) to the entity drawn for it.
std::map<std::pair<int, int>, hoxEntityId>& DiagramEntityIndex();

// The base drawer, made on first use (which reads the store and registers the layers).
PreModelGraph::CDrawing* GetDiagramBase();
// Deletes the base drawer; the next GetDiagramBase builds a new one.
void DropDiagramBase();
// The drawer of the stored view kind: made together on the first call, kept afterwards; null for
// a kind without a drawer.
PreModelGraph::CDrawing* GetDiagramDrawer();

}  // namespace kvq::diagrams
