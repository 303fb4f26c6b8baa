#pragma once
// The drawers of the calculation diagrams: a base that makes sure the store is read and the layers
// exist, and one drawer per view kind. A drawer finds the store it reads when it draws (DiagramStore),
// never through a pointer kept from an earlier command, since the module frees and rebuilds the
// store between commands.
#include "diagrams/NodeSprings.h"

class CPDataSS;

namespace PreModelGraph {

class CDrawing {
 public:
  // Reads the project's archive into the store when the store holds no floors, then registers
  // the layers.
  CDrawing();
  virtual ~CDrawing() = default;
  CDrawing(const CDrawing&) = delete;
  CDrawing& operator=(const CDrawing&) = delete;

  virtual void CreateLayers();
  virtual void BuildLoadCaseNames() {}
  virtual void CollectNodeSprings() {}
  virtual void Draw() {}
  // Makes a numbered diagram layer current (the grey one while the overlay draws the background).
  virtual void SetLayer(int layerNo);
};

// One floor, the first of the settings' floor list, as a plan.
class CDrawingPlan : public CDrawing {
 public:
  void Draw() override;
};

// The model as lines in space.
class CDrawing3DLine : public CDrawing {
 public:
  // Hands the display-switch panel the load cases of the model: the wall-surface group and the
  // member group, both replaced at every call (empty groups too).
  void BuildLoadCaseNames() override;
  // Rebuilds the springs of the basement walls' nodes that the support symbols show.
  void CollectNodeSprings() override;
  // The floors of the settings' list, pass by pass: nodes, supports, links, members, walls,
  // meshes; members of a later construction step than the one shown are left out, those of that
  // step drawn thick. Wires the display-switch panel to this drawer first.
  void Draw() override;
  // Redraws the content of one switch of the panel (flip 1: flips the switch first).
  virtual void OnSwitchToggled(int* switchValue, int flip);
  // The load sketch of the walls and slabs the line from (x1, y1, z1) to (x2, y2, z2) crosses.
  void DrawLoadSketch(float x1, float y1, float z1, float x2, float y2, float z2);

  const kvq::diagrams::NodeSpringMap& NodeSprings() const { return nodeSprings_; }

 private:
  kvq::diagrams::NodeSpringMap nodeSprings_;
};

// The solid elements of beams, columns and walls as extruded bodies.
class CDrawingSolid : public CDrawing {
 public:
  void Draw() override;
};

}  // namespace PreModelGraph
