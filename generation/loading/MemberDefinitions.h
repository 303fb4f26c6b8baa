#pragma once
// The construction step of a member from the construction order the engineer set by hand.
class CPGJ;
class CPProcSS;

// The step of the member's host entity on the floor with the host's floor id; nothing for a member
// the generation made (no host entity).
void AssignConstructionStep(CPProcSS& pipeline, CPGJ& element, int floorId);
