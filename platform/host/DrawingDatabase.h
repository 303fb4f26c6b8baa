#pragma once
// The host's drawing database: the entities of the current drawing model with their layer, colour,
// geometry, text and extended data, and the layers. Entity and layer ids are handed out in
// increasing order and never reused; entities are kept in id order, layers in name order. A JSON
// dump serves tests and the host program. The calls the module makes are GraphicFunc's
// (host/GraphicFunc.h); what their attributes mean is in docs/platform.md.
#include "core/EntityId.h"
#include "geometry/GeVector.h"
#include "host/Layer.h"
#include "host/XData.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// How a text is placed and looks (texts and multi-line texts).
struct DrawingText {
  std::wstring style;        // the text style current when the text was added
  int alignment = 0;         // vertical placement × 16 + horizontal placement
  int secondCode = 0;        // multi-line texts: the host's second text code, as passed
  double height = 0;         // mm
  double rotation = 0;       // degrees, counter-clockwise from +x
  double widthFactor = 0;    // 0 or less: 1
  double boxWidth = 0;       // multi-line texts: width of the text box, 0 no wrapping
  bool oriented = false;     // the 3D forms: the text lies in the plane of the two vectors
  geVector3d first, second;  // as passed, in that order
};

// A circle or an arc: a plan circle (centre x, y, radius) lifted onto the plane through
// (centre x, y, elevation) with the normal; an arc runs from the start angle by the sweep.
struct DrawingCurve {
  gePoint3d centre;  // z: the elevation
  double radius = 0;
  double startAngle = 0;  // radians
  double sweep = 0;       // radians, counter-clockwise positive
  geVector3d normal{0, 0, 1};
};

// The fill of a hatch.
struct DrawingHatch {
  std::wstring pattern;
  double scale = 0;
  int flags = 0;
};

struct DrawingEntity {
  hoxEntityId id = 0;
  // "line", "point", "circle", "arc", "polycurve", "hatch", "text", "mtext".
  std::wstring type;
  std::wstring layer;
  std::optional<hoxColor> colour;  // the override colour it was drawn in; none: its layer's
  // x, y, z triples: the ends of a line or an arc, a point, the centre of a circle, the vertices
  // of a poly-curve or of a hatch's boundary, the insertion point of a text.
  std::vector<double> coords;
  std::wstring text;
  DrawingText textStyle;
  DrawingCurve curve;
  std::vector<double> bulges;  // poly-curves: per segment, tan(sweep / 4); none: all straight
  bool closed = false;         // poly-curves
  DrawingHatch hatch;
  hoxXDataDict xdata;
};

struct DrawingLayer {
  std::wstring name;
  hoxLayerId id = 0;
  hoxColor colour = hoxColor::ColorCFG[7];
  bool visible = true;
  bool pickLocked = false;  // its entities may not be picked
  int drawMethod = 0;       // the host drawing that made the layer its own (0 none)
};

class DrawingDatabase {
 public:
  // Adds an entity (its id is ignored), making its layer when there is none, and answers its id.
  hoxEntityId Add(DrawingEntity entity);
  const DrawingEntity* Find(hoxEntityId id) const;
  DrawingEntity* Find(hoxEntityId id);
  bool Erase(hoxEntityId id);
  // Removes every entity; layers stay.
  void ClearEntities();
  const std::map<hoxEntityId, DrawingEntity>& entities() const { return entities_; }

  DrawingLayer& Layer(const std::wstring& name);  // made on first use
  const DrawingLayer* FindLayer(const std::wstring& name) const;
  DrawingLayer* FindLayer(const std::wstring& name);
  const DrawingLayer* FindLayer(hoxLayerId id) const;
  DrawingLayer* FindLayer(hoxLayerId id);
  const std::map<std::wstring, DrawingLayer>& layers() const { return layers_; }

  // What new entities take: the current layer, the override colour and the text style.
  std::wstring currentLayer = L"0";
  std::optional<hoxColor> overrideColour;
  std::wstring textStyle = L"Standard";
  int renderMode = 1;  // 1 plan, 2 3D

  // Open/close bracket of reads of many entities; nesting is counted.
  void Open(int mode);
  void Close();
  int openDepth() const { return openDepth_; }
  int timesOpened() const { return timesOpened_; }

  // The whole database as JSON text (entities in id order, layers in name order).
  std::string DumpJson() const;

  // Empties everything (tests, a new project).
  void Reset();

 private:
  std::map<hoxEntityId, DrawingEntity> entities_;
  std::map<std::wstring, DrawingLayer> layers_;
  hoxEntityId nextId_ = 1;
  hoxLayerId nextLayerId_ = 1;
  int openDepth_ = 0;
  int timesOpened_ = 0;
};

// The current drawing model's database (one per process).
DrawingDatabase& CurrentDrawing();
