#pragma once
// The kind codes of the host's building entities, as its grid and member queries, the relation
// records ("QOTAR") and the engineer's definition records take and give them.
enum MemberKind : int { kWallKind = 1, kColumnKind = 11, kBeamKind = 12, kBraceKind = 13, kSlabKind = 65, kNodeKind = -1 };
