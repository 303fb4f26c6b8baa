#pragma once
// Sub-models cut out of the finished calculation model (one per tower, or one per plane frame):
// each is a data store of its own that starts with full copies of its members and is completed
// with everything they reference, cleaned of nodes nothing uses, and written as a calculation of
// its own into a part folder of the project. The main store is only read.
#include "services/ProjectFolders.h"

#include <cstdint>
#include <map>
#include <memory>

class CPDataSS;
class CPProcSS;

namespace kvq::gen {

// Sub-model number → its store, in ascending number.
using SubModelStores = std::map<int, std::shared_ptr<CPDataSS>>;

// The store of number, made empty on first use.
CPDataSS& SubModelStore(SubModelStores& stores, int number);

// Brings into sub, whose members are copies of members of main, everything they reference: floor
// count; grid lines, elements and nodes of the bars; boundary grid lines, corners and mesh nodes
// of the walls and shell beams; the wall-beam and wall-column records whose walls are all there
// (walls lose their references to the others); the slabs of main whose corners are all there;
// node copies with their adjusted positions; the node tables filtered to the nodes present;
// sections, materials and loads whole. The members' grid lines, elements, sections and materials
// then refer to the records of sub.
void CompleteSubModel(const CPDataSS& main, CPDataSS& sub);

// Removes a node, its entries in every node-keyed table of the store, and the node pairs and ties
// that name it as partner or master.
void RemoveNode(CPDataSS& store, int32_t node);

// Removes the nodes no member, plate, node pair, restraint or rigid link of the store uses, and
// the rigid-bar braces that have lost an end node; then renews the node and grid-line indexes.
void RemoveUnreferencedNodes(CPDataSS& store);

// With two or more sub-models: makes their part folders (numbered as the stores) with partTable,
// writes "$auto", and per sub-model in ascending number enters its folder, makes its store the
// current one and the pipeline's, sets its rigid floors and basement restraint, writes its
// calculation data file with the run parameter off, and saves its archive. The current stores,
// the run parameter, the writers' numbering tables and the project folder are given back however
// the writing ends. A part folder that cannot be made or entered is reported and nothing is
// written for it.
void WriteSubModels(CPProcSS& pipeline, const SubModelStores& stores, const ProjectFolders::TowerTable& partTable);

}  // namespace kvq::gen
