#pragma once
// The host model functions for the project's definitions: section parameter lists, custom
// materials, strengthening, rafts and foundation beams, and petrochemical devices.
#include "building/BuildingModel.h"

#include <cstdint>

class CString;

// The parameter list of a section: kind 11 column, 12 beam, 13 brace, 1 wall; number 1-based.
int kvqGetDefParaLen(int kind, int number);
int kvqGetDefPara(int kind, int number, double* values, int capacity);
// A parameter list by its id; without values, count receives its length.
int kvqGetDefParaExById(int id, int* count, double* values, int capacity);
// A custom material (ids above 1000): name, type (0 concrete, 1 steel, 2 other) and values; without
// values, count receives how many it has.
int kvqGetCustomMatherialById(int id, CString* name, int* type, int* count, double* values, int capacity);

// Strengthening of a member, by its entity id: 1 when it has one.
int kvqGetJGZF(int memberId);
const kvqhost::Strengthening* kvqGetColmJgzfDefByID(int memberId);
const kvqhost::Strengthening* kvqGetBeamJgzfDefByID(int memberId);

// Rafts and foundation beams of the current floor; foundation-beam definitions of the project.
int kvqGetRaft(int* count, const kvqhost::Raft** rafts);
int kvqGetFBeamDef(int* count, const kvqhost::FoundationBeamDef** definitions);
int kvqGetFBeamApp(int* count, const kvqhost::FoundationBeam** placements);

// Petrochemical devices of the current floor and their definitions.
int kvqGetPetroDeviceDefCnt(int* count);
int kvqGetPetroDeviceCnt(int* count);
const kvqhost::PetroDevice* kvqGetPetroDevice(int n);
const kvqhost::PetroDevice* kvqGetPetroDeviceById(int id);
const kvqhost::PetroDeviceDef* kvqGetPetroDeviceDefById(int id);
int kvqGetPetroConnectPoint(int n, int* count, int* jointIds, int capacity);
