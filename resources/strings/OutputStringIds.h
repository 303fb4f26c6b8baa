#pragma once
// Ids of the output writers' strings (output and its folders).

// output/designdata: the design-data file (.2ds).
constexpr unsigned int kStrDesignDataNegativeCount = 39000;
constexpr unsigned int kStrDesignDataCountBeyondFile = 39001;
constexpr unsigned int kStrDesignDataEndedEarly = 39002;
constexpr unsigned int kStrDesignDataNotRead = 39003;
constexpr unsigned int kStrDesignDataNotWritten = 39004;

// output/provider: the old design-data file (TODES.QRX).
constexpr unsigned int kStrTodesQrxMissing = 39050;
constexpr unsigned int kStrTodesQrxNotRead = 39051;
constexpr unsigned int kStrTodesQrxNegativeCount = 39052;
constexpr unsigned int kStrTodesQrxCountBeyondFile = 39053;
constexpr unsigned int kStrTodesQrxEndedEarly = 39054;
constexpr unsigned int kStrTodesQrxSeqNoOutOfRange = 39055;
constexpr unsigned int kStrTodesQrxAuxiliaryIndex = 39056;
constexpr unsigned int kStrTodesQrxTooManyPairs = 39057;
