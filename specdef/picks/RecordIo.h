#pragma once
// The stored definition of a member, read and written by record type: one pair of storage
// operations per record a pick can change. A read leaves the fields storage does not hold as the
// caller made them.
#include "specrecords/SpecialDefinitions.h"

#include <cstdint>

namespace kvq::specdef {

template <class Record>
struct RecordIo;

template <>
struct RecordIo<SpecialDefine::SBeam> {
  static void Read(std::int32_t id, SpecialDefine::SBeam& record) { GetSBeam(id, record); }
  static void Write(std::int32_t id, const SpecialDefine::SBeam& record) { PutSBeam(id, record); }
};
template <>
struct RecordIo<SpecialDefine::SBrace> {
  static void Read(std::int32_t id, SpecialDefine::SBrace& record) { GetSBrace(id, record); }
  static void Write(std::int32_t id, const SpecialDefine::SBrace& record) { PutSBrace(id, record); }
};
template <>
struct RecordIo<SpecialDefine::SColumn> {
  static void Read(std::int32_t id, SpecialDefine::SColumn& record) { GetSColumn(id, record); }
  static void Write(std::int32_t id, const SpecialDefine::SColumn& record) { PutSColumn(id, record); }
};
template <>
struct RecordIo<SpecialDefine::SWall> {
  static void Read(std::int32_t id, SpecialDefine::SWall& record) { GetSWall(id, record); }
  static void Write(std::int32_t id, const SpecialDefine::SWall& record) { PutSWall(id, record); }
};
template <>
struct RecordIo<SpecialDefine::SSlab> {
  static void Read(std::int32_t id, SpecialDefine::SSlab& record) { GetSSlab(id, record); }
  static void Write(std::int32_t id, const SpecialDefine::SSlab& record) { PutSSlab(id, record); }
};
template <>
struct RecordIo<SpecialDefine::SNode> {
  static void Read(std::int32_t id, SpecialDefine::SNode& record) { GetSNode(id, record); }
  static void Write(std::int32_t id, const SpecialDefine::SNode& record) { PutSNode(id, record); }
};
template <>
struct RecordIo<SpecialDefine::SCombBeam> {
  static void Read(std::int32_t id, SpecialDefine::SCombBeam& record) { GetSCombBeam(id, record); }
  static void Write(std::int32_t id, const SpecialDefine::SCombBeam& record) { PutSCombBeam(id, record); }
};

}  // namespace kvq::specdef
