#pragma once
// The id of an entity in the host's drawing database.
using hoxEntityId = long;
