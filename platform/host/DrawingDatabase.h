#pragma once
// The host's drawing database: the entities of a drawing model with their layer, colour, line
// weight, geometry, text and extended data, the layers, the text styles and the display settings.
// Entity and layer ids are handed out in increasing order and never reused; entities are kept in
// id order and indexed by layer, layers in name order. Each drawing view has a database of its own
// (host/DrawingViews.h); the calls the module makes are GraphicFunc's (host/GraphicFunc.h) and go
// to the current view's. A JSON dump serves tests and the host program; what the attributes mean
// is in docs/platform.md.
#include "core/EntityId.h"
#include "geometry/GeVector.h"
#include "host/Layer.h"
#include "host/XData.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// The line weight of an entity drawn without one of its own (and of no override).
inline constexpr int kLineWeightDefault = 0x8000;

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
  // The height of the curve's plane above the plan point (x, y); a normal without z counts as
  // horizontal.
  double HeightAt(double x, double y) const {
    if (normal.z == 0) return centre.z;
    return centre.z - (normal.x * (x - centre.x) + normal.y * (y - centre.y)) / normal.z;
  }
};

// The fill of a hatch.
struct DrawingHatch {
  std::wstring pattern;
  double scale = 0;
  int flags = 0;
};

// An extrusion: a plane profile carried from the base point to the top point. The profile's points
// are taken relative to its origin in the plane through the base point square to the extrusion's
// direction (docs/platform.md gives its axes); a tapered one has a profile of its own at the top.
struct DrawingExtrude {
  std::vector<gePoint2d> profile;
  std::vector<gePoint2d> topProfile;  // empty: the same as the profile
  gePoint2d origin;
  gePoint3d base, top;
  int style = 0;  // the host's code, as passed
};

struct DrawingEntity {
  hoxEntityId id = 0;
  // "line", "point", "circle", "arc", "polycurve", "polyline", "plane", "extrude", "hatch", "text",
  // "mtext".
  std::wstring type;
  // The layer's name; the database keeps its layer index by it, so it is changed only through
  // DrawingDatabase::MoveToLayer.
  std::wstring layer;
  std::optional<hoxColor> colour;  // the override colour it was drawn in; none: its layer's
  int lineWeight = kLineWeightDefault;
  int pointStyle = 0;  // points: the host's style code, 0 plain
  // x, y, z triples: the ends of a line or an arc, a point, the centre of a circle, the vertices
  // of a poly-curve, a poly-line, a plane or a hatch's boundary, the insertion point of a text, the
  // base and top points of an extrusion.
  std::vector<double> coords;
  DrawingExtrude extrude;
  std::wstring text;
  DrawingText textStyle;
  DrawingCurve curve;
  std::vector<double> bulges;  // poly-curves: per segment, tan(sweep / 4); none: all straight
  bool closed = false;         // poly-curves and poly-lines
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

// A named text style: its font files and the host's flag word, as given.
struct DrawingTextStyle {
  std::wstring font;
  std::wstring bigFont;
  int flags = 0;
};

// How the view shows the drawing.
struct DrawingDisplay {
  int renderMode = 1;  // 1 plan, 2 3D
  int displayMode = 0;
  int renderSdk = 0;
  bool autoShade = false;
  bool showLineWidth = false;
  double lineWidthScale = 1;
};

class DrawingDatabase {
 public:
  // Not copied: the layer index holds places in the entity table. A move keeps them.
  DrawingDatabase() = default;
  DrawingDatabase(const DrawingDatabase&) = delete;
  DrawingDatabase& operator=(const DrawingDatabase&) = delete;
  DrawingDatabase(DrawingDatabase&&) = default;
  DrawingDatabase& operator=(DrawingDatabase&&) = default;

  // Adds an entity (its id is ignored), making its layer when there is none, and answers its id.
  hoxEntityId Add(DrawingEntity entity);
  const DrawingEntity* Find(hoxEntityId id) const;
  DrawingEntity* Find(hoxEntityId id);
  bool Erase(hoxEntityId id);
  // Removes every entity; layers stay.
  void ClearEntities();
  const std::map<hoxEntityId, DrawingEntity>& entities() const { return entities_; }
  // The ids of the entities on the layer, in id order (none for an unknown layer).
  std::vector<hoxEntityId> EntitiesOnLayer(const std::wstring& layer) const;
  // Removes every entity of the layer; answers how many went. The time it takes grows with the
  // layer's entities, not with the drawing's.
  int EraseLayerEntities(const std::wstring& layer);
  // Puts the entity on the layer (made when missing); false for an unknown entity.
  bool MoveToLayer(hoxEntityId id, const std::wstring& layer);

  DrawingLayer& Layer(const std::wstring& name);  // made on first use
  const DrawingLayer* FindLayer(const std::wstring& name) const;
  DrawingLayer* FindLayer(const std::wstring& name);
  const DrawingLayer* FindLayer(hoxLayerId id) const;
  DrawingLayer* FindLayer(hoxLayerId id);
  const std::map<std::wstring, DrawingLayer>& layers() const { return layers_; }

  // What new entities take: the current layer, the override colour, line weight and extended
  // data (sets added to every new entity's own), and the text style.
  std::wstring currentLayer = L"0";
  std::optional<hoxColor> overrideColour;
  int overrideLineWeight = kLineWeightDefault;
  hoxXDataDict overrideXData;
  std::wstring textStyle = L"Standard";
  // The text styles by name; "Standard" is always there.
  std::map<std::wstring, DrawingTextStyle> textStyles{{L"Standard", {}}};
  DrawingDisplay display;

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
  using EntityMap = std::map<hoxEntityId, DrawingEntity>;
  EntityMap entities_;
  std::map<std::wstring, DrawingLayer> layers_;
  // Per layer, its entities by id with their place in entities_ (erased without a search).
  std::map<std::wstring, std::map<hoxEntityId, EntityMap::iterator>> byLayer_;
  hoxEntityId nextId_ = 1;
  hoxLayerId nextLayerId_ = 1;
  int openDepth_ = 0;
  int timesOpened_ = 0;
};

// The database of the current drawing view (the main view's unless a second view is current).
DrawingDatabase& CurrentDrawing();
