/*
 * Gives the member-coefficient pages compile-time names for their string ids, grouped by page. The
 * constants have internal linkage, so several source files can include the header without clashing
 * definitions. A changed number reaches a user of these names only when that source file is
 * recompiled, and it has to change in the string resources as well.
 */
#pragma once
// Ids of the member-coefficient subsystem's strings.
constexpr unsigned int kStrCoefHostHasNoMember = 38820;
constexpr unsigned int kStrCoefHostHasNoFloor = 38821;
// The effective-length page: panel rows, their descriptions, prompts and messages.
constexpr unsigned int kStrClmuRowX = 43900;
constexpr unsigned int kStrClmuRowY = 43901;
constexpr unsigned int kStrClmuRowInPlane = 43902;
constexpr unsigned int kStrClmuRowOutOfPlane = 43903;
constexpr unsigned int kStrClmuRowBeamSideLength = 43904;
constexpr unsigned int kStrClmuZeroIsDefault = 43905;
constexpr unsigned int kStrClmuPickColumns = 43906;
constexpr unsigned int kStrClmuPickBraces = 43907;
constexpr unsigned int kStrClmuPickBeams = 43908;
constexpr unsigned int kStrClmuRowWallColumnHeight = 43909;
// Separate from kStrClmuZeroIsDefault (43905) in spite of the similar name: this one is 43910, so
// the two cannot stand in for each other.
constexpr unsigned int kStrClmuZeroUsesDefault = 43910;
constexpr unsigned int kStrClmuWallsOnlyInPlan = 43911;
// The live-load reduction page: panel rows, prompts and the basic live load's case name.
constexpr unsigned int kStrLlcoRowReduce = 44450;
constexpr unsigned int kStrLlcoRowGravity = 44451;
constexpr unsigned int kStrLlcoPickReduce = 44452;
constexpr unsigned int kStrLlcoPickGravity = 44453;
constexpr unsigned int kStrLlcoBasicCase = 44454;
// Numbered after the case name 44454, so the row ids of this page are not consecutive: 44450,
// 44451, then 44455.
constexpr unsigned int kStrLlcoRowCaseFactor = 44455;
// The temperature page: panel rows, prompts, questions, messages and label texts.
constexpr unsigned int kStrTempRowRise = 45050;
constexpr unsigned int kStrTempRowDrop = 45051;
constexpr unsigned int kStrTempPickMembers = 45052;
constexpr unsigned int kStrTempLabelRiseDrop = 45053;
constexpr unsigned int kStrTempLabelFire = 45054;
constexpr unsigned int kStrTempLabelFireAppended = 45055;
constexpr unsigned int kStrTempLabelIntumescent = 45056;
constexpr unsigned int kStrTempLabelNonIntumescent = 45057;
constexpr unsigned int kStrTempLabelMortar = 45058;
// The gradient texts come in pairs, the variant with height first: 45059 and 45060 for DT2, 45061
// and 45062 for DT3.
constexpr unsigned int kStrTempGradDT2WithHeight = 45059;
constexpr unsigned int kStrTempGradDT2 = 45060;
constexpr unsigned int kStrTempGradDT3WithHeight = 45061;
constexpr unsigned int kStrTempGradDT3 = 45062;
// The fire temperature of steel members.
constexpr unsigned int kStrFireRowRating = 45070;
constexpr unsigned int kStrFireRowCoating = 45071;
constexpr unsigned int kStrFireIntumescent = 45072;
constexpr unsigned int kStrFireNonIntumescent = 45073;
constexpr unsigned int kStrFireMortar = 45074;
constexpr unsigned int kStrFireRowResistance = 45075;
constexpr unsigned int kStrFireRowConductivity = 45076;
constexpr unsigned int kStrFireRowThickness = 45077;
constexpr unsigned int kStrFireUnitResistance = 45078;
constexpr unsigned int kStrFireUnitConductivity = 45079;
constexpr unsigned int kStrFireUnitThickness = 45080;
constexpr unsigned int kStrFirePickMembers = 45081;
constexpr unsigned int kStrFireOverwriteQuestion = 45082;
constexpr unsigned int kStrFireLibraryIncompatible = 45083;
constexpr unsigned int kStrFireDegenerateSection = 45084;
constexpr unsigned int kStrFireExternalEdge = 45085;
constexpr unsigned int kStrFireNotExternalEdge = 45086;
// A value a panel refuses.
constexpr unsigned int kStrPanelValueOutOfRange = 45087;
// The temperature-gradient cases.
constexpr unsigned int kStrGradDeleteCaseQuestion = 1546;
// The gradient ids are far apart, 1546 for the question and 45101 here, so a numeric range cannot
// pick out this group.
constexpr unsigned int kStrGradCaseNameTooLong = 45101;
