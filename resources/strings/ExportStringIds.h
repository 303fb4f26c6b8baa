/*
 * Names the string ids shared by the export code and those of the single exporters for OpenSees,
 * Perform3D and STAAD. The first groups share the 41800 block, split into smaller ranges by
 * subject, while STAAD has a block of its own. A new id should stay inside the range of its group
 * and be added to the string resources under the same number.
 */
#pragma once
// Ids of the strings of the common export model and its files (41800-41899).
constexpr unsigned int kStrExportTooManyFloors = 41803;
constexpr unsigned int kStrExportDanglingId = 41804;
constexpr unsigned int kStrExportFileNotWritten = 41805;
constexpr unsigned int kStrExportFolderNotCreated = 41806;
constexpr unsigned int kStrExportFileUnreadable = 41807;
constexpr unsigned int kStrExportBadFormat = 41808;
constexpr unsigned int kStrExportUnknownLoadCase = 41809;
constexpr unsigned int kStrExportFloorNotInHost = 41810;
constexpr unsigned int kStrExportEdgeMemberUnusable = 41811;
constexpr unsigned int kStrExportEdgeBarsUnusable = 41812;
constexpr unsigned int kStrExportWallNoNetArea = 41813;
constexpr unsigned int kStrExportWallLoadNoLine = 41814;
constexpr unsigned int kStrExportMemberMomentLoad = 41815;
constexpr unsigned int kStrExportMemberLoadDirection = 41816;
constexpr unsigned int kStrExportMemberNoLength = 41817;
constexpr unsigned int kStrExportArcChordLength = 41818;
constexpr unsigned int kStrExportPolygonNotSplit = 41819;
constexpr unsigned int kStrExportUnknownNode = 41820;
constexpr unsigned int kStrExportOwnSlabLoadsLeftOut = 41821;
// Where the export may write (41860-41869).
constexpr unsigned int kStrExportFolderOutsideProject = 41860;
constexpr unsigned int kStrExportFolderNotRemoved = 41861;
constexpr unsigned int kStrExportLauncherNameRefused = 41862;
constexpr unsigned int kStrExportSetNotPlaced = 41863;
constexpr unsigned int kStrExportSetAbandoned = 41864;
// Starts a new group just past the 41860-41869 range of the folder messages, which this header
// uses only up to 41864.
constexpr unsigned int kStrExportLoadLeftOut = 41870;
// The counterpart of 41870 for the case that no load was left out; the two are separate texts, not
// one text with a count of zero.
constexpr unsigned int kStrExportNoLoadLeftOut = 41871;
constexpr unsigned int kStrOpenSeesWritten = 41880;
constexpr unsigned int kStrOpenSeesFileError = 41881;
constexpr unsigned int kStrOpenSeesAreasLeftOut = 41882;
constexpr unsigned int kStrOpenSeesLooseNodesHeld = 41883;
constexpr unsigned int kStrPerform3DFileError = 41890;
constexpr unsigned int kStrPerform3DArcWallsLeftOut = 41891;
constexpr unsigned int kStrPerform3DOpeningBarsLeftOut = 41892;
constexpr unsigned int kStrPerform3DNodalLoadsLeftOut = 41893;
// The STAAD exporter (42750-42799).
constexpr unsigned int kStrStaadWritten = 42750;
// Each exporter has its own file-error id: 41881 for OpenSees, 41890 for Perform3D and 42751 here,
// all apart from the common 41805.
constexpr unsigned int kStrStaadFileError = 42751;
constexpr unsigned int kStrStaadMasonrySkipped = 42752;
constexpr unsigned int kStrStaadRolledNameKept = 42753;
constexpr unsigned int kStrStaadAngleNameKept = 42754;
constexpr unsigned int kStrStaadLoadDirectionSkipped = 42755;
constexpr unsigned int kStrStaadArcLoadKept = 42756;
constexpr unsigned int kStrStaadSlabLoadsLeftOut = 42757;
constexpr unsigned int kStrStaadModeCountUnset = 42758;
