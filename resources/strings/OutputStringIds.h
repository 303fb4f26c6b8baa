#pragma once
// Ids of the output writers' strings (output and its folders).

// output/designdata: the design-data file (.2ds).
constexpr unsigned int kStrDesignDataNegativeCount = 39000;
constexpr unsigned int kStrDesignDataCountBeyondFile = 39001;
constexpr unsigned int kStrDesignDataEndedEarly = 39002;
constexpr unsigned int kStrDesignDataNotRead = 39003;
constexpr unsigned int kStrDesignDataNotWritten = 39004;
