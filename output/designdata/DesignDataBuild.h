#pragma once
// Building the design data of a generation run: the record set, made on the run's data store and
// given the pipeline's hand-over tables, is filled from the store, the definitions, the tower data
// and the host, before it is written as the project's .2ds file.
class CToQelmData;

void BuildToQelmData(CToQelmData& set);
