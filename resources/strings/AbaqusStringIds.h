/*
 * Numbers the texts of the ABAQUS export: messages, log lines, progress steps and dialog captions.
 * A constant is only a key, which LoadResString turns into the text in the current language, or
 * into an empty string when no text is registered under it. The numbers share one table with the
 * rest of the module, so each must be unique there and not just here. The compiler rejects a
 * repeated name but not a repeated number; that shows up only in DuplicateIds, while lookups go on
 * giving the text registered first.
 */
#pragma once
// Ids of the strings of the ABAQUS exporter (42600-42699, 43100-43149).
constexpr unsigned int kStrAbaqusFloorOutOfRange = 42600;
// Starts the second range named at the top, 43100-43149, of which three numbers are used here.
constexpr unsigned int kStrAbaqusWmassUnreadable = 43100;
constexpr unsigned int kStrAbaqusSteelGradeNotTabled = 43101;
constexpr unsigned int kStrAbaqusMaterialsIncomplete = 43102;
// The floor dialog's tree (ids of the range 42800-42849).
constexpr unsigned int kStrAbaqusFloorTreeRoot = 42848;
// These two ids take the last numbers of their range, so a further tree text has to be numbered
// downwards from 42847.
constexpr unsigned int kStrAbaqusFloorTreeItem = 42849;
// The ABAQUS driver, its job folder and job script (42900-42949).
constexpr unsigned int kStrAbaqusNotInstalled = 42900;
// From 42900 the numbers run without a gap to 42937, through the driver, step, part-file and
// section texts. That leaves 42938 to 42949 for additions to this range.
constexpr unsigned int kStrAbaqusConfigMissing = 42901;
constexpr unsigned int kStrAbaqusVersionUnsupported = 42902;
constexpr unsigned int kStrAbaqusSiteFileMissing = 42903;
constexpr unsigned int kStrAbaqusSiteFileNotWritten = 42904;
constexpr unsigned int kStrAbaqusMaterialMissing = 42905;
constexpr unsigned int kStrAbaqusStoreyHeight = 42906;
constexpr unsigned int kStrAbaqusLinkNodeMissing = 42907;
constexpr unsigned int kStrAbaqusPartFileSkipped = 42908;
constexpr unsigned int kStrAbaqusMainFileFailed = 42909;
constexpr unsigned int kStrAbaqusReadingData = 42910;
// Has its own number beside kStrAbaqusReadingData, so the two texts can differ.
constexpr unsigned int kStrAbaqusReadingDataLog = 42911;
// Converter steps, shown on the progress window as they are and on the host's with blanks and dots.
constexpr unsigned int kStrAbaqusStepMaterials = 42912;
// The converter steps take seven numbers in a row, 42912 to 42918. A new step cannot be numbered
// among them without moving the part-file ids that start at 42919.
constexpr unsigned int kStrAbaqusStepFloors = 42913;
constexpr unsigned int kStrAbaqusStepMinorMembers = 42914;
constexpr unsigned int kStrAbaqusStepNodes = 42915;
constexpr unsigned int kStrAbaqusStepWalls = 42916;
constexpr unsigned int kStrAbaqusStepBars = 42917;
constexpr unsigned int kStrAbaqusStepSlabs = 42918;
// Part files being written.
constexpr unsigned int kStrAbaqusWritingNodes = 42919;
// The part-file texts take eleven numbers, 42919 to 42929, again with none free between them.
constexpr unsigned int kStrAbaqusWritingBars = 42920;
constexpr unsigned int kStrAbaqusWritingWalls = 42921;
constexpr unsigned int kStrAbaqusWritingSlabs = 42922;
constexpr unsigned int kStrAbaqusWritingRebar = 42923;
constexpr unsigned int kStrAbaqusWritingSections = 42924;
constexpr unsigned int kStrAbaqusWritingMaterials = 42925;
constexpr unsigned int kStrAbaqusWritingBoundary = 42926;
constexpr unsigned int kStrAbaqusWritingLoads = 42927;
constexpr unsigned int kStrAbaqusWritingSequence = 42928;
constexpr unsigned int kStrAbaqusWritingJobScript = 42929;
// Continues the numbering of the part-file texts, but these ids name conditions met during the
// export and not files being written.
constexpr unsigned int kStrAbaqusElementNumberTaken = 42930;
constexpr unsigned int kStrAbaqusNoEquivalentSteel = 42931;
constexpr unsigned int kStrAbaqusVariableSectionRectangle = 42932;
constexpr unsigned int kStrAbaqusVariableHNoRebar = 42933;
constexpr unsigned int kStrAbaqusVariableBoxNoRebar = 42934;
constexpr unsigned int kStrAbaqusUnknownSection = 42935;
constexpr unsigned int kStrAbaqusSmallBeamLeftOut = 42936;
constexpr unsigned int kStrAbaqusSectionValuesMissing = 42937;
// This block and the next two lie outside the ranges named so far: 43500 to 43503, then 44000
// alone, then 45650 and 45651. No comment reserves numbers around them, so look through the ids of
// the whole module before adding one.
constexpr unsigned int kStrAbaqusUnclaimedWallShell = 43500;
constexpr unsigned int kStrAbaqusBeamShellValuesShort = 43501;
constexpr unsigned int kStrAbaqusWallElementNotSplit = 43502;
constexpr unsigned int kStrAbaqusWallElementWithoutNode = 43503;
constexpr unsigned int kStrAbaqusWallLoadBeamWithoutEnds = 44000;
constexpr unsigned int kStrAbaqusUnsupportedDeckMaterial = 45650;
constexpr unsigned int kStrAbaqusSlabNotSplit = 45651;
// The run log: the option summary, the bars' part, the clock lines and the line of a stopped export.
constexpr unsigned int kStrAbaqusLogYes = 44400;
// The run log fills 44400 to 44439, forty numbers without a gap.
constexpr unsigned int kStrAbaqusLogNo = 44401;
constexpr unsigned int kStrAbaqusLogStrengthDesign = 44402;
constexpr unsigned int kStrAbaqusLogStrengthStandard = 44403;
constexpr unsigned int kStrAbaqusLogStrengthMean = 44404;
constexpr unsigned int kStrAbaqusLogCombination = 44405;
constexpr unsigned int kStrAbaqusLogRigidFloorCoupling = 44406;
constexpr unsigned int kStrAbaqusLogRigidFloorShell = 44407;
constexpr unsigned int kStrAbaqusLogRigidFloorForced = 44408;
constexpr unsigned int kStrAbaqusLogBeamElementType = 44409;
constexpr unsigned int kStrAbaqusLogConstructionSequence = 44410;
// An option with two outcomes has an id for each, here 44410 and 44411, so that either state has a
// whole text of its own.
constexpr unsigned int kStrAbaqusLogNoConstructionSequence = 44411;
constexpr unsigned int kStrAbaqusLogEndHingesIgnored = 44412;
constexpr unsigned int kStrAbaqusLogEndHingesKept = 44413;
constexpr unsigned int kStrAbaqusLogSecondOrder = 44414;
constexpr unsigned int kStrAbaqusLogNoSecondOrder = 44415;
constexpr unsigned int kStrAbaqusLogRebarAsSteelWall = 44416;
constexpr unsigned int kStrAbaqusLogHiddenColumnRebar = 44417;
constexpr unsigned int kStrAbaqusLogBoxBeam = 44418;
constexpr unsigned int kStrAbaqusLogRoundBar = 44419;
constexpr unsigned int kStrAbaqusLogB31LengthLimit = 44420;
constexpr unsigned int kStrAbaqusLogNodeVelocity = 44421;
constexpr unsigned int kStrAbaqusLogNodeAcceleration = 44422;
constexpr unsigned int kStrAbaqusLogSlabInnerNodes = 44423;
constexpr unsigned int kStrAbaqusLogMinorMembers = 44424;
constexpr unsigned int kStrAbaqusLogMinorMemberLine = 44425;
constexpr unsigned int kStrAbaqusLogShortBeams = 44426;
constexpr unsigned int kStrAbaqusLogShortColumns = 44427;
constexpr unsigned int kStrAbaqusLogShortBraces = 44428;
// The line ids follow the order of the three ids before them, beams, columns, braces, at a
// distance of 3: columns are 44427 and their line is 44430. Keep both groups in step when adding a
// member kind.
constexpr unsigned int kStrAbaqusLogShortBeamLine = 44429;
constexpr unsigned int kStrAbaqusLogShortColumnLine = 44430;
constexpr unsigned int kStrAbaqusLogShortBraceLine = 44431;
constexpr unsigned int kStrAbaqusLogRebarFailures = 44432;
// Beam, column and brace keep the same order here as in the short-member ids, at 1, 2 and 3 above
// kStrAbaqusLogRebarFailures.
constexpr unsigned int kStrAbaqusLogRebarFailureBeam = 44433;
constexpr unsigned int kStrAbaqusLogRebarFailureColumn = 44434;
constexpr unsigned int kStrAbaqusLogRebarFailureBrace = 44435;
constexpr unsigned int kStrAbaqusLogStartTime = 44436;
constexpr unsigned int kStrAbaqusLogEndTime = 44437;
constexpr unsigned int kStrAbaqusLogTotalTime = 44438;
constexpr unsigned int kStrAbaqusLogExportStopped = 44439;
// Element, section, boundary, slab and step cards of the deck (46050-46249).
constexpr unsigned int kStrAbaqusSetWithoutSection = 46050;
// Uses only the first eight numbers of its range, 46050 to 46057, so further deck messages can
// follow from 46058.
constexpr unsigned int kStrAbaqusSectionGroupWithoutSection = 46051;
constexpr unsigned int kStrAbaqusSectionTypeUnknown = 46052;
constexpr unsigned int kStrAbaqusGeneralSectionMaterialMissing = 46053;
constexpr unsigned int kStrAbaqusNoBaseNodes = 46054;
constexpr unsigned int kStrAbaqusRigidFloorWithoutSlaves = 46055;
constexpr unsigned int kStrAbaqusSpringsNotWritten = 46056;
constexpr unsigned int kStrAbaqusPushoverWithoutTopNode = 46057;

// The rebar writers of the reinforcement part file.
constexpr unsigned int kStrAbaqusLogDefaultWallRebar = 46250;
// The rebar block starts at 46250, directly after the end of the deck range at 46249, and has no
// reserved range of its own. It runs to 46257 here.
constexpr unsigned int kStrAbaqusLogDefaultWallRebarCause = 46251;
constexpr unsigned int kStrAbaqusLogDefaultWallBeamSet = 46252;
constexpr unsigned int kStrAbaqusLogDefaultWallColumnSet = 46253;
constexpr unsigned int kStrAbaqusEdgeRowsDiffer = 46254;
constexpr unsigned int kStrAbaqusEdgeRebarTowers = 46255;
constexpr unsigned int kStrAbaqusWallBeamDesignShort = 46256;
constexpr unsigned int kStrAbaqusWallColumnLayerShort = 46257;
// Ground-motion records, periods, slab ratios, the time-history step and the explicit deck
// (46450-46649).
constexpr unsigned int kStrAbaqusWavePwAndSw = 46450;
// Nine numbers of the range are taken, 46450 to 46458.
constexpr unsigned int kStrAbaqusWzqUnreadable = 46451;
constexpr unsigned int kStrAbaqusWzqNoPeriods = 46452;
constexpr unsigned int kStrAbaqusSlabSteelFileBad = 46453;
constexpr unsigned int kStrAbaqusNoTimeHistoryForKind = 46454;
constexpr unsigned int kStrAbaqusNoTimeHistoryZeroPeak = 46455;
constexpr unsigned int kStrAbaqusNoTimeHistoryEmptyRecord = 46456;
constexpr unsigned int kStrAbaqusMassNodeUndefined = 46457;
constexpr unsigned int kStrAbaqusExplicitMaterialsLeftOut = 46458;
// The export model for sibling modules and the elasto-plastic hand-over (46850-47049).
constexpr unsigned int kStrAbaqusParameterFileMissing = 46850;
// Separate ids keep a parameter file that is missing apart from one that is there but cannot be
// read.
constexpr unsigned int kStrAbaqusParameterFileUnreadable = 46851;

// The ABAQUS and elasto-plastic interface dialogs, the automatic run, the slab-ratio and progress
// windows (47350-47549).
constexpr unsigned int kStrAbaqusDialogCaption = 47350;
// The dialog texts run without a gap from 47350 to 47372. Their range goes up to 47549, but the
// ids for replaced names begin inside it at 47390, so only 47373 to 47389 are free before that
// block.
constexpr unsigned int kStrAbaqusEpDialogCaption = 47351;
constexpr unsigned int kStrAbaqusChooseWaveDirection = 47352;
constexpr unsigned int kStrAbaqusWaveFileTitle = 47353;
constexpr unsigned int kStrAbaqusWaveFileFilter = 47354;
constexpr unsigned int kStrAbaqusHelpMissing = 47355;
constexpr unsigned int kStrAbaqusNonAsciiPathAsk = 47356;
constexpr unsigned int kStrAbaqusNoWaveAsk = 47357;
constexpr unsigned int kStrAbaqusNoColumnRebarAsk = 47358;
constexpr unsigned int kStrAbaqusProgressDone = 47359;
constexpr unsigned int kStrAbaqusExportDone = 47360;
constexpr unsigned int kStrAbaqusExportFailed = 47361;
constexpr unsigned int kStrAbaqusAutoNoWave = 47362;
constexpr unsigned int kStrAbaqusWaveGridHeads = 47363;
constexpr unsigned int kStrAbaqusSubdivisionGridHeads = 47364;
constexpr unsigned int kStrAbaqusSubdivisionGridRows = 47365;
constexpr unsigned int kStrAbaqusSlabSteelCaption = 47366;
constexpr unsigned int kStrAbaqusSlabSteelHeads = 47367;
constexpr unsigned int kStrAbaqusProgressCaption = 47368;
constexpr unsigned int kStrAbaqusMinorFloorsCaption = 47369;
constexpr unsigned int kStrAbaqusOutOfRange = 47370;
constexpr unsigned int kStrAbaqusHelpTopic = 47371;
constexpr unsigned int kStrAbaqusParaFileUnwritable = 47372;
// Names the export cannot carry as they are (47390-47399).
constexpr unsigned int kStrAbaqusJobNameReplaced = 47390;
// Four of the ten numbers set aside here are used, 47390 to 47393.
constexpr unsigned int kStrAbaqusPathNotOneLine = 47391;
constexpr unsigned int kStrAbaqusWaveTooLarge = 47392;
constexpr unsigned int kStrAbaqusAmplitudeSize = 47393;

// Wall loads the conversion leaves out (47550-47599).
constexpr unsigned int kStrAbaqusWallMomentLoadLeftOut = 47550;
// Takes up directly after the dialog range, which ends at 47549.
constexpr unsigned int kStrAbaqusWallLoadWithoutReactions = 47551;
constexpr unsigned int kStrAbaqusWallWithoutMesh = 47552;

// Inputs the export needs, checked before it writes (47650-47659).
constexpr unsigned int kStrAbaqusNoBarDesignData = 47650;
// This block, 47650 to 47653, stands before the lower-numbered 47600 block. The order in the file
// is not the order of the numbers, so the last line does not show the highest number in use.
constexpr unsigned int kStrAbaqusNoMassSummary = 47651;
constexpr unsigned int kStrAbaqusNoModeCount = 47652;
constexpr unsigned int kStrAbaqusNoModalTimeHistory = 47653;

// The hand-over's decks (47600-47649).
constexpr unsigned int kStrAbaqusLogDefaultWallSet = 47600;
