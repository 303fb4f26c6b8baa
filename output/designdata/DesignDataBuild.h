#pragma once
// Building the design data of a generation run: the record set, made on the run's data store and
// given the pipeline's hand-over tables, is filled from the store, the definitions, the tower data
// and the host, before it is written as the project's .2ds file.
class CToQelmData;

// qt3dRun: the run writes into "$QT3D".
void BuildToQelmData(CToQelmData& set, bool qt3dRun);
