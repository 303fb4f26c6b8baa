#pragma once
// Archive records of the analysis classes, in the order each class stores its fields. A derived
// class's record begins with its base's. Readers find the objects a record refers to by id in the
// store being read (ArchiveReader::store), making an empty one there when there is none yet.
#include "model/archive/ArchiveIo.h"

class CPObj;
class CPGJ;
class CPPlate;
class CPSup;
class CPJD;
class CPWG;
class CPBE;
class CPBeamEle;
class CPCL;
class CPBR;
class CPWA;
class CPSB;
class CPLoadData;
struct WallBeamRecord;
struct WallColumnRecord;
namespace SpecialDefine {
struct SNLProp;
}

namespace kvq::model::pmd {

void WriteObject(CArchive& ar, const CPObj& object);
void ReadObject(ArchiveReader& in, CPObj& object);

void WriteMember(CArchive& ar, const CPGJ& member);
void ReadMember(ArchiveReader& in, CPGJ& member);

void WritePlate(CArchive& ar, const CPPlate& plate);
void ReadPlate(ArchiveReader& in, CPPlate& plate);
void WriteMesh(CArchive& ar, const CPSup& mesh);
void ReadMesh(ArchiveReader& in, CPSup& mesh);

void WriteNode(CArchive& ar, const CPJD& node);
void ReadNode(ArchiveReader& in, CPJD& node);
void WriteGridLine(CArchive& ar, const CPWG& line);
void ReadGridLine(ArchiveReader& in, CPWG& line);

void WriteBeam(CArchive& ar, const CPBE& beam);
void ReadBeam(ArchiveReader& in, CPBE& beam);
void WriteBeamElement(CArchive& ar, const CPBeamEle& element);
void ReadBeamElement(ArchiveReader& in, CPBeamEle& element);
void WriteColumn(CArchive& ar, const CPCL& column);
void ReadColumn(ArchiveReader& in, CPCL& column);
void WriteBrace(CArchive& ar, const CPBR& brace);
void ReadBrace(ArchiveReader& in, CPBR& brace);

void WriteWall(CArchive& ar, const CPWA& wall);
void ReadWall(ArchiveReader& in, CPWA& wall);
void WriteSlab(CArchive& ar, const CPSB& slab);
void ReadSlab(ArchiveReader& in, CPSB& slab);

void WriteWallBeam(CArchive& ar, const WallBeamRecord& record);
void ReadWallBeam(ArchiveReader& in, WallBeamRecord& record);
void WriteWallColumn(CArchive& ar, const WallColumnRecord& record);
void ReadWallColumn(ArchiveReader& in, WallColumnRecord& record);

// The load container: its own layout, not framed as a table.
void WriteLoadContainer(CArchive& ar, const CPLoadData& loads);
void ReadLoadContainer(ArchiveReader& in, CPLoadData& loads);

void WriteLinkProperty(CArchive& ar, const SpecialDefine::SNLProp& link);
void ReadLinkProperty(ArchiveReader& in, SpecialDefine::SNLProp& link);

}  // namespace kvq::model::pmd
