#pragma once
// Ids of the strings of the solid-element generation (generation/solids).
constexpr unsigned int kStrSolidExchangeNotWritten = 40600;
constexpr unsigned int kStrSolidResultMissing = 40601;
constexpr unsigned int kStrSolidResultCutShort = 40602;
constexpr unsigned int kStrSolidResultUnknownNode = 40603;
constexpr unsigned int kStrWallColumnShellAndSolid = 40604;
constexpr unsigned int kStrSolidSlabsAlone = 40605;
