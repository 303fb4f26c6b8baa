#pragma once
// Ids of the findings of the model check stage (generation/adjust: load-range protection,
// end-fixity, hinge and floating-member checks, coincident members).
constexpr unsigned int kStrBeamElementLoadClamped = 40850;
constexpr unsigned int kStrColumnLoadClamped = 40851;
constexpr unsigned int kStrWallPointLoadClamped = 40852;
constexpr unsigned int kStrBeamFixedBothEnds = 40853;
constexpr unsigned int kStrColumnFixedBothEnds = 40854;
constexpr unsigned int kStrBraceFixedBothEnds = 40855;
constexpr unsigned int kStrSpatialBraceJointRestrained = 40856;
constexpr unsigned int kStrSpatialBraceEndFixed = 40857;
constexpr unsigned int kStrJointAllHinged = 40858;
constexpr unsigned int kStrCantileverBeamHinged = 40859;
constexpr unsigned int kStrBeamElementFloating = 40860;
constexpr unsigned int kStrBeamElementCantilever = 40861;
constexpr unsigned int kStrCantileverColumnHinged = 40862;
constexpr unsigned int kStrColumnFloating = 40863;
constexpr unsigned int kStrColumnCantilever = 40864;
constexpr unsigned int kStrCantileverBraceHinged = 40865;
constexpr unsigned int kStrBraceFloating = 40866;
constexpr unsigned int kStrBraceCantilever = 40867;
constexpr unsigned int kStrTemperatureInRigidFloor = 40868;
constexpr unsigned int kStrColumnMayCoincideWithBeam = 40869;
constexpr unsigned int kStrColumnMayCoincideWithBrace = 40870;
constexpr unsigned int kStrBraceMayCoincideWithBeam = 40871;
// A value the model document, edited after a side file was saved, gives differently: the
// document's is taken.
constexpr unsigned int kStrDocumentParameterTaken = 40872;
constexpr unsigned int kStrDocumentPropertyTaken = 40873;
constexpr unsigned int kStrDocumentValueNotSaved = 40874;
