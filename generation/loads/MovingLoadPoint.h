#pragma once
// The places of a moving-load point as its definition stores it: what it stands on (a beam's id, or
// a joint's id negated; once located, the element), its plan position, and once located its
// position along the element (0 to 1).
enum MovingLoadPointPlace { kTarget = 0, kX = 1, kY = 2, kPosition = 3 };
