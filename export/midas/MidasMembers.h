#pragma once
// The beams, columns and braces of a MIDAS model: their line elements with materials, sections,
// offsets, releases, stages and loads, the materials only members need, and the general links that
// braces with a link property become.
#include "export/midas/MidasExportJob.h"
#include "model/Bar.h"

class CPBR;
class CPGJ;
class CPMat;

namespace kvq::midas {

// The construction stage of a member, wall or slab: its own, or its floor when that is 0.
int MidasMemberStage(const CPGJ& member);

// The weightless concrete "C%.0fS" of slabs without a host number, keyed by the store material.
const MidasMaterial* AddSpecialMaterial(MidasBuildContext& context, const CPMat& material, MidasModel& model);
// The slab concrete "C%.0fF" (unit weight: the concrete's, analysis parameter 801), keyed by the
// store material.
const MidasMaterial* AddSlabConcrete(MidasBuildContext& context, const CPMat& material, MidasModel& model);
// The material of an equivalent general section: "C%.0fDX", "Q%dDX" or "C%.0f+Q%dDX" by the store
// material's kind. A material of another kind has no MIDAS counterpart: nothing is added and null
// is returned (the element writer then reports the missing material and leaves the element out).
const MidasMaterial* AddGeneralMaterial(MidasBuildContext& context, const CPMat& material, MidasModel& model);
// The reduced-stiffness concrete "C%.0fWBR" of the material at this factor of its modulus. The
// first factor of a material is named "C%.0fWBR", every further one gets its running count
// appended ("C30WBR2"), so that no two factors share a name or a modulus.
const MidasMaterial* AddWallBeamMaterial(MidasBuildContext& context, const CPMat& material, float factor,
                                         MidasModel& model);

// Every beam element, column element and brace of the store as line elements (or, for a beam
// modelled as a shell in plate mode, as wall plates; for a brace with a link property, as a link).
void AddLineMembers(MidasBuildContext& context, MidasModel& model, const CPDataSS& store);

// A brace whose host member has a non-linear link property becomes a general link between its end
// nodes; returns true then (nothing else is made of the brace). Equal properties share one record.
bool AddBraceLink(MidasBuildContext& context, const CPBR& brace, const CPDataSS& store, MidasModel& model);

// Appends the element loads of a finished line (its number and kind set) to the model's beam loads,
// with positions relative to the element's length (mm).
void AddMemberLoads(MidasBuildContext& context, const MidasLine& line, float length,
                    const kvq::model::LineLoadList& loads, MidasModel& model);

}  // namespace kvq::midas
