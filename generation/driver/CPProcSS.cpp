/*
 * Ties a pipeline to its caller's store, which must outlive it.
 */
#include "generation/driver/CPProcSS.h"

CPProcSS::CPProcSS(CPDataSS* store) : data(store) {}

CPProcSS::~CPProcSS() = default;
