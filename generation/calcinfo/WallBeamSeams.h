#pragma once
// Cutting wall beams at the coupling-beam seams that the in-house wall mesher laid out.
class CPProcSS;

// Doubles the mesh points along every seam so that the shells above and below it no longer share
// nodes, cuts every seamed wall-beam band into one record per piece, frees the wall above a seam at
// floor level from this wall's top inside its opening's span, and releases the pipeline's mesher.
// Without a mesher in the pipeline (meshes from the exchange files) nothing changes.
void CutWallBeamSeams(CPProcSS& pipeline);
