#pragma once
// The tower module's docked panels, as the life cycle closes them.

// The floor property panel of the 3D tower view.
void CloseTowPropDispPanel();
// The member panel of the construction-order view.
void CloseBuildOrderGJPanel();
