#pragma once
// Setters of slab, brace and wall records that pick commands install: a fixed change each, or a
// value the engineer typed.
#include "mfc/OleVariant.h"
#include "specrecords/SpecialDefinitions.h"

namespace kvq::specdef {

// The slab kind (the whole kind code, the other flags kept): rigid slab, elastic slab "3", elastic
// slab "6", elastic membrane, solid elements.
void SetRigidSlab(SpecialDefine::SSlab& slab);
void SetElasticSlab3(SpecialDefine::SSlab& slab);
void SetElasticSlab6(SpecialDefine::SSlab& slab);
void SetElasticMembrane(SpecialDefine::SSlab& slab);
void SetSolidSlab(SpecialDefine::SSlab& slab);
// A slab on elastic foundation: elastic slab "6" with the typed foundation stiffness as its seventh
// value (a float or a whole number, converted; any other value leaves the stiffness).
void SetSlabFoundation(SpecialDefine::SSlab& slab, const COleVariant& value);
// Tension-only brace on or off.
void ToggleTensionOnlyBrace(SpecialDefine::SBrace& brace);
// Buckling-restrained steel plate on for a steel-plate wall that has none, else off.
void ToggleBucklingRestrainedPlate(SpecialDefine::SWall& wall);

}  // namespace kvq::specdef
