// The shell properties of the .e2k file, made from the property names the wall and slab reading
// gave the areas: two blocks (walls, slabs) in an ETABS 2013 file, one block in an ETABS 9.2 file.
#include "export/etabs/E2kFile.h"

#include <map>
#include <string>

namespace kvq::etabs {

namespace {

// type: 1 wall; 2 thick, 3 thin, 4 membrane slab; 5 rigid slab (membrane).
struct ShellProperty {
  int type = 0;
  std::wstring material;
  int thickness = 0;
};

int FloorPropertyType(int slabKind) { return slabKind == 1 ? 5 : slabKind; }

// The properties by name; the first area of a name decides its record.
std::map<std::wstring, ShellProperty> ShellPropertiesOf(const EtabsModel& model) {
  std::map<std::wstring, ShellProperty> properties;
  const bool slabMaterialWithMass = model.options.massSource != 0 || model.options.floorLoadMode == 1;
  for (const EtabsArea& area : model.areas) {
    const bool floor = area.areaKind == 2;
    if (properties.count(area.property) != 0) continue;
    if (floor && (area.slabKind == 0 || (area.slabKind == 1 && model.options.floorLoadMode == 0))) continue;
    ShellProperty& property = properties[area.property];
    property.type = floor ? FloorPropertyType(area.slabKind) : 1;
    property.material = floor && slabMaterialWithMass ? area.material + L"F" : area.material;
    property.thickness = area.thickness == 0 ? 1 : area.thickness;
  }
  return properties;
}

const wchar_t* SlabModelingWord(int type) {
  switch (type) {
    case 2: return L"ShellThick";
    case 3: return L"ShellThin";
    default: return L"Membrane";
  }
}

}  // namespace

void WriteWallAndSlabProperties(E2kOutput& out) {
  const std::map<std::wstring, ShellProperty> properties = ShellPropertiesOf(out.model);
  out.file.Write(L"\n$ WALL PROPERTIES\n");
  for (const auto& [name, property] : properties)
    if (property.type == 1)
      out.file.Print(
          L"SHELLPROP  \"%s\"  PROPTYPE  \"Wall\"  MATERIAL \"%s\"  MODELINGTYPE \"ShellThin\"  WALLTHICKNESS %d\n",
          name.c_str(), property.material.c_str(), property.thickness);
  out.file.Write(L"\n$ SLAB PROPERTIES\n");
  for (const auto& [name, property] : properties)
    if (property.type >= 2 && property.type <= 5)
      out.file.Print(L"SHELLPROP  \"%s\"  PROPTYPE  \"Slab\"  MATERIAL \"%s\"  MODELINGTYPE \"%s\"  SLABTYPE \"Slab\"  "
                     L"SLABTHICKNESS %d\n",
                     name.c_str(), property.material.c_str(), SlabModelingWord(property.type), property.thickness);
}

void WriteWallSlabDeckProperties(E2kOutput& out) {
  out.file.Write(L"\n$ WALL/SLAB/DECK PROPERTIES\n");
  for (const auto& [name, property] : ShellPropertiesOf(out.model)) {
    const bool wall = property.type == 1;
    const bool membrane = property.type == 4 || property.type == 5;
    out.file.Print(L"SHELLPROP  \"%s\"  MATERIAL \"%s\"  PROPTYPE \"%s\"  TYPE \"%s\"  PLATETYPE \"%s\"  TM %d  TB %d\n",
                   name.c_str(), property.material.c_str(), wall ? L"WALL" : L"SLAB",
                   membrane ? L"MEMBRANE" : L"SHELL", property.type == 2 ? L"THICK" : L"THIN", property.thickness,
                   property.thickness);
  }
}

}  // namespace kvq::etabs
