#pragma once
// Setters of member and slab records that pick commands install: a fixed change each, or a value
// the engineer typed. The member panel's rows use the same changes.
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

// The civil air-defence mark of a member flipped (CivilDefenceFlipped).
void ToggleBeamAirDefence(SpecialDefine::SBeam& beam);
void ToggleBraceAirDefence(SpecialDefine::SBrace& brace);
void ToggleColumnAirDefence(SpecialDefine::SColumn& column);
void ToggleWallAirDefence(SpecialDefine::SWall& wall);
// Beam marks: crane beam (stated yes 1 / no 2), energy-dissipating and portal-frame beam (1 / 0).
void ToggleCraneBeam(SpecialDefine::SBeam& beam);
void ToggleEnergyBeam(SpecialDefine::SBeam& beam);
void TogglePortalBeam(SpecialDefine::SBeam& beam);
// Redistribution off (2) when it is on (1, or the default -1), else on (1); a default factor
// follows: minus analysis parameter 501 when redistribution goes off, -1 (not given) when it goes
// on.
void ToggleNonRedistributed(SpecialDefine::SBeam& beam);
// Coupling-beam reinforcement form (1 crossed bars, 2 diagonal struts, 3 diagonal bars): off when
// the beam has that form, else that form, the beam made a coupling beam when it is none.
void SetBeamLinkRebar(SpecialDefine::SBeam& beam, std::int32_t form);
// The transfer-beam type (1 carries a wall, 2 carries none) given to a beam, or taken back (the
// stated "no transfer beam" 3) from one that has it; a new transfer beam is no coupling beam, and
// its default stiffness factor is not given.
void SetTransferBeamType(SpecialDefine::SBeam& beam, std::int32_t type);
// Brace marks (1 / 0).
void ToggleBraceCornerColumn(SpecialDefine::SBrace& brace);
void ToggleBraceHorizontalTransfer(SpecialDefine::SBrace& brace);
// Column marks: corner column (stated yes 1 / no 2), the others 1 / 0.
void ToggleCornerColumn(SpecialDefine::SColumn& column);
void ToggleTransferColumn(SpecialDefine::SColumn& column);
void TogglePortalColumn(SpecialDefine::SColumn& column);
void ToggleColumnHorizontalTransfer(SpecialDefine::SColumn& column);
void ToggleSiloColumn(SpecialDefine::SColumn& column);
// Exposed civil-defence wall (wall kind 2) on, or off (0) for one that is.
void ToggleAirRaidWall(SpecialDefine::SWall& wall);
// The reinforcement form of the coupling beam over a wall's opening: off when the wall has that
// form; else, for a wall with such a coupling beam, that form with no slits.
void SetWallLinkRebar(SpecialDefine::SWall& wall, std::int32_t form);
// The slit count of the coupling beam over a wall's opening, typed as a whole number: stored when it
// is 0 or the wall has such a coupling beam, a count other than 0 clearing the reinforcement form;
// any other wall is left.
void SetWallLinkSlits(SpecialDefine::SWall& wall, const COleVariant& value);

}  // namespace kvq::specdef
