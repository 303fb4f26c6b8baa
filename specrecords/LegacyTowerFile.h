#pragma once
// The tower file of older models, "QRX_TOW_T.WV" in the project folder, converted into
// "QRX_TOW_TRANS.tmp" when the legacy definitions are read. The legacy file holds, tower after
// tower up to its end: the tower's number (int32), its record count n (int32) and a 24-byte header;
// then n records, each a block of six float32 (five values and the steel code) followed by a pair
// count m (int32) and m pairs of two int32. All little-endian.
//
// A value equal to the block's sixth value (within 0.001) is an unset one and becomes -9999.0, the
// others their magnitudes; the legacy steel codes 3, 16 and 15 become 235, 345 and 390 (others
// stay). A tower with one record writes its number and its converted block; a tower with several
// writes nothing and sets analysis parameter 626 to 1.

// Does nothing without the legacy file. A file whose counts run past its end is reported and
// nothing is written; so is a new file that cannot be written (the old one then stays).
void CopyLegacyTowerFile();
