#pragma once
// The material of an analysis element: from its host section's material code, the host's
// parameter-list sections and custom materials, the member's own grade properties, or the default
// grades of its tower. Equal materials are stored once.
class CPGJ;
class CPProcSS;

// Points the element at its stored material; an element of no known kind is left as it is.
void AssignElementMaterial(CPProcSS& pipeline, CPGJ& element);
