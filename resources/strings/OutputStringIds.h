#pragma once
// Ids of the output writers' strings (output and its folders).

// output/designdata: the design-data file (.2ds).
constexpr unsigned int kStrDesignDataNegativeCount = 39000;
constexpr unsigned int kStrDesignDataCountBeyondFile = 39001;
constexpr unsigned int kStrDesignDataEndedEarly = 39002;
constexpr unsigned int kStrDesignDataNotRead = 39003;
constexpr unsigned int kStrDesignDataNotWritten = 39004;
// output/designdata: building the design data.
constexpr unsigned int kStrDesignDataRelatedTowersFull = 39010;
constexpr unsigned int kStrDesignDataCaseCodesFull = 39011;
constexpr unsigned int kStrDesignDataMergedBeamsFull = 39012;
constexpr unsigned int kStrDesignDataFloorsWithoutRebarLevels = 39013;
constexpr unsigned int kStrDesignDataNoDefaultSeismicGrade = 39014;

// output/provider: the old design-data file (TODES.QRX).
constexpr unsigned int kStrTodesQrxMissing = 39050;
constexpr unsigned int kStrTodesQrxNotRead = 39051;
constexpr unsigned int kStrTodesQrxNegativeCount = 39052;
constexpr unsigned int kStrTodesQrxCountBeyondFile = 39053;
constexpr unsigned int kStrTodesQrxEndedEarly = 39054;
constexpr unsigned int kStrTodesQrxSeqNoOutOfRange = 39055;
constexpr unsigned int kStrTodesQrxAuxiliaryIndex = 39056;
constexpr unsigned int kStrTodesQrxTooManyPairs = 39057;

// output/feadat: the calculation data file (fea.dat) and its sections.
constexpr unsigned int kStrFeaWriting = 39500;
constexpr unsigned int kStrFeaCaption = 39501;
constexpr unsigned int kStrFeaDone = 39502;
constexpr unsigned int kStrFeaNotWritten = 39503;
constexpr unsigned int kStrFeaNodeNotWritten = 39504;
constexpr unsigned int kStrFeaStoreyWithoutTower = 39505;
constexpr unsigned int kStrFeaStoreyWithoutArea = 39506;
constexpr unsigned int kStrFeaParameterTableShort = 39507;
constexpr unsigned int kStrFeaBucklingTableColumns = 39508;
constexpr unsigned int kStrSideFileNotWritten = 39509;
constexpr unsigned int kStrFeaWallsNotMeshed = 39530;
constexpr unsigned int kStrFeaNonFiniteNumbers = 39531;
// The load, crane and seismic sections of the file.
constexpr unsigned int kStrFeaGroundTypeOutOfRange = 39540;
constexpr unsigned int kStrFeaMovingLoadLost = 39541;
// The element sections of the file.
constexpr unsigned int kStrFeaSectionWithoutShape = 39580;
constexpr unsigned int kStrFeaLinkNodeMissing = 39581;
