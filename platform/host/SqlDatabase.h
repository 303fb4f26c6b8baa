#pragma once
// The host's database helper over SQLite: a database file opened read-only, and a query whose
// result rows are read one at a time. The callers run fixed query texts only: no outside input is
// ever part of a query.
#include <cstdint>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

class kSqlDB {
 public:
  kSqlDB() = default;
  ~kSqlDB();
  kSqlDB(const kSqlDB&) = delete;
  kSqlDB& operator=(const kSqlDB&) = delete;

  // Opens an existing database file (never creates one); false, with the reason in lastError, when
  // it cannot be opened.
  bool open(const std::wstring& path);
  void close();
  bool isOpen() const { return db_ != nullptr; }
  const std::wstring& lastError() const { return lastError_; }
  sqlite3* handle() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
  std::wstring lastError_;
};

class kSqlQuery {
 public:
  enum class FieldType { kInteger, kReal, kText, kBlob, kNull };

  explicit kSqlQuery(kSqlDB& db) : db_(db) {}
  ~kSqlQuery();
  kSqlQuery(const kSqlQuery&) = delete;
  kSqlQuery& operator=(const kSqlQuery&) = delete;

  // Runs the text and stands on its first result row; false, with the reason in lastError, when the
  // database is closed or the text is refused. A result without rows is no failure: hasRow is false.
  bool exec(const char* sql);
  bool hasRow() const { return hasRow_; }
  // Steps to the next row; false at the end (or on a failure, lastError then says which).
  bool next();

  int fieldCount() const;
  std::wstring fieldName(int field) const;
  FieldType fieldType(int field) const;
  std::int64_t intValue(int field) const;
  double realValue(int field) const;
  std::wstring textValue(int field) const;
  const std::wstring& lastError() const { return lastError_; }

 private:
  void finish();
  bool step();

  kSqlDB& db_;
  sqlite3_stmt* statement_ = nullptr;
  bool hasRow_ = false;
  std::wstring lastError_;
};
