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
