#pragma once
// The steel part of a composite section in the calculation data file: the section record that
// carries it and the steel material it is made of, shared by the section table and the frames.
class CPDataSS;
class CPSect;
class geEncasedSteel;

namespace kvq::output {

// The encased steel of the record's section; null when it has none or its steel is empty.
const geEncasedSteel* EncasedSteelOf(CPSect& record);
// The id of the steel part's section record: the section's id plus the largest section id, so that
// it lies beyond every section id however sparse the ids are.
int EncasedSteelSectionId(const CPDataSS& store, int sectionId);
// The steel material of encased steel (steel of grade 235): the store's, added under the largest
// material id + 1 the first time; later calls give the same material.
int EncasedSteelMaterial(CPDataSS& store);

}  // namespace kvq::output
