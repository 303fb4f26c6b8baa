#pragma once
// Makes the standard floor of a natural floor (from 1) the host's current floor, reading the
// model's floor relations first when no step has read them yet. Returns that standard floor, 0
// when the model has no such natural floor (the current floor is then left as it was).

namespace kvq::model {

int SelectHostFloor(int naturalFloor);

}  // namespace kvq::model
