#pragma once
// The host library's drawing calls: the current drawing model, its layers, the entities the module
// adds, their extended data, and the filter over them. Every Add call puts the entity on the
// current layer in the override colour (none: the layer's), answers 0 and writes the new entity's
// id when asked; -1 when it adds nothing. What the codes mean is in docs/platform.md.
#include "geometry/GeArc.h"
#include "geometry/GeLine.h"
#include "geometry/GeVector.h"
#include "host/DrawingDatabase.h"
#include "host/HoxEntities.h"
#include "host/Selection.h"

#include <vector>

namespace GraphicFunc {

// The drawing model.
void OpenCurrentDB(int mode);
void CloseCurrentDB();
// Clears the current drawing model: every entity goes, the layers stay.
void ClearCurrentMdl();
// How the view shows the drawing: the render mode (1 plan, 2 3D), the display mode and the render
// engine, each kept as given.
void SetQ3dRendMode(int mode);
int GetQ3dRendMode();
void SetQ3dDisplayMode(int mode);
int GetQ3dDisplayMode();
void SetQ3dRenderSDK(int sdk);
int GetQ3dRenderSDK();

// Layers. GetLayerByName answers 0 and fills the layer (and its id) when the drawing has one of
// that name, -1 otherwise. SetLayer gives the layer of that name the colour of the description;
// with create 1 a missing layer is made, otherwise a missing layer answers -1.
int GetLayerByName(const wchar_t* name, hoxLayer& layer, hoxLayerId* id = nullptr);
int SetLayer(const hoxLayer& layer, int create, hoxLayerId* id = nullptr);
// Registers the layer: a missing one is made in the layer's colour, an existing one takes the
// colour and keeps its id and entities (registering a layer again is harmless). The flag is the
// host's and is not used. -1 for a layer without a name.
int AddLayer(const hoxLayer& layer, int flag, hoxLayerId* id = nullptr);
// The layer new entities go to: its name, colour and id.
int GetCurrentLayer(hoxLayer& layer, hoxLayerId* id = nullptr);
// New entities go to that layer; -1 (and the current layer stays) when there is none.
int SetCurrentLayer(const wchar_t* name);
// Deletes every entity of the layer; answers how many went.
int DelEntitiesOnLayer(const wchar_t* name);
// Deletes the layer and its entities (the flag is the host's and is not used): 0, or -1 for a
// layer the drawing does not have. Layer "0" keeps existing, emptied.
int DeleteLayer(const wchar_t* name, int flag);
// The ids of every layer, in name order; answers their count.
int GetAllLayerID(std::vector<hoxLayerId>& ids);
// 0 when there is no such layer or entity.
hoxLayerId GetLayerIDByName(const wchar_t* name);
hoxLayerId GetEntLayerAt(hoxEntityId entity);
// Moves the entity onto the layer: 0, or -1 (nothing moves) for an unknown entity or layer.
int SetEntLayerAt(hoxEntityId entity, hoxLayerId layer);
// Layer properties: 1 visible (1 or 0), 2 pick lock (1: its entities may not be picked, 0: they
// may). -1 for another property or an unknown layer.
constexpr int kLayerVisible = 1;
constexpr int kLayerPickLock = 2;
int SetLayerProperty(hoxLayerId layer, int property, int value);

// Colours, line weight, extended data and the text style of new entities. hoxColor::ColorNone
// ends the colour override; kLineWeightDefault (0x8000) the line-weight override. The override
// dictionary's sets are given to every entity added while they are in it.
void SetOverrideColor(const hoxColor& colour);
void ClearOverrideColor();
void SetOverrideLineWeight(int weight);
hoxXDataDict& GetOverrideXDataDict();
void SetCurrentTextStyle(const wchar_t* style);
// The current text style: its name, fonts and flags.
int GetCurrentTextStyle(hoxTextStyle& style);
// Gives the style of that name the fonts and flags of the description and makes it current; with
// create 1 a missing style is made, otherwise a missing style answers -1 (nothing changes).
int SetTextStyle(const hoxTextStyle& style, int create, int* id = nullptr);

// Entities.
int AddLine2d(double x1, double y1, double x2, double y2, hoxEntityId* id = nullptr);
int AddLine2d(const geLine2d& line, hoxEntityId* id = nullptr);
int AddLine3d(double x1, double y1, double z1, double x2, double y2, double z2, hoxEntityId* id = nullptr);
int AddPoint2d(double x, double y, hoxEntityId* id = nullptr);
int AddPoint3d(double x, double y, double z, hoxEntityId* id = nullptr);
// A point drawn in the host's point style of that code (600: a ring).
int AddPoint3d(double x, double y, double z, int style, hoxEntityId* id = nullptr);
// A poly-line in space through the count points of the arrays; -1 for fewer than two.
int AddPolyLine3d(int count, const double* x, const double* y, const double* z, int closed, hoxEntityId* id = nullptr);
// A plan curve of straight segments through the points; -1 for fewer than two.
int AddSimpleCurve2d(const std::vector<gePoint2d>& points, int closed, hoxEntityId* id = nullptr);
// An entity the module described (an extrusion, a tapered extrusion, a plane face); -1 when the
// description makes none (docs/platform.md).
int AddEntity(const hoxEntity& entity, hoxEntityId* id = nullptr);
int AddExtrude(const hoxExtrude& extrude, hoxEntityId* id = nullptr);
// The plan profile (relative to the origin) extruded straight up from the bottom to the top height.
int AddExtrude(const std::vector<gePoint2d>& profile, const gePoint2d& origin, double bottom, double top, int style,
               hoxEntityId* id = nullptr);
int AddPlane(const hoxPlane& plane, hoxEntityId* id = nullptr);
int AddCircle2d(double x, double y, double radius, hoxEntityId* id = nullptr);
// A circle in the plane through the centre with that normal.
int AddCircle3d(const gePoint3d& centre, double radius, const geVector3d& normal, hoxEntityId* id = nullptr);
// The plan arc lifted straight up onto the plane through (its centre, elevation) with the normal
// (x, y, z); a normal without z keeps it horizontal at the elevation.
int AddArc3d(const geArc2d& arc, double elevation, double nx, double ny, double nz, hoxEntityId* id = nullptr);
// The plan arc, horizontal at the elevation.
int AddArc3d(const geArc2d& arc, double elevation, hoxEntityId* id = nullptr);
// The plan arc at height 0.
int AddArc2d(const geArc2d& arc, hoxEntityId* id = nullptr);
// A poly-curve through the points; bulges (tan of a quarter of the segment's sweep, positive
// counter-clockwise) per segment, or none for straight segments; -1 for fewer than two points or
// a bulge count that is neither 0 nor the segment count.
int AddPolyCurve2d(const std::vector<gePoint2d>& points, const std::vector<double>& bulges, bool closed,
                   hoxEntityId* id = nullptr);
// A hatch over the closed boundary; -1 for fewer than three points.
int AddHatch(const wchar_t* pattern, double scale, int flags, const std::vector<gePoint2d>& boundary,
             hoxEntityId* id = nullptr);
// Single-line texts: plan form, and 3D form in the plane of the two vectors.
int AddText(const wchar_t* text, const gePoint2d& at, hoxEntityId* id, int alignment, double height,
            double rotation = 0, double widthFactor = 0);
int AddText(const wchar_t* text, const gePoint3d& at, hoxEntityId* id, int alignment, double height, double rotation,
            double widthFactor, const geVector3d& first, const geVector3d& second);
// Multi-line texts: plan form, and 3D form with the host's second code and the box width.
int AddMText(const wchar_t* text, const gePoint2d& at, hoxEntityId* id, int alignment, double height,
             double rotation = 0, double widthFactor = 0);
int AddMText(const wchar_t* text, const gePoint3d& at, hoxEntityId* id, int alignment, int secondCode, double height,
             double boxWidth, const geVector3d& first, const geVector3d& second);
// Deletes an entity: 0, or -1 for an id the drawing does not hold (nothing happens).
int DelEntity(hoxEntityId id);

// Extended data. Each Set answers 0, or -1 for an id the drawing does not hold.
// Copies the extended data of an entity into dict; false (dict emptied) for an unknown id.
bool GetXDataDictAt(hoxEntityId id, hoxXDataDict& dict);
int SetXDataDictAt(hoxEntityId id, const hoxXDataDict& dict);
int SetXDatasetAt(hoxEntityId id, const std::wstring& name, const hoxXDataArray& values);

// The engineer picks points with a rubber-band line from each point to the next, answered from the
// script ("points"): at most count points (the mode is the host's and is not used), none when the
// input ended; answers how many.
int DrawEraserLine(std::vector<gePoint3d>& points, int count, int mode);

// Puts every entity of the drawing that the selection's filter lets through (all without a filter)
// into the selection, in id order; answers how many.
int FilterEntities(hoxSelection& selection);

}  // namespace GraphicFunc

// Walks the entities of the current drawing in id order; an entity deleted meanwhile is skipped.
class hoxEntityIterator {
 public:
  // Binds the iterator to the current drawing and puts it on its first entity.
  void IteratorCurrentDB();
  void SetToBegin();
  bool IsEnd() const;
  hoxEntityIterator& operator++();
  hoxEntityId GetEntityId() const { return current_; }
  // Gives the entity under the iterator that line weight; -1 at the end.
  int SetEntLineWeight(int weight);

 private:
  DrawingDatabase* drawing_ = nullptr;
  hoxEntityId current_ = 0;  // 0 at the end
};
